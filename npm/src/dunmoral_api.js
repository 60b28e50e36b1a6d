// The npm package's JavaScript side, appended to the WebAssembly module's
// loader so that the package is one ES module. Everything is computed by
// libdunmoral-seasons inside the module; zones of the tz database are read
// through Intl, the offset it gives applied by the library.

const core = await DunmoralCore();

const FIELDS = core._dm_fields();
const DATE_FIELDS = core._dm_date_fields();
const CALENDARS = ['persian', 'bahai', 'japan', 'china'];
const LANGUAGES = ['en', 'pinyin', 'zh-Hans', 'zh-Hant', 'ja', 'vi'];
const MODELS = { mean: 0, true: 1 };
const SCALES = new Set(['TT', 'UT1', 'UTC']);
const BAD_ZONE = 11; // DUNMORAL_ERROR_UNKNOWN_ZONE
const NOT_A_NAME = 13; // DUNMORAL_ERROR_NOT_A_ZONE_NAME
const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

function fail(status, about) {
  const message = core.UTF8ToString(core._dm_status_message(status));
  return new RangeError(about === undefined ? message : `${message}: ${about}`);
}

// Runs body(stack) with C strings and a buffer of doubles on the stack.
function withStack(strings, doubles, body) {
  const saved = core.stackSave();
  try {
    const pointers = strings.map((text) => {
      const size = core.lengthBytesUTF8(text) + 1;
      const at = core.stackAlloc(size);
      core.stringToUTF8(text, at, size);
      return at;
    });
    const buffer = core.stackAlloc(doubles * 8 + 8);
    return body(pointers, (buffer + 7) & ~7);
  } finally {
    core.stackRestore(saved);
  }
}

// A path rather than a zone's name, as the library's zone code tells them
// apart: empty, absolute, starting with ':' or '.', ending with '/', or
// holding '..', '//' or a backslash.
function isPathLike(name) {
  return name === '' || /^[/:.]/.test(name) || name.endsWith('/') || /\.\.|\/\/|\\/.test(name);
}

// A zone as the command takes it: a scale, an offset (read by the library),
// or a name of the tz database or 'local' (read by Intl). Returns the text
// the library computes in and, for Intl's zones, a formatter.
const intlZones = new Map();
function readZone(zone) {
  if (typeof zone !== 'string') throw new TypeError(`zone must be a string, not ${typeof zone}`);
  if (SCALES.has(zone) || zone.startsWith('+') || zone.startsWith('-')) return { text: zone };
  let format = intlZones.get(zone);
  if (format === undefined) {
    const name = zone === 'local' ? new Intl.DateTimeFormat().resolvedOptions().timeZone : zone;
    if (zone !== 'local' && isPathLike(zone)) throw fail(NOT_A_NAME, JSON.stringify(zone));
    if (zone !== 'local' && !/^[A-Za-z0-9/_+.-]{1,128}$/.test(zone)) throw fail(NOT_A_NAME, JSON.stringify(zone));
    try {
      format = new Intl.DateTimeFormat('en-US', {
        timeZone: name, hourCycle: 'h23', era: 'short', year: 'numeric', month: 'numeric',
        day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric',
      });
    } catch {
      throw fail(BAD_ZONE, JSON.stringify(zone));
    }
    // Intl takes names in any case; the tz database, and the command, do not.
    const resolved = format.resolvedOptions().timeZone;
    if (resolved !== name && resolved.toLowerCase() === name.toLowerCase()) {
      throw fail(BAD_ZONE, JSON.stringify(zone));
    }
    if (zone !== 'local') intlZones.set(zone, format);
  }
  return { text: 'UTC', format };
}

// The offset from UTC, in seconds, in force at a POSIX second in Intl's zone.
function offsetAt(format, posixSeconds) {
  const parts = {};
  for (const { type, value } of format.formatToParts(new Date(posixSeconds * 1000))) parts[type] = value;
  const year = parts.era === 'BC' || parts.era === 'B' ? 1 - Number(parts.year) : Number(parts.year);
  const wall = new Date(0);
  wall.setUTCFullYear(year, Number(parts.month) - 1, Number(parts.day));
  wall.setUTCHours(Number(parts.hour), Number(parts.minute), Number(parts.second), 0);
  return Math.round(wall.getTime() / 1000) - posixSeconds;
}

function makeEvent(values, at, zone, language) {
  const value = (field) => values[at + field];
  const posix = value(6);
  const local = {
    year: value(7), month: value(8), day: value(9), hour: value(10), minute: value(11),
    second: value(12), offset: value(13), calendar: value(14) === 0 ? 'julian' : 'gregorian',
  };
  if (zone.format && !Number.isNaN(posix)) {
    const offset = offsetAt(zone.format, posix);
    withStack([], FIELDS, (_, out) => {
      const status = core._dm_reading_at_offset(value(2), offset, out);
      if (status !== 0) throw fail(status);
      const reading = core.HEAPF64.subarray(out / 8, out / 8 + FIELDS);
      Object.assign(local, {
        year: reading[7], month: reading[8], day: reading[9], hour: reading[10],
        minute: reading[11], second: reading[12], offset: reading[13],
        calendar: reading[14] === 0 ? 'julian' : 'gregorian',
      });
    });
  }
  const event = value(0);
  const none = (x) => (Number.isNaN(x) ? null : x);
  return {
    id: core.UTF8ToString(core._dm_event_id(event)),
    name: core.UTF8ToString(core._dm_event_name(event, language)),
    year: value(1),
    utc: Number.isNaN(posix) ? null : new Date(posix * 1000),
    jde: value(2),
    deltaT: none(value(3)),
    longitude: value(4),
    distanceAu: none(value(5)),
    uncertaintyS: none(value(15)),
    local,
  };
}

function checkYear(year) {
  if (typeof year !== 'number' || !Number.isInteger(year)) {
    throw new TypeError(`year must be an integer, not ${typeof year === 'number' ? year : typeof year}`);
  }
  if (year < INT32_MIN || year > INT32_MAX) throw fail(1);
  return year;
}

function kindsText(kinds) {
  const words = typeof kinds === 'string' ? [kinds] : kinds;
  if (words === null || typeof words !== 'object' || typeof words[Symbol.iterator] !== 'function') {
    throw new TypeError('kinds must be an array of strings');
  }
  const list = [...words];
  if (!list.every((word) => typeof word === 'string')) throw new TypeError('kinds must be an array of strings');
  return list.join(',');
}

function languageIndex(language) {
  const index = LANGUAGES.indexOf(language);
  if (index < 0) throw new RangeError(`language must be one of ${LANGUAGES.join(', ')}`);
  return index;
}

function yearEvents(year, kinds, model, zoneText, language) {
  const zone = readZone(zoneText);
  const index = languageIndex(language);
  const capacity = 32;
  return withStack([kinds, zone.text], capacity * FIELDS + 1, ([kindsAt, zoneAt], out) => {
    const countAt = out + capacity * FIELDS * 8;
    const status = core._dm_year_events(checkYear(year), kindsAt, model, zoneAt, out, capacity, countAt);
    if (status !== 0) throw fail(status);
    const count = core.HEAP32[countAt / 4];
    const values = core.HEAPF64.slice(out / 8, out / 8 + count * FIELDS);
    const list = [];
    for (let i = 0; i < count; ++i) list.push(makeEvent(values, i * FIELDS, zone, index));
    return list;
  });
}

/** The four season starts of a year, March equinox first. */
export function seasons(year, { model = 'true', zone = 'local', language = 'en' } = {}) {
  if (!Object.prototype.hasOwnProperty.call(MODELS, model)) throw fail(3);
  return yearEvents(year, 'seasons', MODELS[model], zone, language);
}

/** The events of a year in time order, in the true model. */
export function events(year, { kinds = ['seasons'], zone = 'local', language = 'en' } = {}) {
  return yearEvents(year, kindsText(kinds), 1, zone, language);
}

/** The first event of the kinds whose UTC second is later than after (a Date; now if left out). */
export function nextEvent(options = {}) {
  const { after = new Date(), kinds = ['seasons'], zone = 'local', language = 'en' } = options;
  if (!(after instanceof Date)) throw new TypeError('after must be a Date');
  const ms = after.getTime();
  if (Number.isNaN(ms)) throw new RangeError('after is an invalid Date');
  const posix = Math.floor(ms / 1000);
  const zoneRead = readZone(zone);
  const index = languageIndex(language);
  return withStack([kindsText(kinds), zoneRead.text], FIELDS, ([kindsAt, zoneAt], out) => {
    const status = core._dm_next_event(posix, kindsAt, zoneAt, out);
    if (status !== 0) throw fail(status);
    return makeEvent(core.HEAPF64.slice(out / 8, out / 8 + FIELDS), 0, zoneRead, index);
  });
}

function calendarsText(calendar) {
  if (typeof calendar === 'string') return calendar;
  if (calendar === null || typeof calendar !== 'object' || typeof calendar[Symbol.iterator] !== 'function') {
    throw new TypeError('calendar must be a string or an array of strings');
  }
  const list = [...calendar];
  if (!list.every((word) => typeof word === 'string')) {
    throw new TypeError('calendar must be a string or an array of strings');
  }
  return list.join(',');
}

// A date as ISO 8601 writes it, with astronomical years: '2026-03-21', '-0001-03-22'.
function isoDate(year, month, day) {
  const two = (n) => String(n).padStart(2, '0');
  return `${year < 0 ? '-' : ''}${String(Math.abs(year)).padStart(4, '0')}-${two(month)}-${two(day)}`;
}

/** The calendar dates of a Gregorian year, by calendar and then in time order, in the true model. */
export function dates(year, { calendar = 'all' } = {}) {
  const capacity = 28; // DUNMORAL_MAX_CALENDAR_DATES
  const list = calendarsText(calendar);
  return withStack([list], capacity * DATE_FIELDS + 1, ([listAt], out) => {
    const countAt = out + capacity * DATE_FIELDS * 8;
    const status = core._dm_calendar_dates(checkYear(year), listAt, out, capacity, countAt);
    if (status !== 0) throw fail(status);
    const count = core.HEAP32[countAt / 4];
    const values = core.HEAPF64.slice(out / 8, out / 8 + count * DATE_FIELDS);
    const found = [];
    for (let i = 0; i < count; ++i) {
      const value = (field) => values[i * DATE_FIELDS + field];
      const text = (field) => core.UTF8ToString(value(field));
      const calendarName = text(0);
      const date = {
        calendar: calendarName, id: text(1), name: text(2), nativeName: text(3), year: value(4),
        date: isoDate(value(5), value(6), value(7)),
        calendarYear: calendarName === 'persian' || calendarName === 'bahai' ? value(8) : null,
        yearLengthDays: value(9) || null,
        instantUtc: new Date(value(11) * 1000), instantJde: value(10),
        boundaryUtc: new Date(value(13) * 1000), boundaryJde: value(12),
        marginS: value(14), uncertaintyS: value(15), close: value(16) !== 0,
        otherDate: isoDate(value(17), value(18), value(19)),
      };
      found.push(date);
    }
    return found;
  });
}

/** The calendars `dates` takes, beside 'all'. */
export const calendars = Object.freeze([...CALENDARS]);

/** The library's version. */
export const version = core.UTF8ToString(core._dm_version());
