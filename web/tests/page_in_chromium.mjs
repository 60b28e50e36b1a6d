// The season page in a real Chromium, driven by playwright-core: served from
// 127.0.0.1 and opened with the browser's zone forced, for zones with
// different rules, it must show the same local true instants and offsets as
// the native command (`dunmoral --model true --zone ZONE --format json
// YEAR`); the calendar dates and uncertainties are shown; a bad year gives
// an alert and the page goes on working; nothing
// is written to the console as an error; it also works opened as a file.
//
// Usage: node page_in_chromium.mjs SITE_DIR CHROMIUM SEASON_TABLE DUNMORAL SHOT_DIR
// Exit 77 (skipped) without playwright-core (npm ci in web/tests) or without
// the native season_table. Where the command does not yet take --zone names,
// the offsets are checked against node's own zone rules instead.

import { execFileSync, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';
import { runInNewContext } from 'node:vm';

const [siteArg, chromium, tablePath, commandPath, shotArg] = process.argv.slice(2);
const site = resolve(siteArg);
const shots = resolve(shotArg);

let playwright;
try {
    playwright = await import('playwright-core');
} catch (e) {
    console.log('skipped: playwright-core is not installed (run npm ci in web/tests)');
    process.exit(process.env.DUNMORAL_PAGE_TESTS_MUST_RUN ? 1 : 77);
}
if (!existsSync(tablePath)) {
    console.log(`skipped: no native season_table at ${tablePath} (build the default preset first)`);
    process.exit(process.env.DUNMORAL_PAGE_TESTS_MUST_RUN ? 1 : 77);
}

// Zones with different rules: daylight saving in the north, a 45-minute
// offset after local mean time with seconds, daylight saving in the south.
const ZONES = ['America/New_York', 'Asia/Kathmandu', 'Australia/Sydney'];
// The Julian calendar, local mean time, the common years, past 2037, and
// before year 1.
const YEARS = [2025, 1700, 1900, 2038, 2061, -500];
const SWEEP = ['UTC', 'Europe/London', 'Europe/Berlin', 'Asia/Kolkata', 'Asia/Tokyo',
    'America/St_Johns', 'America/Sao_Paulo', 'Australia/Lord_Howe', 'Pacific/Chatham',
    'Pacific/Kiritimati', 'Pacific/Pago_Pago', 'Asia/Tehran'];
const EVENTS = ['march-equinox', 'june-solstice', 'september-equinox', 'december-solstice'];
const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
    'September', 'October', 'November', 'December'];

// The page's module, loaded here too: the true model's years (one past each
// end is a year the page cannot show) and the catalogue of events.
const module = await createRequire(import.meta.url)(join(site, 'dunmoral-seasons.js'))();
const FIRST_YEAR = module.trueModelFirstYear();
const LAST_YEAR = module.trueModelLastYear();
const rows = Array.from({ length: module.eventCount() }, (_, i) => module.eventRow(i));

// The page's own tables, as the page reads them.
function siteTable(file) {
    const sandbox = { window: {} };
    runInNewContext(readFileSync(join(site, file), 'utf8'), sandbox);
    return sandbox.window;
}
const WORDS = siteTable('words.js').DunmoralWords;
const ZONE_LINKS = siteTable('zone_links.js').DunmoralZoneLinks;

let passed = 0;
const failures = [];
function check(ok, what) {
    if (ok) passed += 1;
    else failures.push(what);
}

// The native true instants on a UTC clock, as Unix seconds.
function nativeUtcSeconds(year) {
    const table = JSON.parse(execFileSync(tablePath, [String(year)], { encoding: 'utf8' }));
    return table.filter((e) => e.model === 'true')
        .map((e) => (e.dayNumber - 2440588) * 86400 + e.secondOfDay);
}

// The command's records for a zone and year, or null where it does not
// take these options yet.
function commandRecords(zone, year) {
    if (!existsSync(commandPath)) return null;
    const run = spawnSync(commandPath,
        ['--model', 'true', '--zone', zone, '--format', 'json', String(year)], { encoding: 'utf8' });
    if (run.status !== 0) return null;
    return JSON.parse(run.stdout);
}

// ±HH:MM[:SS] from node's own zone rules, for when the command has no zones.
function nodeOffset(zone, unixSeconds) {
    const format = new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' });
    const value = format.formatToParts(new Date(unixSeconds * 1000))
        .find((p) => p.type === 'timeZoneName').value;
    return value === 'GMT' ? '+00:00' : value.replace(/^GMT/, '');
}

function offsetSeconds(text) {
    const m = /^([+-])(\d{2}):(\d{2})(?::(\d{2}))?$/.exec(text);
    if (!m) return NaN;
    const s = Number(m[2]) * 3600 + Number(m[3]) * 60 + Number(m[4] || 0);
    return m[1] === '-' ? -s : s;
}

// The instant a datetime attribute names, as Unix seconds.
function datetimeSeconds(text) {
    return Date.parse(text) / 1000;
}

function yearInWords(year) {
    return year < 0 ? `${-year} BC` : String(year);
}

const pad = (n) => String(n).padStart(2, '0');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8' };
const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file)) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, { 'content-type': TYPES[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await playwright.chromium.launch({
    executablePath: chromium,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
});
mkdirSync(shots, { recursive: true });

async function openPage(context, url) {
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    return { page, errors };
}

async function showYear(page, year) {
    await page.fill('input[name="year"]', String(year));
    await page.press('input[name="year"]', 'Enter');
}

// The events of the year shown: a time element with datetime where HTML's
// dates hold the year, else a span with the instant in data-instant.
async function shownStarts(page) {
    return page.$$eval('#starts [data-event]', (nodes) => nodes.map((n) => ({
        event: n.dataset.event, tag: n.localName, datetime: n.getAttribute('datetime'),
        instant: n.getAttribute('datetime') || n.dataset.instant, text: n.textContent })));
}

// The page's four season starts of a year against the native command.
async function checkYear(page, zone, year) {
    await showYear(page, year);
    const shown = await shownStarts(page);
    const utc = nativeUtcSeconds(year);
    const records = commandRecords(zone, year);
    check(shown.length === 4, `${zone} ${year}: four season starts shown`);
    shown.forEach((start, k) => {
        const name = `${zone} ${year} ${start.event}`;
        check(start.event === EVENTS[k], `${name}: in order`);
        if (year >= 1) {
            check(start.tag === 'time' &&
                /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2}$/.test(start.datetime),
                `${name}: <${start.tag} datetime="${start.datetime}">, an HTML date and time`);
        } else {
            check(start.tag === 'span' && start.datetime === null &&
                /^-\d{6}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2}$/.test(start.instant),
                `${name}: <${start.tag} data-instant="${start.instant}">, no datetime before year 1`);
        }
        // Truncated seconds may differ by one where libm's last bit differs.
        const drift = Math.abs(datetimeSeconds(start.instant) - utc[k]);
        check(drift <= 1, `${name}: instant ${start.instant} is ${drift} s from the native instant`);
        const offset = records ? records[k].utc_offset : nodeOffset(zone, utc[k]);
        const textOffset = (/UTC([+\u2212]\d{2}:\d{2}(?::\d{2})?)$/.exec(start.text) || [])[1];
        check(textOffset !== undefined && textOffset.replace('\u2212', '-') === offset,
            `${name}: offset in "${start.text}", expected ${offset}`);
        check(Math.abs(offsetSeconds(start.instant.slice(-6)) - offsetSeconds(offset)) <= 30,
            `${name}: datetime offset ${start.instant.slice(-6)} for ${offset}`);
        if (!records) return;
        const r = records[k];
        const date = `${r.day} ${MONTHS[r.month - 1]} ${yearInWords(r.date_year)}`;
        const clock = `${pad(r.hour)}:${pad(r.minute)}:${pad(r.second)}`;
        check(start.text.includes(date), `${name}: "${start.text}" has ${date}`);
        // The same second, unless the page's instant is a second off the native one.
        check(start.text.includes(clock) || drift > 0, `${name}: "${start.text}" has ${clock}`);
        check(start.text.includes('Julian calendar') === (r.calendar === 'julian'),
            `${name}: "${start.text}" names the calendar (${r.calendar})`);
    });
}

// What a screen reader or keyboard user meets: axe-core's rules (labels,
// names, roles, contrast, landmarks) with no violation.
const axePath = new URL('./node_modules/axe-core/axe.min.js', import.meta.url);
async function checkAccessibility(page, what) {
    if (!existsSync(axePath)) {
        check(false, 'axe-core is installed (npm ci in web/tests)');
        return;
    }
    await page.addScriptTag({ path: axePath.pathname });
    const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.help} (${v.nodes.length})`));
    check(violations.length === 0, `${what}: accessibility ${JSON.stringify(violations)}`);
}

// The Nu Html Checker (npm's vnu-jar, on Java) over rendered pages: no error.
const vnuJar = new URL('./node_modules/vnu-jar/build/dist/vnu.jar', import.meta.url).pathname;
function checkHtml(pages) {
    const java = spawnSync('java', ['-version'], { encoding: 'utf8' });
    if (java.status !== 0 || !existsSync(vnuJar)) {
        const must = Boolean(process.env.DUNMORAL_PAGE_TESTS_MUST_RUN);
        console.log('not checked: the Nu Html Checker needs java and vnu-jar (npm ci in web/tests)');
        check(!must, 'java and vnu-jar are installed');
        return;
    }
    const files = pages.map(([name, html]) => {
        const file = join(shots, `rendered-${name}.html`);
        writeFileSync(file, html);
        return file;
    });
    const run = spawnSync('java', ['-jar', vnuJar, '--errors-only', '--format', 'json', ...files],
        { encoding: 'utf8' });
    const messages = JSON.parse(run.stderr || '{"messages":[]}').messages;
    check(run.status === 0 && messages.length === 0,
        `valid HTML: ${JSON.stringify(messages.slice(0, 10).map((m) => `${m.url}:${m.lastLine}: ${m.message}`))}`);
}

async function checkZone(zone) {
    const context = await browser.newContext({ timezoneId: zone, locale: 'en-GB' });
    const { page, errors } = await openPage(context, origin + '/');
    const thisYear = new Intl.DateTimeFormat('en-US', { timeZone: zone, year: 'numeric' })
        .format(new Date());
    check(await page.inputValue('input[name="year"]') === String(thisYear),
        `${zone}: the year field starts at ${thisYear}`);
    check(await page.isChecked('input[name="model"][value="true"]'), `${zone}: true model by default`);
    check(/^In \d+ days?, /.test(await page.textContent('#countdown')), `${zone}: a countdown`);
    check(await page.locator('time[data-event]').count() === 4, `${zone}: four time[data-event]`);

    for (const year of YEARS) await checkYear(page, zone, year);

    // The southern hemisphere: the same instants, the seasons' names swapped.
    await showYear(page, 2025);
    await page.check('input[name="hemisphere"][value="south"]');
    const headings = await page.$$eval('#starts h3', (nodes) => nodes.map((n) => n.textContent));
    check(headings.join('|') === 'Autumn begins|Winter begins|Spring begins|Summer begins',
        `${zone}: southern names ${headings.join('|')}`);
    await page.check('input[name="hemisphere"][value="north"]');

    // Years the page cannot show: an alert, and the page still works after.
    for (const bad of ['', String(LAST_YEAR + 1), String(FIRST_YEAR - 1), '99999999999']) {
        await showYear(page, bad);
        const alert = await page.textContent('[role="alert"]');
        check(alert.trim().length > 0, `${zone}: an alert for the year "${bad}"`);
    }
    await page.fill('input[name="year"]', '2025');
    await page.click('button[type="submit"]');
    check((await page.textContent('[role="alert"]')).trim() === '', `${zone}: the alert clears`);
    check((await shownStarts(page)).length === 4, `${zone}: usable after a bad year`);

    await checkAccessibility(page, zone);
    await page.screenshot({ path: join(shots, `page-${zone.replace('/', '-')}.png`), fullPage: true });
    check(errors.length === 0, `${zone}: console errors ${JSON.stringify(errors)}`);
    await context.close();
}

try {
    for (const zone of ZONES) await checkZone(zone);

    // More rules, this year and past 2037: whole-hour, half-hour and
    // 45-minute offsets, daylight saving of half an hour, +14 and -11 hours.
    for (const zone of SWEEP) {
        const context = await browser.newContext({ timezoneId: zone, locale: 'en-GB' });
        const { page, errors } = await openPage(context, origin + '/');
        for (const year of [new Date().getFullYear(), 2045]) await checkYear(page, zone, year);
        check(errors.length === 0, `${zone}: console errors ${JSON.stringify(errors)}`);
        await context.close();
    }

    // A fake clock across a start: from ten seconds before the 2026 December
    // solstice to five after, one tick a second. The countdown must reach one
    // second, never zero, then show the next start, with no error.
    const solstice = nativeUtcSeconds(2026)[3];
    const clocked = await browser.newContext({ timezoneId: 'UTC', locale: 'en-GB' });
    await clocked.clock.install({ time: (solstice - 10) * 1000 + 500 });
    const ticking = await openPage(clocked, origin + '/');
    await ticking.page.clock.pauseAt((solstice - 3) * 1000 + 500);
    const seen = [];
    try {
        for (let step = 0; step < 8; step += 1) {
            await ticking.page.clock.runFor(1000);
            seen.push([await ticking.page.textContent('#countdown'),
                await ticking.page.getAttribute('#next time', 'data-next-event')]);
        }
    } catch (e) {
        ticking.errors.push(String(e).split('\n')[0]);
    }
    const countdowns = seen.map(([text]) => text);
    check(countdowns.includes('In 0 days, 0 hours, 0 minutes and 1 second.') &&
        !countdowns.some((text) => /In 0 days, 0 hours, 0 minutes and 0 seconds/.test(text)),
        `a fake clock across a start: the countdown reads ${JSON.stringify(countdowns)}`);
    check(seen.length === 8 && seen[0][1] === 'december-solstice' && seen[seen.length - 1][1] === 'march-equinox' &&
        /^In 8\d days, /.test(countdowns[countdowns.length - 1]),
        `a fake clock across a start: then the next start, ${JSON.stringify(seen)}`);
    check(ticking.errors.length === 0, `fake clock: console errors ${JSON.stringify(ticking.errors)}`);
    await clocked.close();

    // The zone chooser: the browser's zone first, by its current name, then
    // every zone the browser knows, old names shown as the current ones; a
    // zone typed by any of its names; the address keeps the zone and year.
    const chooser = await browser.newContext({ timezoneId: 'Europe/Kiev', locale: 'en-GB' });
    const choosing = await openPage(chooser, origin + '/');
    const options = await choosing.page.$$eval('#zone-list option', (nodes) => nodes.map((n) => n.value));
    const known = await choosing.page.evaluate(() => Intl.supportedValuesOf('timeZone'));
    const current = (name) => ZONE_LINKS[name] || name;
    check(await choosing.page.inputValue('#zone') === 'Europe/Kyiv' && options[0] === 'Europe/Kyiv',
        `the browser's Europe/Kiev is chosen and listed first as Europe/Kyiv (${options[0]})`);
    const missing = known.filter((name) => !options.includes(current(name)));
    check(missing.length === 0 && options.length === new Set(options).size,
        `every zone the browser knows is listed once: missing ${JSON.stringify(missing)}`);
    const OLD_NAMES = [['Europe/Kiev', 'Europe/Kyiv'], ['Asia/Calcutta', 'Asia/Kolkata'],
        ['Asia/Saigon', 'Asia/Ho_Chi_Minh'], ['Asia/Katmandu', 'Asia/Kathmandu'],
        ['America/Buenos_Aires', 'America/Argentina/Buenos_Aires']];
    for (const [old, now] of OLD_NAMES) {
        check(current(old) === now && !options.includes(old) && options.includes(now),
            `${old} is listed as ${now}`);
        await choosing.page.fill('#zone', old);
        await choosing.page.press('#zone', 'Tab');
        check(await choosing.page.inputValue('#zone') === now &&
            (await choosing.page.textContent('#zone-note')).includes(now), `${old} typed shows ${now}`);
    }
    for (const [typed, zone] of [['asia/tokyo', 'Asia/Tokyo'], ['new york', 'America/New_York']]) {
        await choosing.page.fill('#zone', typed);
        await choosing.page.press('#zone', 'Tab');
        check(await choosing.page.inputValue('#zone') === zone, `"${typed}" chooses ${zone}`);
    }
    await choosing.page.fill('#zone', 'Asia/Calcutta');
    await choosing.page.press('#zone', 'Tab');
    await checkYear(choosing.page, 'Asia/Kolkata', 1900);
    const address = new URL(choosing.page.url());
    check(address.searchParams.get('zone') === 'Asia/Kolkata' && address.searchParams.get('year') === '1900',
        `the address keeps the zone and year: ${address.search}`);
    const kolkata1900 = await shownStarts(choosing.page);
    await choosing.page.fill('#zone', 'Atlantis/Lost');
    await choosing.page.press('#zone', 'Tab');
    check(/Atlantis\/Lost/.test(await choosing.page.textContent('[role="alert"]')) &&
        (await choosing.page.textContent('#zone-note')).includes('Asia/Kolkata'),
        'an unknown zone is said, and the zone shown stays');
    check(choosing.errors.length === 0, `zone chooser: console errors ${JSON.stringify(choosing.errors)}`);
    await chooser.close();
    const elsewhere = await browser.newContext({ timezoneId: 'America/New_York', locale: 'en-GB' });
    const linked = await openPage(elsewhere, origin + '/' + address.search);
    check(JSON.stringify(await shownStarts(linked.page)) === JSON.stringify(kolkata1900),
        'a link shows the same zone and year in another browser zone');
    const badLink = await openPage(elsewhere, origin + '/?zone=Atlantis/Lost&year=2024');
    check(await badLink.page.inputValue('#zone') === 'America/New_York' &&
        /Atlantis\/Lost/.test(await badLink.page.textContent('[role="alert"]')) &&
        (await badLink.page.textContent('#year-heading')).includes('2024'),
        'a link to an unknown zone says so and shows the browser\'s zone');
    check(linked.errors.length + badLink.errors.length === 0,
        `links: console errors ${JSON.stringify(linked.errors.concat(badLink.errors))}`);
    await elsewhere.close();

    // Languages: the page's words from its table (English where it has none),
    // dates and times by the browser's Intl in the browser's locale, right to
    // left for Arabic.
    const LANGUAGES = [['en-GB', 'en', 'ltr'], ['de-DE', 'de', 'ltr'], ['fr-FR', 'fr', 'ltr'],
        ['es-ES', 'es', 'ltr'], ['zh-CN', 'zh', 'ltr'], ['ja-JP', 'ja', 'ltr'], ['ar-EG', 'ar', 'rtl'],
        ['ko-KR', 'en', 'ltr']];
    const pages = [];  // the rendered pages, for the HTML checker below
    for (const [locale, words, dir] of LANGUAGES) {
        const context = await browser.newContext({ timezoneId: 'Asia/Tokyo', locale,
            viewport: { width: 390, height: 844 } });
        const { page, errors } = await openPage(context, origin + '/?year=2024');
        const html = await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);
        check(html[1] === dir && html[0].startsWith(words), `${locale}: lang ${html[0]}, dir ${html[1]}`);
        check(await page.textContent('h1') === WORDS[words].title, `${locale}: the title in ${words}`);
        const heading = await page.textContent('#starts h3');
        check(heading === WORDS[words].begins.replace('{season}', WORDS[words].spring),
            `${locale}: "${heading}"`);
        const records = commandRecords('Asia/Tokyo', 2024);
        const [text, month] = await page.evaluate((m) => [document.querySelector('#starts [data-event]').textContent,
            new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'long', day: 'numeric', timeZone: 'UTC' })
                .formatToParts(Date.UTC(2000, m - 1, 15)).find((p) => p.type === 'month').value],
        records ? records[0].month : 3);
        check(text.includes(month), `${locale}: "${text}" names the month as Intl does, ${month}`);
        const dateLang = await page.getAttribute('#starts [data-event]', 'lang');
        check(words === locale.split('-')[0] ? dateLang === null : dateLang === locale,
            `${locale}: the dates are marked lang="${dateLang}" where the words are ${words}`);
        const layout = await page.evaluate(() => {
            const h1 = document.querySelector('h1').getBoundingClientRect();
            return { left: h1.left, right: h1.right, width: document.documentElement.clientWidth,
                scroll: document.documentElement.scrollWidth };
        });
        check(layout.scroll <= layout.width, `${locale}: no sideways scrolling (${layout.scroll} px)`);
        check(dir === 'rtl' ? layout.width - layout.right < 20 : layout.left < 20,
            `${locale}: the title starts at the ${dir === 'rtl' ? 'right' : 'left'} (${JSON.stringify(layout)})`);
        pages.push([locale, await page.content()]);
        if (dir === 'rtl') {
            await checkAccessibility(page, locale);
            await page.screenshot({ path: join(shots, `page-${locale}.png`), fullPage: true });
        }
        check(errors.length === 0, `${locale}: console errors ${JSON.stringify(errors)}`);
        await context.close();
    }

    // The calendar dates of the year shown and the events' uncertainties:
    // 2026's Nowruz of 1405 and Naw-Rúz on 21 March, each with its margin, no
    // date too close to call; the March equinox's ± as the module computes
    // it, none in the mean model; 2083's Spring Commences too close to call in
    // Beijing, leaning to 3 February.
    const datesContext = await browser.newContext({ timezoneId: 'Asia/Tehran', locale: 'en-GB' });
    const dated = await openPage(datesContext, origin + '/?year=2026');
    const dateText = (id) => dated.page.textContent(`#dates [data-date="${id}"]`);
    const nowruz = [await dateText('nowruz'), await dateText('naw-ruz')];
    check(/year 1405, 365 days: 21 March 2026/.test(nowruz[0]) && /Margin 6 hrs 15 mins/.test(nowruz[0]) &&
        await dated.page.getAttribute('#dates [data-date="nowruz"] time', 'datetime') === '2026-03-21',
        `2026: Nowruz 1405 on 21 March, "${nowruz[0]}"`);
    check(/Naw-Rúz.*year 183: 21 March 2026/.test(nowruz[1]) && /Margin 9 secs, uncertainty ±\s1.6 secs/.test(nowruz[1]),
        `2026: Naw-Rúz on 21 March, 9 s from the sunset, "${nowruz[1]}"`);
    check(await dated.page.locator('#dates li').count() === 28 &&
        await dated.page.locator('#dates .close-warning').count() === 0, '2026: 28 calendar dates, none close');
    const equinox = module.yearEvents(2026, 1, 1)[0];
    const uncertaintyShown = await dated.page.textContent('#starts li:has([data-event="march-equinox"]) .uncertainty');
    check(uncertaintyShown === `Uncertainty: \u00b1\u00a0${equinox.uncertaintyS.toFixed(1)} secs`,
        `the March equinox's uncertainty: "${uncertaintyShown}" for ${equinox.uncertaintyS} s`);
    await dated.page.check('input[name="model"][value="mean"]');
    check(await dated.page.locator('#starts .uncertainty').count() === 0 &&
        await dated.page.locator('#dates li').count() === 28, 'the mean model: no uncertainty, the same dates');
    await dated.page.check('input[name="model"][value="true"]');
    await showYear(dated.page, 2083);
    const warning = await dated.page.textContent('#dates [data-date="lichun"] .close-warning');
    check(/34.5 secs before .* leans to 3 February 2083, but it may be 4 February 2083/.test(warning) &&
        await dated.page.locator('#dates .close-warning').count() === 1,
        `2083: Spring Commences too close to call, "${warning}"`);
    pages.push(['dates-2083', await dated.page.content()]);
    await checkAccessibility(dated.page, 'calendar dates');
    check(dated.errors.length === 0, `calendar dates: console errors ${JSON.stringify(dated.errors)}`);
    await datesContext.close();

    // A 320 px screen: every control a 24 px target at least, the wheel's
    // labels (the apsides' among them) 12 px at least, nothing to scroll
    // sideways.
    const narrow = await browser.newContext({ timezoneId: 'Asia/Kathmandu', locale: 'en-GB',
        viewport: { width: 320, height: 640 }, isMobile: true, deviceScaleFactor: 2 });
    const small = await openPage(narrow, origin + '/?events=seasons,terms,apsides');
    const sizes = await small.page.evaluate(() => {
        const svg = document.getElementById('wheel');
        const scale = svg.getScreenCTM().a;
        const controls = [...document.querySelectorAll('input, button')]
            .filter((n) => n.offsetParent !== null).map((n) => {
                const box = n.getBoundingClientRect();
                return { name: n.name || n.id || n.textContent, width: box.width, height: box.height };
            });
        const labels = [...svg.querySelectorAll('text')].map((n) =>
            ({ text: n.textContent, px: parseFloat(getComputedStyle(n).fontSize) * scale }));
        return { controls, labels, scroll: document.documentElement.scrollWidth };
    });
    const smallTargets = sizes.controls.filter((c) => c.width < 24 || c.height < 24);
    check(sizes.controls.length >= 7 && smallTargets.length === 0,
        `320 px: targets under 24 px ${JSON.stringify(smallTargets)}`);
    const smallLabels = sizes.labels.filter((l) => l.px < 12);
    check(sizes.labels.length >= 17 && smallLabels.length === 0,
        `320 px: wheel labels under 12 px ${JSON.stringify(smallLabels)}`);
    check(sizes.scroll <= 320, `320 px: no sideways scrolling (${sizes.scroll} px)`);
    await small.page.screenshot({ path: join(shots, 'page-320px.png'), fullPage: true });
    for (const year of ['-500', '1700']) {
        await showYear(small.page, year);
        pages.push([`320px-${year}`, await small.page.content()]);
    }
    check(small.errors.length === 0, `320 px: console errors ${JSON.stringify(small.errors)}`);
    await narrow.close();

    // The hemisphere from the browser's zone: southern where its location
    // lies south of the equator (tzdata's zone1970.tab), and said so.
    for (const [zone, south] of [['Australia/Sydney', true], ['America/Sao_Paulo', true],
        ['Europe/London', false], ['Asia/Tokyo', false], ['UTC', false]]) {
        const context = await browser.newContext({ timezoneId: zone, locale: 'en-GB' });
        const { page, errors } = await openPage(context, origin + '/');
        const checked = await page.isChecked('input[name="hemisphere"][value="south"]');
        const heading = await page.textContent('#starts h3');
        check(checked === south && heading === (south ? 'Autumn begins' : 'Spring begins'),
            `${zone}: ${checked ? 'southern' : 'northern'} by default, "${heading}"`);
        const note = await page.textContent('#hemisphere-note');
        check(zone === 'UTC' || note.includes(zone), `${zone}: the hemisphere says why: "${note}"`);
        check(errors.length === 0, `${zone} hemisphere: console errors ${JSON.stringify(errors)}`);
        await context.close();
    }

    // The choice of events: each event of the groups chosen once, as a
    // <time data-event="ID">, in time order, at the native instants; the
    // apsides with their distances, on the wheel too; the mean model keeps
    // to the seasons; the address keeps the choice. 2021's December solstice
    // fell a minute before midnight in Beijing.
    const native2021 = JSON.parse(execFileSync(tablePath, ['--events', '2021'], { encoding: 'utf8' }));
    const chosen = await browser.newContext({ timezoneId: 'Asia/Shanghai', locale: 'en-GB' });
    const all = await openPage(chosen, origin + '/?zone=Asia/Shanghai&year=2021');
    for (const group of ['terms', 'cross-quarter', 'apsides']) {
        await all.page.check(`input[name="group"][value="${group}"]`);
    }
    const every = await shownStarts(all.page);
    check(JSON.stringify(every.map((e) => e.event)) === JSON.stringify(native2021.map((e) => e.id)),
        `all groups: the native events in order, shown ${every.map((e) => e.event).join(',')}`);
    every.forEach((e, k) => {
        const want = native2021[k] && (native2021[k].dayNumber - 2440588) * 86400 + native2021[k].secondOfDay;
        check(e.tag === 'time' && Math.abs(datetimeSeconds(e.instant) - want) <= 1,
            `2021 ${e.event}: ${e.datetime} for ${want}`);
    });
    const december = every.find((e) => e.event === 'december-solstice');
    check(december && / 21 December 2021 at 23:59:\d\d UTC\+08:00$/.test(december.text),
        `the 2021 December solstice in Beijing: "${december && december.text}"`);
    for (const apsis of ['perihelion', 'aphelion']) {
        const item = await all.page.textContent(`#starts li:has([data-event="${apsis}"])`);
        const distance = native2021.find((e) => e.id === apsis).distanceAu.toFixed(6);
        check(item.includes(`distance ${distance} au`), `${apsis}: "${item}" has ${distance} au`);
        const onWheel = await all.page.$$eval('#wheel .apsis-distance', (nodes) => nodes.map((n) => n.textContent));
        check(onWheel.includes(`${distance} au`), `${apsis} on the wheel: ${JSON.stringify(onWheel)}`);
    }
    check(await all.page.locator('#wheel .apsis-point').count() === 2 &&
        await all.page.locator('#wheel .term-point').count() === 20, 'the wheel marks the apsides and 20 terms');
    check(new URL(all.page.url()).searchParams.get('events') === 'seasons,terms,cross-quarter,apsides',
        `the address keeps the events: ${all.page.url()}`);
    pages.push(['all-events', await all.page.content()]);
    await checkAccessibility(all.page, 'all events');
    for (const group of ['seasons', 'terms', 'apsides']) {
        await all.page.uncheck(`input[name="group"][value="${group}"]`);
    }
    check((await shownStarts(all.page)).map((e) => e.event).join() === 'lichun,lixia,liqiu,lidong',
        'cross-quarter days alone');
    await all.page.check('input[name="group"][value="apsides"]');
    await all.page.check('input[name="model"][value="mean"]');
    check((await shownStarts(all.page)).map((e) => e.event).join() === EVENTS.join() &&
        await all.page.isDisabled('input[name="group"][value="apsides"]'),
        'the mean model shows the seasons and waits with the other groups');
    await all.page.check('input[name="model"][value="true"]');
    check((await shownStarts(all.page)).length === 6, 'the true model again: cross-quarter days and apsides');
    check(all.errors.length === 0, `events: console errors ${JSON.stringify(all.errors)}`);

    // Add to calendar: the file the command's ics writer makes, line for
    // line what `dunmoral --format ics` writes (DTSTAMP aside), but that the
    // command names the season starts in its own words where the page takes
    // the catalogue's.
    await all.page.check('input[name="group"][value="seasons"]');
    await all.page.uncheck('input[name="group"][value="cross-quarter"]');
    const [download] = await Promise.all([all.page.waitForEvent('download'), all.page.click('#calendar')]);
    const ics = readFileSync(await download.path(), 'utf8');
    const seasonNames = Object.fromEntries(rows.filter((r) => r.seasonKind >= 0)
        .map((r) => [['March equinox', 'June solstice', 'September equinox', 'December solstice'][r.seasonKind], r.english]));
    const lines = (text, rename) => text.replace(/\r\n /g, '').split('\r\n')
        .filter((line) => !line.startsWith('DTSTAMP:'))
        .map((line) => (rename ? line.replace(/March equinox|June solstice|September equinox|December solstice/g,
            (name) => seasonNames[name]) : line));
    const command = spawnSync(commandPath, ['--format', 'ics', '--model', 'true', '--events',
        'seasons,apsides', '2021'], { encoding: 'utf8' });
    const diff = lines(ics, false).filter((line, k) => line !== lines(command.stdout, true)[k]);
    check(download.suggestedFilename() === 'dunmoral-2021.ics' && command.status === 0 &&
        lines(ics).length === lines(command.stdout).length && diff.length === 0 && ics.includes('\r\n'),
        `the page's ics is the command's: ${JSON.stringify(diff.slice(0, 4))}`);
    await showYear(all.page, '-500');
    await all.page.click('#calendar');
    check(/1 to 9999/.test(await all.page.textContent('[role="alert"]')), 'no calendar file before year 1');
    await chosen.close();

    // Intl reckons in the Gregorian calendar; the page writes the C++'s
    // Julian dates through it, weekday and all, even on a 29 February that
    // the Gregorian year lacks.
    const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
    const julian = await browser.newContext({ timezoneId: 'UTC', locale: 'en-GB' });
    for (const [year, id] of [[900, 'jingzhe'], [-1100, 'yushui']]) {
        const e = module.yearEvents(year, 2, 1).find((x) => rows[x.event].id === id);
        const c = module.civilTimeAt(e.dayNumber, e.secondOfDay, 0);
        const want = `${WEEKDAYS[c.weekday]}, ${c.day} ${MONTHS[c.month - 1]} ${yearInWords(c.year)} at ` +
            `${pad(c.hour)}:${pad(c.minute)}:${pad(c.second)} (Julian calendar) UTC+00:00`;
        const { page, errors } = await openPage(julian, origin + `/?zone=UTC&year=${year}&events=terms`);
        const text = await page.textContent(`#starts [data-event="${id}"]`);
        check(c.month === 2 && c.day === 29 && text === want, `${year} ${id}: "${text}", want "${want}"`);
        check(errors.length === 0, `${year} ${id}: console errors ${JSON.stringify(errors)}`);
        await page.close();
    }
    await julian.close();

    // The events' names in the browser's language for Chinese, Japanese and
    // Vietnamese, from the catalogue's columns; English otherwise.
    for (const [locale, column] of [['zh-CN', 'simplifiedChinese'], ['zh-TW', 'traditionalChinese'],
        ['ja-JP', 'japanese'], ['vi-VN', 'vietnamese'], ['fr-FR', 'english'], ['en-US', 'english']]) {
        const context = await browser.newContext({ timezoneId: 'Asia/Tokyo', locale });
        const { page, errors } = await openPage(context, origin + '/?year=2024&events=terms,apsides');
        const shownNames = await page.$$eval('#starts li', (items) => items.map((li) =>
            [li.querySelector('[data-event]').dataset.event,
                (li.querySelector('.event') && !li.classList.contains('group-apsis')
                    ? li.querySelector('.event') : li.querySelector('h3')).textContent]));
        const wrong = shownNames.filter(([id, text]) => rows.find((r) => r.id === id)[column] !== text);
        check(shownNames.length === 26 && wrong.length === 0, `${locale}: names ${JSON.stringify(wrong)}`);
        check(errors.length === 0, `${locale} names: console errors ${JSON.stringify(errors)}`);
        await context.close();
    }

    // The page as the script left it, in every language and for years with
    // and without HTML dates, through the Nu Html Checker.
    checkHtml(pages);

    // A phone in dark mode, keyboard only: Tab reaches the year field, Enter shows it.
    const phone = await browser.newContext({ timezoneId: 'Asia/Kathmandu',
        viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
        colorScheme: 'dark', locale: 'en-GB' });
    const { page, errors } = await openPage(phone, origin + '/');
    await page.keyboard.press('Tab');
    check(await page.evaluate(() => document.activeElement.name) === 'year', 'Tab reaches the year field');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('1752');
    await page.keyboard.press('Enter');
    check((await page.textContent('#year-heading')).includes('1752'), 'the keyboard shows a year');
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 390, `no sideways scrolling on a phone (${width} px wide)`);
    await checkAccessibility(page, 'phone');
    await page.screenshot({ path: join(shots, 'page-phone.png'), fullPage: true });
    check(errors.length === 0, `phone: console errors ${JSON.stringify(errors)}`);
    await phone.close();

    // The mean model: the native mean instants.
    const meanContext = await browser.newContext({ timezoneId: 'Australia/Sydney', locale: 'en-GB' });
    const mean = await openPage(meanContext, origin + '/');
    await mean.page.check('input[name="model"][value="mean"]');
    await showYear(mean.page, 1990);
    const meanTable = JSON.parse(execFileSync(tablePath, ['1990'], { encoding: 'utf8' }))
        .filter((e) => e.model === 'mean')
        .map((e) => (e.dayNumber - 2440588) * 86400 + e.secondOfDay);
    const meanShown = await shownStarts(mean.page);
    check(meanShown.length === 4 &&
        meanShown.every((s, k) => datetimeSeconds(s.instant) === meanTable[k]),
        `mean model: the native mean instants, shown ${JSON.stringify(meanShown)}`);
    check(mean.errors.length === 0, `mean model: console errors ${JSON.stringify(mean.errors)}`);
    await meanContext.close();

    // A browser whose zone rules cannot place the instants: UTC, and a note.
    const noRules = await browser.newContext({ timezoneId: 'Asia/Kathmandu', locale: 'en-GB' });
    await noRules.addInitScript(() => {
        Intl.DateTimeFormat.prototype.formatToParts = () => { throw new RangeError('no rules'); };
    });
    const inUtc = await openPage(noRules, origin + '/');
    await showYear(inUtc.page, 2024);
    const utcShown = await shownStarts(inUtc.page);
    const utc2024 = nativeUtcSeconds(2024);
    check(utcShown.length === 4 && utcShown.every((s, k) => s.instant.endsWith('+00:00') &&
        s.text.endsWith(' UTC') && Math.abs(datetimeSeconds(s.instant) - utc2024[k]) <= 1),
        `without zone rules: UTC, shown ${JSON.stringify(utcShown)}`);
    check(/UTC/.test(await inUtc.page.textContent('#zone-note')), 'without zone rules: the page says so');
    check(inUtc.errors.length === 0, `without zone rules: console errors ${JSON.stringify(inUtc.errors)}`);
    await noRules.close();

    // Opened straight from the folder.
    const local = await browser.newContext({ timezoneId: 'America/New_York', locale: 'en-GB' });
    const opened = await openPage(local, 'file://' + join(site, 'index.html'));
    await showYear(opened.page, 2024);
    const fromFile = await shownStarts(opened.page);
    const utc = nativeUtcSeconds(2024);
    check(fromFile.length === 4 && fromFile.every((s, k) => Math.abs(datetimeSeconds(s.instant) - utc[k]) <= 1),
        'from file://: the same instants');
    check(opened.errors.length === 0, `file://: console errors ${JSON.stringify(opened.errors)}`);
    await local.close();
} finally {
    await browser.close();
    server.close();
}

for (const failure of failures) console.log(`FAILED: ${failure}`);
console.log(`page_in_chromium: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
