// The season page's WebAssembly against the same C++ built natively: for a
// table of years, the mean JDEs bit for bit, the true ones within a
// millisecond (libm's sin and cos may differ by an ulp), the UTC clock
// readings within the second that such a difference can tip, the civil
// dates at several zone offsets exactly, the uncertainties and the calendar
// dates.
//
// Usage: node wasm_matches_native.mjs SITE_SCRIPT SEASON_TABLE
// Exit 77 (skipped) when the native season_table has not been built.

import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';

const [scriptPath, tablePath] = process.argv.slice(2);
if (!existsSync(tablePath)) {
    console.log(`skipped: no native season_table at ${tablePath} (build the default preset first)`);
    process.exit(process.env.DUNMORAL_PAGE_TESTS_MUST_RUN ? 1 : 77);
}

const load = createRequire(import.meta.url)(resolve(scriptPath));
const seasons = await load();

// The years: each end of the true model's range and one past it, the change
// of calendar, years before 1 and after 2037, and the common ones.
const first = seasons.trueModelFirstYear(), last = seasons.trueModelLastYear();
const years = [first - 1, first, -3000, -2000, -1000, -1, 0, 1, 500, 1000, 1500, 1582, 1600,
    1700, 1751, 1752, 1753, 1800, 1900, 1962, 1972, 1999, 2000, 2016, 2024, 2025, 2026, 2038,
    2100, 2400, 3000, 4000, 4999, 5000, last, last + 1];
const native = JSON.parse(execFileSync(tablePath, years.map(String), { encoding: 'utf8' }));

let passed = 0;
const failures = [];
function check(ok, what) {
    if (ok) passed += 1;
    else failures.push(what);
}

const civilFields = ['year', 'month', 'day', 'hour', 'minute', 'second', 'weekday', 'julian'];
for (const want of native) {
    const name = `${want.year} event ${want.event} ${want.model}`;
    const got = seasons.seasonAtUtc(want.year, want.event, want.model === 'true' ? 1 : 0);
    check(got.ok === want.ok, `${name}: ok ${got.ok}, native ${want.ok}`);
    if (!want.ok || !got.ok) continue;
    if (want.model === 'mean') {
        check(Object.is(got.jde, want.jde), `${name}: jde ${got.jde}, native ${want.jde}`);
    } else {
        const ms = Math.abs(got.jde - want.jde) * 86400e3;
        check(ms < 1, `${name}: jde ${got.jde} is ${ms} ms from native ${want.jde}`);
    }
    check(Math.abs(got.deltaT - want.deltaT) < 1e-3, `${name}: delta T ${got.deltaT}, native ${want.deltaT}`);
    const seconds = (got.dayNumber - want.dayNumber) * 86400 + got.secondOfDay - want.secondOfDay;
    check(Math.abs(seconds) <= 1, `${name}: UTC clock ${seconds} s from native`);
    for (const civil of want.civil) {
        const local = seasons.civilTimeAt(want.dayNumber, want.secondOfDay, civil.offset);
        const wrong = civilFields.filter((f) => local[f] !== civil[f]);
        check(local.ok && wrong.length === 0,
            `${name} at ${civil.offset} s: ${JSON.stringify(local)}, native ${JSON.stringify(civil)}`);
    }
}
// Every event of the catalogue, a year at a time, against the native
// YearEvents: the same ids in the same order, the JDEs within a millisecond,
// the UTC readings within a second, the distances to 1e-12 au.
const rowIds = Array.from({ length: seasons.eventCount() }, (_, i) => seasons.eventRow(i).id);
const eventYears = [first, -2000, 1, 1246, 1801, 2021, 2026, 4000, last];
const nativeEvents = JSON.parse(execFileSync(tablePath, ['--events', ...eventYears.map(String)],
    { encoding: 'utf8' }));
for (const year of eventYears) {
    const want = nativeEvents.filter((e) => e.year === year);
    const got = seasons.yearEvents(year, 15, 1);
    check(got.length === want.length && got.length >= 25,
        `${year}: ${got.length} events, native ${want.length}`);
    want.forEach((w, k) => {
        const g = got[k] || {};
        const name = `${year} ${w.id}`;
        check(rowIds[g.event] === w.id && g.year === year, `${name}: in place, got ${rowIds[g.event]}`);
        check(Math.abs(g.jde - w.jde) * 86400e3 < 1, `${name}: jde ${g.jde}, native ${w.jde}`);
        check(Math.abs((g.dayNumber - w.dayNumber) * 86400 + g.secondOfDay - w.secondOfDay) <= 1,
            `${name}: UTC clock from native`);
        check(Math.abs(g.distanceAu - w.distanceAu) < 1e-12, `${name}: distance ${g.distanceAu}, native ${w.distanceAu}`);
        check(Math.abs(g.uncertaintyS - w.uncertaintyS) < 1e-9 * w.uncertaintyS,
            `${name}: uncertainty ${g.uncertaintyS}, native ${w.uncertaintyS}`);
    });
}
check(seasons.yearEvents(2024, 1, 0).every((e) => Number.isNaN(e.uncertaintyS)),
    'the mean model\'s instants have no uncertainty');
check(seasons.yearEvents(2024, 2, 0).length === 0 && seasons.yearEvents(2024, 1, 0).length === 4 &&
    seasons.yearEvents(2024, 0, 1).length === 0 && seasons.yearEvents(last + 1, 1, 1).length === 0,
    'the mean model has the seasons only; no group and a year out of range give none');
const names = seasons.eventRow(rowIds.indexOf('lichun'));
check(names.english === 'Spring Commences' && names.simplifiedChinese === '立春' &&
    names.japanese === '立春' && names.vietnamese.length > 0 && seasons.eventRow(99).id === '',
    `the catalogue's names reach the page: ${JSON.stringify(names)}`);

// The next event of each group after a season start's own second, and
// before it; a time that is not a whole second is refused.
const solstice = seasons.seasonAtUtc(2026, 3, 1).unixSeconds;
for (const [groups, after, id] of [[1, solstice - 1, 'december-solstice'], [1, solstice, 'march-equinox'],
    [2, solstice, 'xiaohan'], [8, solstice, 'perihelion'], [4, solstice, 'lichun']]) {
    const next = seasons.nextEventAfter(after, groups, 1);
    check(next.ok && rowIds[next.event] === id, `next of groups ${groups} after ${after}: ${rowIds[next.event]}`);
}
check(!seasons.nextEventAfter(solstice + 0.5, 1, 1).ok && !seasons.nextEventAfter(solstice, 2, 0).ok,
    'a fraction of a second, or the mean model\'s terms, give no next event');
check([0, 1, 2, 3].map((k) => seasons.seasonBegunBy(k, true)).join() === '2,3,0,1' &&
    seasons.seasonBegunBy(4, false) === -1, 'the southern seasons');

// The calendar file: the frame and one event per UID, none outside 1..9999.
const ics = seasons.calendarFile(2026, 15, 1, false, 1766000000);
const uids = ics.split('\r\n').filter((l) => l.startsWith('UID:'));
check(ics.startsWith('BEGIN:VCALENDAR\r\n') && ics.endsWith('END:VCALENDAR\r\n') &&
    uids.length === 26 && new Set(uids).size === 26 && uids.includes('UID:2026-perihelion@dunmoral'),
    `the calendar of 2026: ${uids.length} events`);
check(seasons.calendarFile(0, 1, 1, false, 0) === '' && seasons.calendarFile(2026, 2, 0, false, 0) === '',
    'no calendar before year 1 or for the mean model\'s terms');

// The calendar dates against the native command's (build/default/dunmoral
// beside the table): the same dates and calendar years, margins within the
// millisecond the instants may differ by; none outside the true model's years.
const nativeCommand = resolve(dirname(tablePath), '..', 'dunmoral');
if (existsSync(nativeCommand)) {
    for (const year of [first, -1, 2026, 2083, last]) {
        const want = JSON.parse(execFileSync(nativeCommand, ['dates', String(year), '--format', 'json'],
            { encoding: 'utf8' }));
        const got = JSON.parse(seasons.calendarDates(year));
        check(got.length === want.length, `${year}: ${got.length} calendar dates, native ${want.length}`);
        want.forEach((w, k) => {
            const g = got[k] || {};
            const same = ['calendar', 'id', 'date', 'calendar_year', 'other_date', 'close']
                .filter((f) => g[f] !== w[f]);
            check(same.length === 0 && Math.abs(g.margin_s - w.margin_s) <= 0.002 &&
                Math.abs(g.uncertainty_s - w.uncertainty_s) <= 0.001,
                `${year} ${w.calendar} ${w.id}: ${JSON.stringify(g)}, native ${JSON.stringify(w)}`);
        });
    }
}
check(seasons.calendarDates(first - 1) === '[]' && seasons.calendarDates(last + 1) === '[]',
    'no calendar dates outside the true model\'s years');

// A leap second (2016-12-31T23:59:60Z) seen an hour east and an hour west.
const leapEast = seasons.civilTimeAt(2457754, 86400, 3600);
check(leapEast.ok && leapEast.day === 1 && leapEast.hour === 0 && leapEast.minute === 59 &&
    leapEast.second === 60, `leap second at +01:00: ${JSON.stringify(leapEast)}`);
const leapWest = seasons.civilTimeAt(2457754, 86400, -3600);
check(leapWest.ok && leapWest.day === 31 && leapWest.hour === 22 && leapWest.second === 60,
    `leap second at -01:00: ${JSON.stringify(leapWest)}`);
check(!seasons.civilTimeAt(2457754, 0, 86400).ok, 'an offset of a whole day is refused');
check(!seasons.seasonAtUtc(2024, 4, 1).ok && !seasons.seasonAtUtc(2024, 0, 2).ok,
    'an event or model out of range is refused');

check(seasons.trueModelFirstYear() <= -3000 && seasons.trueModelLastYear() >= 5000,
    'the true model covers -3000..5000');

for (const failure of failures) console.log(`FAILED: ${failure}`);
console.log(`wasm_matches_native: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
