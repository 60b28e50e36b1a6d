// The npm package as installed from its tarball into an empty project,
// against the native command's JSON: the same instants and readings for a
// few years, zones and kinds, the same calendar dates; the uncertainties;
// its bad input; and the instants as Dates.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { seasons, events, nextEvent, dates } from 'dunmoral';

const command = process.env.DUNMORAL_COMMAND;

function commandJson(args, env = process.env) {
  const done = spawnSync(command, [...args, '--format', 'json'], { encoding: 'utf8', env });
  if (done.status === 2 && args.includes('--events')) return null; // the command has no --events here
  assert.equal(done.status, 0, done.stderr);
  return JSON.parse(done.stdout);
}

function offsetText(seconds) {
  const sign = seconds < 0 ? '-' : '+';
  const s = Math.abs(seconds);
  const two = (n) => String(n).padStart(2, '0');
  const rest = s % 60 ? `:${two(s % 60)}` : '';
  return `${sign}${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}${rest}`;
}

function assertSame(event, record) {
  const { local } = event;
  assert.deepEqual(
    [local.year, local.month, local.day, local.hour, local.minute, local.second, local.calendar],
    [record.date_year, record.month, record.day, record.hour, record.minute, record.second, record.calendar]);
  assert.equal(event.jde, record.jde);
  assert.ok(Math.abs(event.deltaT - record.delta_t) <= 0.0005);
  if (record.utc_offset !== null) assert.equal(offsetText(local.offset), record.utc_offset);
  if ('id' in record) assert.equal(event.id, record.id);
}

// Zones whose history Intl's data and the system's tzdata agree on (Intl's
// may merge zones that tzdata's backward data keeps apart before 1970).
const cases = [
  [2026, 'Europe/Berlin'], [2026, 'Australia/Sydney'], [2021, 'Asia/Shanghai'], [1700, 'UTC'],
  [-200, '+05:30'], [4000, 'America/New_York'], [2026, 'TT'], [1700, 'Europe/London'],
];
for (const [year, zone] of cases) {
  test(`seasons of ${year} in ${zone} match the command`, () => {
    const records = commandJson([String(year), '--model', 'true', '--zone', zone]);
    const got = seasons(year, { zone });
    assert.deepEqual(got.map((e) => e.id),
      ['march-equinox', 'june-solstice', 'september-equinox', 'december-solstice']);
    assert.equal(got.length, records.length);
    got.forEach((event, i) => assertSame(event, records[i]));
  });
}

for (const kinds of [['terms'], ['apsides', 'cross-quarter'], ['all']]) {
  test(`events ${kinds} match the command`, (t) => {
    const records = commandJson(['2026', '--model', 'true', '--zone', 'Asia/Tokyo', '--events', kinds.join(',')]);
    if (records === null) return t.skip('the command has no --events here');
    const got = events(2026, { kinds, zone: 'Asia/Tokyo' });
    assert.equal(got.length, records.length);
    got.forEach((event, i) => assertSame(event, records[i]));
  });
}

test('the local zone is the runtime\'s, as the command\'s is TZ', () => {
  const saved = process.env.TZ;
  process.env.TZ = 'America/Santiago';
  try {
    const records = commandJson(['2026', '--model', 'true', '--zone', 'local']);
    seasons(2026).forEach((event, i) => assertSame(event, records[i]));
  } finally {
    if (saved === undefined) delete process.env.TZ;
    else process.env.TZ = saved;
  }
});

for (const [after, zone] of [['2026-03-20T14:45:56Z', 'UTC'], ['2026-03-20T14:45:57Z', 'Europe/Berlin'],
  ['2026-12-30T00:00:00+09:00', 'Asia/Tokyo']]) {
  test(`the next event after ${after} matches the command`, () => {
    const record = commandJson(['next', '--after', after, '--zone', zone]);
    const event = nextEvent({ after: new Date(after), zone });
    assertSame(event, record);
    assert.equal((event.utc.getTime() - new Date(after).getTime()) / 1000, record.seconds_until);
  });
}

test('utc is the instant the local reading shows', () => {
  for (const event of events(2026, { kinds: ['all'], zone: 'Asia/Kathmandu' })) {
    const { local } = event;
    const wall = Date.UTC(local.year, local.month - 1, local.day, local.hour, local.minute, local.second);
    assert.equal(wall - local.offset * 1000, event.utc.getTime());
    assert.ok(event.longitude >= 0 && event.longitude < 360);
    assert.ok(event.distanceAu > 0.98 && event.distanceAu < 1.02);
  }
  const far = seasons(-100000, { model: 'mean', zone: 'TT' })[0];
  assert.equal(far.utc, null);
  assert.equal(far.deltaT, null);
  assert.equal(far.distanceAu, null);
});

// 2083's Spring Commences is too close to call in Beijing; -1 is before
// year 1; 2016 a Solar Hijri leap year.
for (const [year, calendar] of [[2026, 'all'], [2083, ['china']], [-1, 'persian,bahai'], [2016, ['persian', 'japan']]]) {
  test(`the calendar dates of ${year} (${calendar}) match the command`, () => {
    const words = typeof calendar === 'string' ? calendar : calendar.join(',');
    const done = spawnSync(command, ['dates', String(year), '--calendar', words, '--format', 'json'],
      { encoding: 'utf8' });
    assert.equal(done.status, 0, done.stderr);
    const records = JSON.parse(done.stdout);
    const got = dates(year, { calendar });
    assert.equal(got.length, records.length);
    const iso = (date) => date.toISOString().replace(/\.000Z$/, 'Z').replace(/^([+-])0*(\d{4,})/, '$1$2');
    got.forEach((d, i) => {
      const r = records[i];
      assert.deepEqual([d.calendar, d.id, d.name, d.nativeName, d.year, d.date, d.otherDate, d.close],
        [r.calendar, r.id, r.name, r.native_name, r.year, r.date, r.other_date, r.close]);
      assert.equal(d.calendarYear, r.calendar_year ?? null);
      assert.equal(d.yearLengthDays, r.year_length_days ?? null);
      assert.ok(Math.abs(d.marginS - r.margin_s) <= 0.0005 && Math.abs(d.uncertaintyS - r.uncertainty_s) <= 0.0005);
      assert.equal(d.close, d.marginS < d.uncertaintyS);
      if (year >= 1) {
        if (!r.instant_utc.includes(':60Z')) assert.equal(iso(d.instantUtc), r.instant_utc);
        assert.equal(iso(d.boundaryUtc), r.boundary_utc);
      }
      assert.ok(Math.abs(Math.abs(d.instantJde - d.boundaryJde) * 86400 - d.marginS) < 1e-3);
    });
    assert.equal(got.some((d) => d.close), year === 2083);
  });
}

test('the uncertainties are on the clock asked', () => {
  const inUtc = events(2026, { kinds: ['all'], zone: 'Asia/Tokyo' });
  const inTt = events(2026, { kinds: ['all'], zone: 'TT' });
  const inUt1 = events(2026, { kinds: ['all'], zone: 'UT1' });
  const nowruz = dates(2026, { calendar: 'persian' })[0];
  inUtc.forEach((e, i) => {
    const apsis = e.id === 'perihelion' || e.id === 'aphelion';
    assert.equal(inTt[i].uncertaintyS, apsis ? 154.88 : 0.42);
    assert.equal(inUt1[i].uncertaintyS, e.uncertaintyS);
    const deltaT = e.uncertaintyS - inTt[i].uncertaintyS;
    assert.ok(deltaT > 1.0 && deltaT < 1.8, `${e.id}: ${deltaT}`);
    if (e.id === 'march-equinox') assert.ok(Math.abs(e.uncertaintyS - nowruz.uncertaintyS) < 1e-9);
  });
  const records = commandJson(['2026', '--model', 'true', '--zone', 'Asia/Tokyo', '--events', 'all']);
  (records || []).forEach((r, i) => {
    if ('uncertainty_s' in r) assert.ok(Math.abs(inUtc[i].uncertaintyS - r.uncertainty_s) <= 0.0005);
  });
  assert.ok(nextEvent({ after: new Date('2026-01-01T00:00Z') }).uncertaintyS > 1);
  assert.ok(seasons(2026, { model: 'mean', zone: 'UTC' }).every((e) => e.uncertaintyS === null));
});

const bad = [
  [() => seasons(2026, { zone: 'Europe/Nowhere' }), RangeError, /tz database/],
  [() => seasons(2026, { zone: 'europe/berlin' }), RangeError, /tz database/],
  [() => seasons(2026, { zone: '../etc/passwd' }), RangeError, /path/],
  [() => seasons(2026, { zone: '+16:00' }), RangeError, /15:59:59/],
  [() => seasons(2026, { zone: '+5' }), RangeError, /\+HH:MM/],
  [() => seasons(2026, { zone: 5 }), TypeError, /zone/],
  [() => seasons(2026, { model: 'exact' }), RangeError, /mean nor true/],
  [() => seasons(9999), RangeError, /year outside/],
  [() => seasons(2 ** 31), RangeError, /year outside/],
  [() => seasons(2026.5), TypeError, /integer/],
  [() => seasons('2026'), TypeError, /integer/],
  [() => events(2026, { kinds: ['foo'] }), RangeError, /seasons, terms/],
  [() => events(2026, { kinds: [] }), RangeError, /seasons, terms/],
  [() => events(2026, { kinds: 5 }), TypeError, /kinds/],
  [() => events(2026, { language: 'fr' }), RangeError, /language/],
  [() => nextEvent({ after: '2026-01-01' }), TypeError, /Date/],
  [() => nextEvent({ after: new Date('nonsense') }), RangeError, /invalid/],
  [() => nextEvent({ after: new Date('9000-01-01T00:00Z') }), RangeError, /true model's years/],
  [() => dates(5351), RangeError, /year outside/],
  [() => dates(2026.5), TypeError, /integer/],
  [() => dates(2026, { calendar: 'hebrew' }), RangeError, /persian, bahai, japan, china/],
  [() => dates(2026, { calendar: [] }), RangeError, /persian, bahai, japan, china/],
  [() => dates(2026, { calendar: 4 }), TypeError, /calendar/],
  [() => dates(2026, { calendar: [8] }), TypeError, /calendar/],
];
test('bad input throws with the library\'s message', () => {
  for (const [call, type, words] of bad) assert.throws(call, (e) => e instanceof type && words.test(e.message));
});

test('the package is one module with nothing to fetch', () => {
  const listing = execFileSync('npm', ['ls', '--all', '--parseable'], { encoding: 'utf8' });
  assert.equal(listing.trim().split('\n').length, 2); // the project and dunmoral: no dependencies
});
