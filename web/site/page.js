// The season page. Every event, instant and date, its uncertainty, the next
// event, the season each start begins, the calendar file and the calendar
// dates of the year come from the C++ in
// dunmoral-seasons.js; this script asks the browser for a zone's offset at
// each instant, writes dates and times through Intl in the reader's locale,
// and draws.
'use strict';

(function () {
  const WORDS = window.DunmoralWords || { en: {} };
  const ZONE_LINKS = window.DunmoralZoneLinks || {};
  const SOUTHERN_ZONES = window.DunmoralSouthernZones || [];
  const RIGHT_TO_LEFT = window.DunmoralRightToLeft || [];
  // The groups of events to show, as the catalogue's EventGroup bits.
  const GROUPS = { seasons: 1, terms: 2, 'cross-quarter': 4, apsides: 8 };
  // The seasons, in the order of SeasonKind.
  const SEASON_WORDS = ['spring', 'summer', 'autumn', 'winter'];

  const $ = (id) => document.getElementById(id);
  const form = $('choices');
  const yearInput = form.elements.year;
  const zoneInput = form.elements.zone;
  const message = $('message');

  // The reader's languages: the first the words table has writes the page's
  // own words; the browser's own locale writes dates, times and numbers.
  const languages = (navigator.languages && navigator.languages.length)
    ? navigator.languages : [navigator.language || 'en'];
  const language = languages.map((l) => String(l).toLowerCase().split('-')[0])
    .find((l) => Object.prototype.hasOwnProperty.call(WORDS, l)) || 'en';
  const locale = (function () {
    try {
      return Intl.DateTimeFormat().resolvedOptions().locale;
    } catch (e) {
      return 'en';
    }
  }());

  let seasons = null;   // the WebAssembly module
  let rows = [];        // the catalogue of events, from the module
  let shownYear = null; // the year on show, once one is
  let next = null;      // the next event, for the countdown
  let zone = null;      // the zone on show: { name, format }

  // A word of the page in its language, with {name} replaced by values[name].
  function word(key, values) {
    const own = WORDS[language] && WORDS[language][key];
    const text = own !== undefined ? own : (WORDS.en[key] !== undefined ? WORDS.en[key] : key);
    return text.replace(/\{(\w+)\}/g, (all, name) =>
      (values && values[name] !== undefined ? String(values[name]) : all));
  }

  // The same with values that may be nodes: the text around them and the
  // nodes, in order, to append to an element.
  function wordParts(key, values) {
    const parts = [];
    const pattern = /\{(\w+)\}/g;
    const text = word(key, Object.fromEntries(Object.entries(values)
      .filter(([, v]) => !(v instanceof Node))));
    let last = 0;
    for (let m = pattern.exec(text); m; m = pattern.exec(text)) {
      parts.push(text.slice(last, m.index), values[m[1]]);
      last = pattern.lastIndex;
    }
    parts.push(text.slice(last));
    return parts.filter((p) => p !== '' && p !== undefined);
  }

  function showWords() {
    document.documentElement.lang = language === locale.toLowerCase().split('-')[0]
      ? locale : language;
    document.documentElement.dir = RIGHT_TO_LEFT.includes(language) ? 'rtl' : 'ltr';
    document.title = word('title');
    for (const node of document.querySelectorAll('[data-word]')) {
      node.textContent = word(node.dataset.word);
    }
  }

  // --- Time zones -------------------------------------------------------

  // The name the tz database gives a zone today (Europe/Kyiv for Europe/Kiev).
  function currentName(name) {
    return Object.prototype.hasOwnProperty.call(ZONE_LINKS, name) ? ZONE_LINKS[name] : name;
  }

  function browserZone() {
    try {
      return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
    } catch (e) {
      return 'UTC';
    }
  }

  // Every zone the browser knows, by current name, with the name it knows
  // it by: the browser's own first, the rest in order.
  const zoneNames = (function () {
    const names = new Map();
    const own = browserZone();
    names.set(currentName(own), own);
    let all = [];
    try {
      all = Intl.supportedValuesOf('timeZone');
    } catch (e) {
      all = [];
    }
    const rest = new Map();
    for (const name of all.concat(['UTC'])) {
      const current = currentName(name);
      if (!names.has(current) && !rest.has(current)) rest.set(current, name);
    }
    for (const current of [...rest.keys()].sort()) names.set(current, rest.get(current));
    return names;
  }());

  // The zone a typed name means: a current or old name in any case, or a
  // city ("new york" for America/New_York) that only one zone ends in.
  function findZone(typed) {
    const text = typed.trim();
    if (!text) return null;
    const key = text.toLowerCase().replace(/ /g, '_');
    const linked = Object.keys(ZONE_LINKS).find((link) => link.toLowerCase() === key);
    const wanted = linked ? currentName(linked) : null;
    const cities = [];
    for (const name of zoneNames.keys()) {
      const lower = name.toLowerCase();
      if (lower === key || name === wanted) return name;
      if (lower.endsWith('/' + key)) cities.push(name);
    }
    return cities.length === 1 ? cities[0] : null;
  }

  // The zone's offset east of UTC, in seconds, at a Unix time, by the
  // browser's own zone rules: null where the browser cannot say.
  function zoneFormat(name) {
    for (const candidate of [name, zoneNames.get(name)]) {
      try {
        return new Intl.DateTimeFormat('en-US', { timeZone: candidate, timeZoneName: 'longOffset' });
      } catch (e) {
        // the browser may know the zone only by its old name
      }
    }
    return null;
  }

  function chooseZone(name) {
    zone = { name, format: zoneFormat(name) };
    zoneInput.value = name;
  }

  function zoneOffsetSeconds(unixSeconds) {
    if (!zone.format) return null;
    const date = new Date(unixSeconds * 1000);
    if (Number.isNaN(date.getTime())) return null;
    try {
      const part = zone.format.formatToParts(date).find((p) => p.type === 'timeZoneName');
      if (!part) return null;
      if (part.value === 'GMT' || part.value === 'UTC') return 0;
      const m = /^(?:GMT|UTC)([+\u2212-])(\d{1,2})(?::(\d{2}))?(?::(\d{2}))?$/.exec(part.value);
      if (!m) return null;
      const seconds = Number(m[2]) * 3600 + Number(m[3] || 0) * 60 + Number(m[4] || 0);
      return m[1] === '+' ? seconds : -seconds;
    } catch (e) {
      return null;
    }
  }

  // --- Writing dates and times -----------------------------------------

  const pad = (n) => String(Math.abs(n)).padStart(2, '0');

  // ±HH:MM, or ±HH:MM:SS where the offset has seconds (local mean time).
  function offsetText(seconds, minus) {
    const sign = seconds < 0 ? (minus || '-') : '+';
    const a = Math.abs(seconds);
    const text = sign + pad(Math.floor(a / 3600)) + ':' + pad(Math.floor(a / 60) % 60);
    return a % 60 ? text + ':' + pad(a % 60) : text;
  }

  const formats = new Map();
  function format(options) {
    const key = JSON.stringify(options);
    if (!formats.has(key)) formats.set(key, new Intl.DateTimeFormat(undefined, options));
    return formats.get(key);
  }

  function utcDate(year, month, day, hour, minute, second) {
    const date = new Date(0);
    date.setUTCFullYear(year, month - 1, day);
    date.setUTCHours(hour, minute, second, 0);
    return date;
  }

  // A civil date and time from the C++ (historical year, -1 is 1 BC; Julian
  // or Gregorian; second 60 in a leap second) written by Intl in the
  // reader's locale. Intl reckons every date in the Gregorian calendar, so
  // the parts it cannot know are put in from the C++: the weekday, second
  // 60, and the year of a Julian 29 February that Gregorian years lack.
  function civilText(civil, options) {
    try {
      return intlCivilText(civil, options);
    } catch (e) {
      return plainCivilText(civil, options);
    }
  }

  // Where the browser's Intl fails: the date as ISO 8601 orders it, in the
  // calendar the C++ gives, and the time.
  function plainCivilText(civil, options) {
    const year = civil.year < 0 ? -civil.year + ' BC' : String(civil.year);
    if (!options.month) return year;
    const date = year + '-' + pad(civil.month) + '-' + pad(civil.day);
    if (!options.hour) return date;
    return date + ' ' + pad(civil.hour) + ':' + pad(civil.minute) + ':' + pad(civil.second);
  }

  function intlCivilText(civil, options) {
    const year = civil.year < 0 ? civil.year + 1 : civil.year;
    const all = Object.assign({ timeZone: 'UTC' }, options);
    if (year <= 0 && options.year) all.era = 'short';
    const intl = format(all);
    const hour = civil.hour || 0, minute = civil.minute || 0;
    const second = Math.min(civil.second || 0, 59);
    let date = utcDate(year, civil.month, civil.day, hour, minute, second);
    let yearText = null;
    if (date.getUTCDate() !== civil.day) {
      const ofYear = intl.formatToParts(utcDate(year, 1, 1, 0, 0, 0));
      yearText = ofYear.find((p) => p.type === 'year').value;
      date = utcDate(year <= 0 ? -400 : 2000, civil.month, civil.day, hour, minute, second);
    }
    return intl.formatToParts(date).map((p) => {
      if (p.type === 'weekday') return weekdayName(civil.weekday, options.weekday);
      if (p.type === 'year' && yearText !== null) return yearText;
      if (p.type === 'second' && civil.second === 60) {
        return new Intl.NumberFormat(undefined, { minimumIntegerDigits: 2 }).format(60);
      }
      return p.value;
    }).join('');
  }

  function weekdayName(weekday, style) {
    return format({ timeZone: 'UTC', weekday: style }).format(utcDate(2023, 1, 1 + weekday, 12, 0, 0));
  }

  const DATE_AND_TIME = { weekday: 'long', year: 'numeric', month: 'long', day: 'numeric',
    hour: '2-digit', minute: '2-digit', second: '2-digit' };

  // An astronomical year number (0 is 1 BC) as the reader's locale writes it.
  function yearInWords(year) {
    return civilText({ year: year <= 0 ? year - 1 : year, month: 7, day: 1, weekday: 0 },
      { year: 'numeric' });
  }

  function unitText(value, unit, display, digits) {
    return new Intl.NumberFormat(undefined, { style: 'unit', unit, unitDisplay: display,
      maximumFractionDigits: digits || 0 }).format(value);
  }

  function listText(items) {
    try {
      return new Intl.ListFormat(undefined, { style: 'long', type: 'conjunction' }).format(items);
    } catch (e) {
      return items.join(', ');
    }
  }

  // Days, hours, minutes (and seconds) of a length in seconds.
  function durationText(totalSeconds, withSeconds) {
    let left = totalSeconds;
    const days = Math.floor(left / 86400);
    left -= days * 86400;
    const parts = [unitText(days, 'day', 'long'), unitText(Math.floor(left / 3600), 'hour', 'long'),
      unitText(Math.floor(left / 60) % 60, 'minute', 'long')];
    if (withSeconds) parts.push(unitText(left % 60, 'second', 'long'));
    return listText(parts);
  }

  // --- The season starts -----------------------------------------------

  // The instant as ISO 8601 for the datetime attribute: proleptic Gregorian,
  // from the browser's own Date. An offset with seconds has no ISO form; the
  // minute nearest it is used, with the local time moved to match, so that
  // the attribute still names the same instant. Years before 1 are written
  // with six digits and a sign, as ISO 8601's expanded years.
  function isoDateTime(instant, offsetSeconds) {
    const offset = offsetSeconds % 60 ? Math.round(offsetSeconds / 60) * 60 : offsetSeconds;
    const leap = instant.leapSecond;
    const unix = instant.unixSeconds - (leap ? 1 : 0) + offset;
    let text = new Date(unix * 1000).toISOString().replace(/\.\d{3}Z$/, '');
    if (leap) text = text.replace(/59$/, '60');
    return text + offsetText(offset);
  }

  // HTML's dates hold the years 1 to 9999 and no second 60.
  function isHtmlDateTime(text) {
    return /^\d{4}-/.test(text) && !text.startsWith('0000') && !/:60[+-]/.test(text);
  }

  // The language of the events' names: the catalogue's column for the
  // browser's Chinese, Japanese or Vietnamese, English otherwise.
  const NAME_COLUMNS = [[/^zh-(hant|tw|hk|mo)\b/, 'traditionalChinese', 'zh-Hant'],
    [/^zh\b/, 'simplifiedChinese', 'zh-Hans'], [/^ja\b/, 'japanese', 'ja'],
    [/^vi\b/, 'vietnamese', 'vi']];
  const nameColumn = (function () {
    const first = String(languages[0] || 'en').toLowerCase();
    const found = NAME_COLUMNS.find(([pattern]) => pattern.test(first));
    return found ? { column: found[1], lang: found[2] } : { column: 'english', lang: 'en' };
  }());

  function eventName(start) {
    return rows[start.event][nameColumn.column];
  }

  // An element holding an event's name, marked with the name's language.
  function nameElement(tag, start, text) {
    const node = document.createElement(tag);
    node.textContent = text !== undefined ? text : eventName(start);
    if (!document.documentElement.lang.startsWith(nameColumn.lang.split('-')[0])) {
      node.lang = nameColumn.lang;
    }
    return node;
  }

  // An event from the C++ as the page shows it, or null past what it can.
  function startOf(instant) {
    if (!instant.ok) return null;
    let offset = zoneOffsetSeconds(instant.unixSeconds);
    const inUtc = offset === null;
    if (inUtc) offset = 0;
    const civil = seasons.civilTimeAt(instant.dayNumber, instant.secondOfDay, offset);
    if (!civil.ok) return null;
    return { event: instant.event, row: rows[instant.event], instant, offset, inUtc, civil };
  }

  function seasonStarts(year, model) {
    const starts = [];
    for (let season = 0; season < 4; season += 1) {
      const start = startOf(seasons.seasonAtUtc(year, season, model === 'true' ? 1 : 0));
      if (!start) return null;
      starts.push(start);
    }
    return starts;
  }

  // The events of the groups chosen, or null where the year has none the
  // page can show.
  function yearEvents(year, model) {
    const list = seasons.yearEvents(year, groups(), model === 'true' ? 1 : 0);
    const shown = list.map(startOf);
    return shown.length > 0 && shown.every((s) => s !== null) ? shown : null;
  }

  function zoneText(start) {
    return start.inUtc ? 'UTC' : 'UTC' + offsetText(start.offset, '\u2212');
  }

  // The events of the year shown carry data-event; the next one elsewhere
  // on the page carries data-next-event, so that those of the year stay the
  // only ones. A year HTML's dates cannot hold is a span with the instant in
  // data-instant, since a time element without datetime must read as one.
  function timeElement(start, attribute) {
    const iso = isoDateTime(start.instant, start.inUtc ? 0 : start.offset);
    const valid = isHtmlDateTime(iso);
    const node = document.createElement(valid ? 'time' : 'span');
    node.setAttribute(attribute || 'data-event', start.row.id);
    node.setAttribute(valid ? 'datetime' : 'data-instant', iso);
    const calendar = start.civil.julian ? ' ' + word('julian') : '';
    node.textContent = civilText(start.civil, DATE_AND_TIME) + calendar + ' ' + zoneText(start);
    // Intl writes the date in the browser's locale, which may not be the
    // language of the page's words.
    if (locale.toLowerCase().split('-')[0] !== language) node.lang = locale;
    return node;
  }

  function hemisphere() {
    return form.elements.hemisphere.value === 'south' ? 'south' : 'north';
  }

  function model() {
    return form.elements.model.value === 'mean' ? 'mean' : 'true';
  }

  // The groups chosen, as EventGroup bits; the mean model has only the
  // seasons, and none chosen means the seasons.
  function groups() {
    let bits = 0;
    for (const box of form.querySelectorAll('input[name=group]')) {
      if (box.checked && !box.disabled) bits |= GROUPS[box.value];
    }
    return model() === 'mean' || bits === 0 ? GROUPS.seasons : bits;
  }

  // The season a start begins in the hemisphere chosen, in words.
  function seasonWord(seasonKind) {
    return word(SEASON_WORDS[seasons.seasonBegunBy(seasonKind, hemisphere() === 'south')]);
  }

  // The Earth-Sun distance to the millionth of an au, the apsides' accuracy.
  function auText(start) {
    return new Intl.NumberFormat(undefined, { minimumFractionDigits: 6, maximumFractionDigits: 6 })
      .format(start.instant.distanceAu);
  }

  function distanceText(start) {
    return word('distance', { distance: auText(start) });
  }

  // One event of the year shown, as an item of the list: a season start
  // headed by the season it begins, the others by their names, the apsides
  // with their distances.
  function eventItem(start) {
    const item = document.createElement('li');
    const apsis = (start.row.groups & GROUPS.apsides) !== 0;
    item.className = 'group-' + (start.row.seasonKind >= 0 ? 'season' : (apsis ? 'apsis' : 'term'));
    if (start.row.seasonKind >= 0) {
      const heading = document.createElement('h3');
      heading.textContent = word('begins', { season: seasonWord(start.row.seasonKind) });
      const event = nameElement('p', start);
      event.className = 'event';
      item.append(heading, event);
    } else {
      item.append(nameElement('h3', start));
    }
    if (apsis) {
      const distance = document.createElement('p');
      distance.className = 'event';
      distance.textContent = distanceText(start);
      item.append(distance);
    }
    const when = document.createElement('p');
    when.appendChild(timeElement(start));
    item.append(when);
    if (Number.isFinite(start.instant.uncertaintyS)) {
      const uncertainty = document.createElement('p');
      uncertainty.className = 'uncertainty';
      uncertainty.textContent = word('uncertainty', { amount: amountText(start.instant.uncertaintyS) });
      item.append(uncertainty);
    }
    return item;
  }

  // A length of time in seconds as the reader's locale writes it, in the
  // largest unit it reaches (seconds, minutes or hours), to two figures or so.
  function amountText(seconds) {
    const [value, unit] = seconds < 60 ? [seconds, 'second']
      : (seconds < 3600 ? [seconds / 60, 'minute'] : [seconds / 3600, 'hour']);
    return unitText(value, unit, 'short', value < 10 ? 1 : 0);
  }

  // A margin: seconds below a minute, else hours and minutes.
  function marginText(seconds) {
    if (seconds < 60) return unitText(seconds, 'second', 'short', 1);
    const minutes = Math.floor(seconds / 60);
    const parts = [];
    if (minutes >= 60) parts.push(unitText(Math.floor(minutes / 60), 'hour', 'short'));
    if (minutes % 60 || minutes < 60) parts.push(unitText(minutes % 60, 'minute', 'short'));
    return parts.join(' ');
  }

  // --- The calendar dates ------------------------------------------------

  const CALENDAR_WORDS = { persian: 'calendarPersian', bahai: 'calendarBahai',
    japan: 'calendarJapan', china: 'calendarChina' };
  // The language of each calendar's own names.
  const CALENDAR_LANGS = { persian: 'fa', bahai: 'fa', japan: 'ja', china: 'zh-Hans' };

  // An ISO 8601 date of astronomical years ("2026-03-21", "-0001-03-22").
  function isoParts(text) {
    const m = /^(-?)(\d+)-(\d{2})-(\d{2})$/.exec(text);
    const year = Number(m[2]) * (m[1] ? -1 : 1);
    return { year, month: Number(m[3]), day: Number(m[4]) };
  }

  // A proleptic Gregorian date in the reader's locale, as a time element
  // where HTML's dates hold its year, else a span.
  function dateElement(text) {
    const parts = isoParts(text);
    const valid = parts.year >= 1 && parts.year <= 9999;
    const node = document.createElement(valid ? 'time' : 'span');
    if (valid) node.setAttribute('datetime', text);
    node.textContent = dateText(text);
    if (locale.toLowerCase().split('-')[0] !== language) node.lang = locale;
    return node;
  }

  function dateText(text) {
    const parts = isoParts(text);
    const year = parts.year <= 0 ? parts.year - 1 : parts.year;
    return civilText({ year, month: parts.month, day: parts.day, weekday: 0 },
      { year: 'numeric', month: 'long', day: 'numeric' });
  }

  // One date: its names, its day, the calendar's year, the margin and the
  // uncertainty, and a warning where the margin is inside the uncertainty.
  function dateItem(date) {
    const item = document.createElement('li');
    item.dataset.date = date.id;
    const heading = document.createElement('p');
    heading.className = 'date-name';
    const name = document.createElement('span');
    name.textContent = date.name;
    name.lang = 'en';
    const native = document.createElement('span');
    native.textContent = date.native_name;
    native.lang = CALENDAR_LANGS[date.calendar];
    heading.append(name, ' (', native, ')');
    if (date.calendar_year !== undefined) {
      const key = date.calendar === 'persian' ? 'persianYear' : 'bahaiYear';
      heading.append(', ' + word(key, { year: new Intl.NumberFormat(undefined, { useGrouping: false })
        .format(date.calendar_year), days: new Intl.NumberFormat().format(date.year_length_days) }));
    }
    heading.append(': ', dateElement(date.date));
    const margin = document.createElement('p');
    margin.className = 'margin';
    margin.textContent = word('margin', { margin: marginText(date.margin_s),
      uncertainty: amountText(date.uncertainty_s) });
    item.append(heading, margin);
    if (date.close) {
      item.classList.add('close');
      const warning = document.createElement('p');
      warning.className = 'close-warning';
      const mark = document.createElement('strong');
      mark.textContent = '\u26a0';
      mark.setAttribute('aria-hidden', 'true');
      // The instant lies before the boundary where the other side's date is later.
      const later = compareIso(date.other_date, date.date) > 0;
      warning.append(mark, ' ', word(later ? 'closeBefore' : 'closeAfter', {
        margin: marginText(date.margin_s), uncertainty: amountText(date.uncertainty_s),
        date: dateText(date.date), other: dateText(date.other_date) }));
      item.append(warning);
    }
    return item;
  }

  function compareIso(a, b) {
    const x = isoParts(a), y = isoParts(b);
    return (x.year - y.year) || (x.month - y.month) || (x.day - y.day);
  }

  // The dates of the four calendars for the year shown, from the C++'s
  // CalendarDatesJson, the command's JSON for `dunmoral dates`.
  function showDates(year) {
    const dates = JSON.parse(seasons.calendarDates(year));
    $('dates-heading').textContent = word('datesHeading', { year: yearInWords(year) });
    const panel = $('dates');
    panel.replaceChildren();
    for (const calendar of Object.keys(CALENDAR_WORDS)) {
      const own = dates.filter((d) => d.calendar === calendar);
      if (own.length === 0) continue;
      const heading = document.createElement('h3');
      heading.id = 'dates-' + calendar;
      heading.textContent = word(CALENDAR_WORDS[calendar]);
      const list = document.createElement('ul');
      list.className = 'dates';
      list.setAttribute('aria-labelledby', heading.id);
      list.append(...own.map(dateItem));
      panel.append(heading, list);
    }
  }

  function showYear(year) {
    const m = model();
    const starts = seasonStarts(year, m);
    const shown = starts ? yearEvents(year, m) : null;
    if (!shown) {
      showMessage(word('outside', { year, first: seasons.trueModelFirstYear(),
        last: seasons.trueModelLastYear() }));
      return false;
    }
    clearMessage();
    shownYear = year;
    $('year-heading').textContent = word('yearHeading', { year: yearInWords(year),
      model: word(m === 'true' ? 'trueModel' : 'meanModel'),
      hemisphere: word(hemisphere() === 'south' ? 'southern' : 'northern') });

    const anyUtc = shown.some((s) => s.inUtc);
    const anyJulian = shown.some((s) => s.civil.julian);
    let note = word(anyUtc ? 'zoneUtc' : 'zoneNote', { zone: zone.name });
    if (anyJulian) note += ' ' + word('julianNote');
    $('zone-note').textContent = note;
    $('calendar-help').textContent = word('calendarHelp', { year: yearInWords(year) });

    $('starts').replaceChildren(...shown.map(eventItem));
    drawWheel(year, m, starts, shown);
    showDates(year);
    writeUrl();
    return true;
  }

  // The wheel's drawing tools: the angle of an instant (the March equinox
  // at the top, time running clockwise, a year a turn), a point at a radius,
  // and a way to add an SVG element.
  const WHEEL = { cx: 180, cy: 180, r: 120 };
  function wheelTools(svg, firstJde, yearDays) {
    const ns = 'http://www.w3.org/2000/svg';
    const turn = 2 * Math.PI;
    return {
      turn,
      angle: (jde) => ((((jde - firstJde) / yearDays) * turn) % turn + turn) % turn,
      point: (a, radius) => [WHEEL.cx + radius * Math.sin(a), WHEEL.cy - radius * Math.cos(a)],
      add(name, attributes, text, parent) {
        const node = document.createElementNS(ns, name);
        node.setAttribute('class', 'drawn ' + (attributes.class || ''));
        for (const key of Object.keys(attributes)) {
          if (key !== 'class') node.setAttribute(key, attributes[key]);
        }
        if (text) node.textContent = text;
        (parent || svg).appendChild(node);
        return node;
      },
    };
  }

  const dayText = (start) => civilText(start.civil, { month: 'short', day: 'numeric' });

  // The year as a wheel: one arc per season in proportion to its length,
  // the other events shown as marks on it, and the apsides with their
  // distances in the corners.
  function drawWheel(year, m, starts, shown) {
    const svg = $('wheel');
    for (const old of svg.querySelectorAll('.drawn')) old.remove();
    const following = seasons.seasonAtUtc(year + 1, 0, m === 'true' ? 1 : 0);
    const jdes = starts.map((s) => s.instant.jde);
    const end = following.ok ? following.jde : null;
    // Past the last year shown, the wheel takes the length of the year before.
    const before = seasons.seasonAtUtc(year - 1, 0, m === 'true' ? 1 : 0);
    const tools = wheelTools(svg, jdes[0], end !== null ? end - jdes[0] : jdes[0] - before.jde);
    const described = drawSeasons(tools, jdes, end);
    drawMarks(tools, starts, shown);
    for (const start of shown) {
      if (start.row.groups & GROUPS.apsides) described.push(drawApsis(tools, start));
    }
    tools.add('text', { class: 'wheel-year', x: WHEEL.cx, y: WHEEL.cy + 8 }, yearInWords(year));
    $('wheel-desc').textContent = word('wheelDesc', { year: yearInWords(year),
      lengths: described.join('; ') });
  }

  // The four arcs, their names and lengths, and the list of the lengths;
  // returns the lengths in words for the wheel's description.
  function drawSeasons(tools, jdes, end) {
    const { add, angle, point, turn } = tools;
    const r = WHEEL.r;
    const lengths = $('lengths');
    lengths.replaceChildren();
    const described = [];
    for (let k = 0; k < 4; k += 1) {
      const from = jdes[k];
      const to = k < 3 ? jdes[k + 1] : end;
      const a0 = k === 0 ? 0 : angle(from);
      const a1 = to !== null && k < 3 ? angle(to) : turn;
      const [x0, y0] = point(a0, r);
      const [x1, y1] = point(a1, r);
      const large = a1 - a0 > Math.PI ? 1 : 0;
      const season = SEASON_WORDS[seasons.seasonBegunBy(k, hemisphere() === 'south')];
      add('path', {
        class: 'arc season-' + season + (to === null ? ' unknown' : ''),
        d: `M ${x0.toFixed(2)} ${y0.toFixed(2)} A ${r} ${r} 0 ${large} 1 ${x1.toFixed(2)} ${y1.toFixed(2)}`,
      });
      const [lx, ly] = point((a0 + a1) / 2, r - 42);
      add('text', { class: 'season-label', x: lx.toFixed(1), y: ly.toFixed(1) }, word(season));
      const length = to !== null ? durationText(Math.round((to - from) * 1440) * 60, false) : null;
      if (length) {
        add('text', { class: 'length-label', x: lx.toFixed(1), y: (ly + 18).toFixed(1) },
          unitText(to - from, 'day', 'narrow', 2));
      }
      const item = document.createElement('li');
      item.textContent = word(season) + ': ' + (length || word('lengthUnknown'));
      lengths.appendChild(item);
      described.push(word(season) + ' ' + (length || word('lengthUnknown')));
    }
    return described;
  }

  // The season starts as points with their days, and the other terms shown
  // as small marks named on hover.
  function drawMarks(tools, starts, shown) {
    const { add, angle, point } = tools;
    for (const start of shown) {
      if (start.row.seasonKind >= 0 || start.row.groups & GROUPS.apsides) continue;
      const [px, py] = point(angle(start.instant.jde), WHEEL.r);
      const mark = add('circle', { class: 'term-point', cx: px.toFixed(2), cy: py.toFixed(2), r: 3.5 });
      add('title', {}, eventName(start) + ', ' + dayText(start), mark);
    }
    for (const start of starts) {
      const a = angle(start.instant.jde);
      const [px, py] = point(a, WHEEL.r);
      add('circle', { class: 'event-point', cx: px.toFixed(2), cy: py.toFixed(2), r: 6 });
      const [tx, ty] = point(a, WHEEL.r + 20);
      const side = Math.sin(a);
      const anchor = side > 0.4 ? 'start' : (side < -0.4 ? 'end' : 'middle');
      const lift = Math.cos(a) > 0.4 ? -2 : (Math.cos(a) < -0.4 ? 14 : 5);
      add('text', { class: 'event-label', x: tx.toFixed(1), y: (ty + lift).toFixed(1),
        'text-anchor': anchor }, dayText(start));
    }
  }

  // An apsis: a diamond on the ring, a line to the corner beside it, and
  // there the name, the day and the distance; returns it in words.
  function drawApsis(tools, start) {
    const { add, angle, point } = tools;
    const a = angle(start.instant.jde);
    const [px, py] = point(a, WHEEL.r);
    add('path', { class: 'apsis-point', d: `M ${px.toFixed(2)} ${(py - 8).toFixed(2)} l 8 8 l -8 8 l -8 -8 z` });
    const right = Math.sin(a) >= 0, top = Math.cos(a) >= 0;
    const x = right ? 396 : -36, y = top ? 24 : 310;
    const anchor = right ? 'end' : 'start';
    add('line', { class: 'apsis-line', x1: right ? 350 : 10, y1: top ? 56 : 290,
      x2: px.toFixed(2), y2: py.toFixed(2) });
    add('text', { class: 'apsis-label', x, y, 'text-anchor': anchor },
      eventName(start) + ' ' + dayText(start));
    add('text', { class: 'apsis-distance', x, y: y + 22, 'text-anchor': anchor },
      word('distanceShort', { distance: auText(start) }));
    return eventName(start) + ' ' + dayText(start) + ', ' + distanceText(start);
  }

  // --- The next start and the countdown ---------------------------------

  // The clock, in whole POSIX seconds: the countdown and the search for the
  // next start read the same second, so that a start found later than now is
  // still at least a second away when the countdown counts to it.
  function nowSeconds() {
    return Math.floor(Date.now() / 1000);
  }

  // Shows the next start after the second `now` and the time to it. It
  // never calls tick(): the next tick finds the start shown.
  function showNext(now) {
    next = startOf(seasons.nextEventAfter(now, groups(), model() === 'true' ? 1 : 0));
    const nextText = $('next');
    nextText.replaceChildren();
    if (!next) {
      nextText.textContent = word('beyond');
      $('countdown').textContent = '';
      return;
    }
    const values = { event: nameElement('span', next),
      when: timeElement(next, 'data-next-event'),
      model: word(model() === 'true' ? 'trueModel' : 'meanModel') };
    if (next.row.seasonKind >= 0) {
      values.season = seasonWord(next.row.seasonKind);
      nextText.append(...wordParts('nextSeason', values));
    } else {
      nextText.append(...wordParts('nextEvent', values));
    }
    showCountdown(next.instant.unixSeconds - now);
  }

  function showCountdown(secondsLeft) {
    $('countdown').textContent = word('countdown', { time: durationText(secondsLeft, true) });
  }

  // Once a second: the countdown, or, once the start shown has come, the next one.
  function tick() {
    if (!next) return;
    const now = nowSeconds();
    if (next.instant.unixSeconds <= now) showNext(now);
    else showCountdown(next.instant.unixSeconds - now);
  }

  // --- Messages, the form and the address --------------------------------

  function showMessage(text) {
    message.textContent = text;
    message.classList.add('shown');
  }

  function clearMessage() {
    message.textContent = '';
    message.classList.remove('shown');
  }

  // The year typed: a whole number, or a message saying what is wrong.
  function readYear(raw) {
    const text = raw.trim();
    if (!/^[+-]?\d+$/.test(text)) {
      showMessage(word('notNumber', { example: new Date().getFullYear() }));
      return null;
    }
    const year = Number(text);
    const first = seasons.trueModelFirstYear();
    const last = seasons.trueModelLastYear();
    if (year < first || year > last) {
      showMessage(word('outside', { year: text, first: first + ' (' + yearInWords(first) + ')',
        last }));
      return null;
    }
    return year;
  }

  // The zone and year on show, in the address, so that a link shows the same.
  function writeUrl() {
    const params = new URLSearchParams(location.search);
    params.set('zone', zone.name);
    if (shownYear !== null) params.set('year', String(shownYear));
    params.set('events', [...form.querySelectorAll('input[name=group]')]
      .filter((box) => box.checked).map((box) => box.value).join(',') || 'seasons');
    try {
      history.replaceState(null, '', '?' + params.toString().replace(/%2F/g, '/').replace(/%2C/g, ','));
    } catch (e) {
      // a page opened from a file may not rewrite its address
    }
  }

  function onSubmit(event) {
    event.preventDefault();
    if (!seasons) return;
    if (zoneInput.value !== zone.name && !applyZone()) return;
    const year = readYear(yearInput.value);
    if (year === null) {
      yearInput.setAttribute('aria-invalid', 'true');
      yearInput.focus();
      return;
    }
    yearInput.removeAttribute('aria-invalid');
    showYear(year);
  }

  // The zone typed, if it is one; else a message, and false.
  function applyZone() {
    const name = findZone(zoneInput.value);
    if (name === null) {
      zoneInput.setAttribute('aria-invalid', 'true');
      showMessage(word('unknownZone', { zone: zoneInput.value.trim() }));
      return false;
    }
    zoneInput.removeAttribute('aria-invalid');
    chooseZone(name);
    return true;
  }

  function onZone() {
    if (applyZone()) onChoice();
  }

  function onChoice() {
    if (!seasons) return;
    showGroupChoice();
    if (shownYear !== null) showYear(shownYear);
    showNext(nowSeconds());
  }

  function fillZoneList() {
    const list = $('zone-list');
    for (const name of zoneNames.keys()) {
      const option = document.createElement('option');
      option.value = name;
      list.appendChild(option);
    }
  }

  // The groups in the address, "seasons,apsides", checked; unknown words
  // are left out.
  function readGroups(text) {
    const words = text.split(',');
    if (!words.some((w) => Object.prototype.hasOwnProperty.call(GROUPS, w))) return;
    for (const box of form.querySelectorAll('input[name=group]')) box.checked = words.includes(box.value);
  }

  // The mean model computes the seasons only: the other groups wait.
  function showGroupChoice() {
    const mean = model() === 'mean';
    for (const box of form.querySelectorAll('input[name=group]')) {
      if (box.value !== 'seasons') box.disabled = mean;
    }
    $('groups-help').hidden = !mean;
  }

  // The year shown as an iCalendar file, from the same writer as the
  // command's ics.
  function downloadCalendar() {
    if (shownYear === null) return;
    const text = seasons.calendarFile(shownYear, groups(), model() === 'true' ? 1 : 0,
      hemisphere() === 'south', nowSeconds());
    if (!text) {
      showMessage(word('calendarYears'));
      return;
    }
    clearMessage();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/calendar' }));
    link.download = 'dunmoral-' + shownYear + '.ics';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function start(module) {
    seasons = module;
    rows = Array.from({ length: seasons.eventCount() }, (_, i) => seasons.eventRow(i));
    const first = seasons.trueModelFirstYear();
    const last = seasons.trueModelLastYear();
    yearInput.min = String(first);
    yearInput.max = String(last);
    $('intro').textContent = word('intro', { first: yearInWords(first), last: yearInWords(last) });
    fillZoneList();

    // The address may name the zone and year: an unknown one is said, and
    // the browser's zone or this year shown instead.
    const params = new URLSearchParams(location.search);
    const askedZone = params.get('zone');
    const foundZone = askedZone !== null ? findZone(askedZone) : null;
    chooseZone(foundZone || currentName(browserZone()));
    let year = new Date().getFullYear();
    const askedYear = params.get('year');
    const foundYear = askedYear !== null ? readYear(askedYear) : null;
    if (foundYear !== null) year = foundYear;
    yearInput.value = String(year);
    if (params.get('events') !== null) readGroups(params.get('events'));
    // The hemisphere: southern where the browser's zone lies south of the
    // equator, and said so; the reader may choose again.
    const ownZone = currentName(browserZone());
    if (SOUTHERN_ZONES.includes(ownZone)) form.elements.hemisphere.value = 'south';
    if (zoneNames.has(ownZone)) {
      $('hemisphere-note').textContent = word('hemisphereNote', { zone: ownZone });
    }
    showGroupChoice();
    form.addEventListener('submit', onSubmit);
    $('calendar').addEventListener('click', downloadCalendar);
    for (const box of form.querySelectorAll('input[type=checkbox]')) {
      box.addEventListener('change', onChoice);
    }
    zoneInput.addEventListener('change', onZone);
    for (const radio of form.querySelectorAll('input[type=radio]')) {
      radio.addEventListener('change', onChoice);
    }
    const problem = askedYear !== null && foundYear === null ? message.textContent : '';
    showYear(year);
    showNext(nowSeconds());
    if (askedZone !== null && !foundZone) showMessage(word('unknownZone', { zone: askedZone }));
    else if (problem) showMessage(problem);
    setInterval(tick, 1000);
    document.body.dataset.ready = 'true';
  }

  showWords();
  if (typeof DunmoralSeasons !== 'function') {
    showMessage(word('noModule'));
    return;
  }
  DunmoralSeasons().then(start, function () {
    showMessage(word('noStart'));
  });
}());
