// The season page. Every instant and date comes from the C++ in
// dunmoral-seasons.js (ComputeSeasonInstant and CivilTimeOf); this script only
// asks the browser for the zone's offset at each instant, then formats and
// draws.
'use strict';

(function () {
  const EVENTS = [
    { id: 'march-equinox', name: 'March equinox', short: 'Mar' },
    { id: 'june-solstice', name: 'June solstice', short: 'Jun' },
    { id: 'september-equinox', name: 'September equinox', short: 'Sep' },
    { id: 'december-solstice', name: 'December solstice', short: 'Dec' },
  ];
  // The season each event begins, north and south.
  const SEASONS = {
    north: ['spring', 'summer', 'autumn', 'winter'],
    south: ['autumn', 'winter', 'spring', 'summer'],
  };
  const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
    'August', 'September', 'October', 'November', 'December'];
  const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday',
    'Saturday'];

  const $ = (id) => document.getElementById(id);
  const form = $('choices');
  const yearInput = form.elements.year;
  const message = $('message');
  const zoneName = browserZone();

  let seasons = null;   // the WebAssembly module
  let shownYear = null; // the year on show, once one is
  let next = null;      // the next season start, for the countdown

  function browserZone() {
    try {
      return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
    } catch (e) {
      return 'UTC';
    }
  }

  function capital(word) {
    return word.charAt(0).toUpperCase() + word.slice(1);
  }

  function pad(n, width) {
    return String(Math.abs(n)).padStart(width || 2, '0');
  }

  // Historical years in words: -1 is 1 BC (the C++ gives no year zero).
  function yearInWords(year) {
    return year < 0 ? -year + ' BC' : String(year);
  }

  // An astronomical year number (0 is 1 BC) as people say it.
  function astronomicalYearInWords(year) {
    return year <= 0 ? (1 - year) + ' BC' : String(year);
  }

  // The zone's offset east of UTC, in seconds, at a Unix time, by the
  // browser's own zone rules: null where the browser cannot say.
  const offsetFormat = (function () {
    try {
      return new Intl.DateTimeFormat('en-US', { timeZone: zoneName, timeZoneName: 'longOffset' });
    } catch (e) {
      return null;
    }
  }());

  function zoneOffsetSeconds(unixSeconds) {
    if (!offsetFormat) return null;
    const date = new Date(unixSeconds * 1000);
    if (Number.isNaN(date.getTime())) return null;
    try {
      const part = offsetFormat.formatToParts(date).find((p) => p.type === 'timeZoneName');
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

  // ±HH:MM, or ±HH:MM:SS where the offset has seconds (local mean time).
  function offsetText(seconds, minus) {
    const sign = seconds < 0 ? (minus || '-') : '+';
    const a = Math.abs(seconds);
    const text = sign + pad(Math.floor(a / 3600)) + ':' + pad(Math.floor(a / 60) % 60);
    return a % 60 ? text + ':' + pad(a % 60) : text;
  }

  // The instant as ISO 8601 for the datetime attribute: proleptic Gregorian,
  // from the browser's own Date. An offset with seconds has no ISO form; the
  // minute nearest it is used, with the local time moved to match, so that
  // the attribute still names the same instant.
  function isoDateTime(instant, offsetSeconds) {
    const offset = offsetSeconds % 60 ? Math.round(offsetSeconds / 60) * 60 : offsetSeconds;
    const leap = instant.leapSecond;
    const unix = instant.unixSeconds - (leap ? 1 : 0) + offset;
    let text = new Date(unix * 1000).toISOString().replace(/\.\d{3}Z$/, '');
    if (leap) text = text.replace(/59$/, '60');
    return text + offsetText(offset);
  }

  function seasonStarts(year, model) {
    const starts = [];
    for (let event = 0; event < 4; event += 1) {
      const instant = seasons.seasonAtUtc(year, event, model === 'true' ? 1 : 0);
      if (!instant.ok) return null;
      let offset = zoneOffsetSeconds(instant.unixSeconds);
      const inUtc = offset === null;
      if (inUtc) offset = 0;
      const civil = seasons.civilTimeAt(instant.dayNumber, instant.secondOfDay, offset);
      if (!civil.ok) return null;
      starts.push({ event, instant, offset, inUtc, civil });
    }
    return starts;
  }

  function civilText(civil) {
    return WEEKDAYS[civil.weekday] + ' ' + civil.day + ' ' + MONTHS[civil.month - 1] + ' ' +
      yearInWords(civil.year);
  }

  function clockText(civil) {
    return pad(civil.hour) + ':' + pad(civil.minute) + ':' + pad(civil.second);
  }

  function zoneText(start) {
    return start.inUtc ? 'UTC' : 'UTC' + offsetText(start.offset, '\u2212');
  }

  // The four of the year shown carry data-event; the next one elsewhere on
  // the page carries data-next-event, so that the four stay the only ones.
  function timeElement(start, attribute) {
    const time = document.createElement('time');
    time.setAttribute(attribute || 'data-event', EVENTS[start.event].id);
    time.setAttribute('datetime', isoDateTime(start.instant, start.inUtc ? 0 : start.offset));
    const calendar = start.civil.julian ? ' (Julian calendar)' : '';
    time.textContent = civilText(start.civil) + calendar + ', ' + clockText(start.civil) +
      ' ' + zoneText(start);
    return time;
  }

  function hemisphere() {
    return form.elements.hemisphere.value === 'south' ? 'south' : 'north';
  }

  function model() {
    return form.elements.model.value === 'mean' ? 'mean' : 'true';
  }

  function modelName(m) {
    return m === 'true' ? 'true model' : 'mean model';
  }

  // Days, hours and minutes of a length in days.
  function lengthText(days) {
    const minutes = Math.round(days * 1440);
    const d = Math.floor(minutes / 1440);
    const h = Math.floor(minutes / 60) % 24;
    const m = minutes % 60;
    return d + ' days ' + h + ' hours ' + m + ' minutes';
  }

  function showYear(year) {
    const m = model();
    const starts = seasonStarts(year, m);
    if (!starts) {
      showMessage('The year ' + year + ' is outside the years this page can show (' +
        astronomicalYearInWords(seasons.trueModelFirstYear()) + ' to ' +
        astronomicalYearInWords(seasons.trueModelLastYear()) + ').');
      return false;
    }
    clearMessage();
    shownYear = year;
    const names = SEASONS[hemisphere()];
    $('year-heading').textContent = 'The seasons of ' + astronomicalYearInWords(year) +
      ' (' + modelName(m) + ', ' + (hemisphere() === 'south' ? 'southern' : 'northern') +
      ' hemisphere)';

    const anyUtc = starts.some((s) => s.inUtc);
    const anyJulian = starts.some((s) => s.civil.julian);
    let note = anyUtc
      ? 'Shown in UTC: this browser\u2019s zone rules cannot place this year in ' + zoneName + '.'
      : 'Times in your time zone, ' + zoneName + ', by your browser\u2019s zone rules.';
    if (anyJulian) note += ' Dates are in the Julian calendar, used until 2 September 1752.';
    $('zone-note').textContent = note;

    const list = $('starts');
    list.replaceChildren();
    for (const start of starts) {
      const item = document.createElement('li');
      const heading = document.createElement('h3');
      heading.textContent = capital(names[start.event]) + ' begins';
      const event = document.createElement('p');
      event.className = 'event';
      event.textContent = EVENTS[start.event].name;
      const when = document.createElement('p');
      when.appendChild(timeElement(start));
      item.append(heading, event, when);
      list.appendChild(item);
    }
    drawWheel(year, m, starts, names);
    return true;
  }

  // The year as a wheel: the March equinox at the top, time running
  // clockwise, one arc per season in proportion to its length.
  function drawWheel(year, m, starts, names) {
    const svg = $('wheel');
    const ns = 'http://www.w3.org/2000/svg';
    for (const old of svg.querySelectorAll('.drawn')) old.remove();
    const following = seasons.seasonAtUtc(year + 1, 0, m === 'true' ? 1 : 0);
    const jdes = starts.map((s) => s.instant.jde);
    const end = following.ok ? following.jde : null;
    // Past the last year shown, the wheel takes the length of the year before.
    const before = seasons.seasonAtUtc(year - 1, 0, m === 'true' ? 1 : 0);
    const total = end !== null ? end - jdes[0] : jdes[0] - before.jde;
    const cx = 180, cy = 180, r = 120;
    const angle = (jde) => ((jde - jdes[0]) / total) * 2 * Math.PI;
    const point = (a, radius) => [cx + radius * Math.sin(a), cy - radius * Math.cos(a)];
    const add = (name, attributes, text) => {
      const node = document.createElementNS(ns, name);
      node.setAttribute('class', 'drawn ' + (attributes.class || ''));
      for (const key of Object.keys(attributes)) {
        if (key !== 'class') node.setAttribute(key, attributes[key]);
      }
      if (text) node.textContent = text;
      svg.appendChild(node);
      return node;
    };

    const lengths = $('lengths');
    lengths.replaceChildren();
    const described = [];
    for (let k = 0; k < 4; k += 1) {
      const from = jdes[k];
      const to = k < 3 ? jdes[k + 1] : end;
      const a0 = angle(from);
      const a1 = to !== null ? angle(to) : 2 * Math.PI;
      const [x0, y0] = point(a0, r);
      const [x1, y1] = point(a1, r);
      const large = a1 - a0 > Math.PI ? 1 : 0;
      add('path', {
        class: 'arc season-' + names[k] + (to === null ? ' unknown' : ''),
        d: `M ${x0.toFixed(2)} ${y0.toFixed(2)} A ${r} ${r} 0 ${large} 1 ${x1.toFixed(2)} ${y1.toFixed(2)}`,
      });
      const mid = (a0 + a1) / 2;
      const [lx, ly] = point(mid, r - 42);
      add('text', { class: 'season-label', x: lx.toFixed(1), y: ly.toFixed(1) }, capital(names[k]));
      const length = to !== null ? lengthText(to - from) : null;
      if (length) {
        const [dx, dy] = point(mid, r - 42);
        add('text', { class: 'length-label', x: dx.toFixed(1), y: (dy + 15).toFixed(1) },
          (to - from).toFixed(2) + ' d');
      }
      const item = document.createElement('li');
      item.textContent = capital(names[k]) + ': ' +
        (length || 'not known: the next March equinox is beyond the years shown');
      lengths.appendChild(item);
      described.push(capital(names[k]) + ' ' + (length || 'length not known'));
    }
    for (let k = 0; k < 4; k += 1) {
      const a = angle(jdes[k]);
      const [px, py] = point(a, r);
      add('circle', { class: 'event-point', cx: px.toFixed(2), cy: py.toFixed(2), r: 6 });
      const [tx, ty] = point(a, r + 20);
      const side = Math.sin(a);
      const anchor = side > 0.4 ? 'start' : (side < -0.4 ? 'end' : 'middle');
      const lift = Math.cos(a) > 0.4 ? -2 : (Math.cos(a) < -0.4 ? 10 : 4);
      add('text', { class: 'event-label', x: tx.toFixed(1), y: (ty + lift).toFixed(1),
        'text-anchor': anchor }, EVENTS[k].short + ' ' + starts[k].civil.day);
    }
    add('text', { class: 'wheel-year', x: cx, y: cy + 8 }, astronomicalYearInWords(year));
    $('wheel-desc').textContent = 'The year ' + astronomicalYearInWords(year) +
      ' as a wheel, starting at the March equinox: ' + described.join('; ') + '.';
  }

  // The clock, in whole POSIX seconds: the countdown and the search for the
  // next start read the same second, so that a start found later than now is
  // still at least a second away when the countdown counts to it.
  function nowSeconds() {
    return Math.floor(Date.now() / 1000);
  }

  // The next season start after the second `now`, in the chosen model.
  function findNext(now) {
    const m = model();
    const thisYear = new Date(now * 1000).getUTCFullYear();
    for (let year = thisYear - 1; year <= thisYear + 1; year += 1) {
      const starts = seasonStarts(year, m);
      if (!starts) continue;
      for (const start of starts) {
        if (start.instant.unixSeconds > now) return start;
      }
    }
    return null;
  }

  // Shows the next start after `now` and the time to it. It never calls
  // tick(): the next tick finds the start shown.
  function showNext(now) {
    next = findNext(now);
    const nextText = $('next');
    nextText.replaceChildren();
    if (!next) {
      nextText.textContent = 'The next season start is beyond the years this page can show.';
      $('countdown').textContent = '';
      return;
    }
    const names = SEASONS[hemisphere()];
    nextText.append(capital(names[next.event]) + ' begins with the ' +
      EVENTS[next.event].name + ' on ', timeElement(next, 'data-next-event'), ' (' + modelName(model()) + ').');
    showCountdown(next.instant.unixSeconds - now);
  }

  function showCountdown(secondsLeft) {
    let left = secondsLeft;
    const days = Math.floor(left / 86400);
    left -= days * 86400;
    const hours = Math.floor(left / 3600);
    const minutes = Math.floor(left / 60) % 60;
    const seconds = left % 60;
    const plural = (n, word) => n + ' ' + word + (n === 1 ? '' : 's');
    $('countdown').textContent = 'In ' + plural(days, 'day') + ', ' + plural(hours, 'hour') +
      ', ' + plural(minutes, 'minute') + ' and ' + plural(seconds, 'second') + '.';
  }

  // Once a second: the countdown, or, once the start shown has come, the next one.
  function tick() {
    if (!next) return;
    const now = nowSeconds();
    if (next.instant.unixSeconds <= now) showNext(now);
    else showCountdown(next.instant.unixSeconds - now);
  }

  function showMessage(text) {
    message.textContent = text;
    message.classList.add('shown');
  }

  function clearMessage() {
    message.textContent = '';
    message.classList.remove('shown');
  }

  // The year typed: a whole number, or a message saying what is wrong.
  function readYear() {
    const raw = yearInput.value.trim();
    if (!/^[+-]?\d+$/.test(raw)) {
      showMessage('Please give the year as a whole number, for example ' +
        new Date().getFullYear() + '.');
      return null;
    }
    const year = Number(raw);
    const first = seasons.trueModelFirstYear();
    const last = seasons.trueModelLastYear();
    if (year < first || year > last) {
      showMessage('The year ' + raw + ' is outside the years this page can show: ' + first +
        ' (' + astronomicalYearInWords(first) + ') to ' + last + '.');
      return null;
    }
    return year;
  }

  function onSubmit(event) {
    event.preventDefault();
    if (!seasons) return;
    const year = readYear();
    if (year === null) {
      yearInput.setAttribute('aria-invalid', 'true');
      yearInput.focus();
      return;
    }
    yearInput.removeAttribute('aria-invalid');
    showYear(year);
  }

  function onChoice() {
    if (!seasons) return;
    if (shownYear !== null) showYear(shownYear);
    showNext(nowSeconds());
  }

  function start(module) {
    seasons = module;
    const first = seasons.trueModelFirstYear();
    const last = seasons.trueModelLastYear();
    yearInput.min = String(first);
    yearInput.max = String(last);
    for (const node of document.querySelectorAll('.first-year')) {
      node.textContent = astronomicalYearInWords(first);
    }
    for (const node of document.querySelectorAll('.last-year')) {
      node.textContent = astronomicalYearInWords(last);
    }
    const thisYear = new Date().getFullYear();
    yearInput.value = String(thisYear);
    form.addEventListener('submit', onSubmit);
    for (const radio of form.querySelectorAll('input[type=radio]')) {
      radio.addEventListener('change', onChoice);
    }
    showYear(thisYear);
    showNext(nowSeconds());
    setInterval(tick, 1000);
    document.body.dataset.ready = 'true';
  }

  if (typeof DunmoralSeasons !== 'function') {
    showMessage('The season computation did not load: dunmoral-seasons.js is missing.');
    return;
  }
  DunmoralSeasons().then(start, function () {
    showMessage('The season computation could not start in this browser.');
  });
}());
