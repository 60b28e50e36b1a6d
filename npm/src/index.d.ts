/** A zone: 'local', a name of the tz database ('Europe/Berlin'), an offset ('+05:30', '-03:00:00'), or 'UTC', 'UT1', 'TT'. */
export type Zone = string;

/** The command's --events words. */
export type Kind = 'seasons' | 'terms' | 'cross-quarter' | 'apsides' | 'all';

/** The languages of the names. */
export type Language = 'en' | 'pinyin' | 'zh-Hans' | 'zh-Hant' | 'ja' | 'vi';

/** The date and time in the zone, to the second (truncated), Julian up to 1752-09-02 and Gregorian from 1752-09-14. */
export interface LocalReading {
  /** Historical: 1 is AD 1, -1 is 1 BC. */
  year: number;
  month: number;
  day: number;
  hour: number;
  minute: number;
  /** 60 in a leap second. */
  second: number;
  /** Seconds east of UTC; 0 for 'UTC', 'UT1' and 'TT'. */
  offset: number;
  calendar: 'julian' | 'gregorian';
}

export interface Event {
  /** 'march-equinox', 'lichun', 'perihelion', ... */
  id: string;
  name: string;
  /** The event year: after the December solstice of the year before, up to and including its own. */
  year: number;
  /** The instant; null where Delta T is not given (the mean model far from today). */
  utc: Date | null;
  /** The instant, Julian Ephemeris Day in TT. */
  jde: number;
  /** TT - UT1 in seconds; null where it is not given. */
  deltaT: number | null;
  /** The Sun's apparent longitude, degrees. */
  longitude: number;
  /** The geometric Earth-Sun distance in au; null outside the true model's years. */
  distanceAu: number | null;
  /**
   * How far the instant may be off, in seconds, on the clock asked: TT's for 'TT', UT1's for 'UT1',
   * UTC's for every other zone (the true model's error against DE431, plus twice Delta T's standard
   * error but in TT; minutes for the apsides); null in the mean model.
   */
  uncertaintyS: number | null;
  local: LocalReading;
}

/** The calendars of `dates`. */
export type Calendar = 'persian' | 'bahai' | 'japan' | 'china';

/** A date a calendar's rule takes from an instant of the Sun's year, with its margin and uncertainty. */
export interface CalendarDate {
  calendar: Calendar;
  /** 'nowruz', 'naw-ruz', 'vernal-equinox-day', 'autumnal-equinox-day', or a solar term's id. */
  id: string;
  /** English. */
  name: string;
  /** In the calendar's language. */
  nativeName: string;
  /** The Gregorian year asked. */
  year: number;
  /** ISO 8601, proleptic Gregorian, astronomical years: '2026-03-21', '-0001-03-22'. */
  date: string;
  /** Solar Hijri or Baha'i year; null for 'japan' and 'china'. */
  calendarYear: number | null;
  /** persian: 365 or 366; null where not known. */
  yearLengthDays: number | null;
  /** The instant, to the second (truncated). */
  instantUtc: Date;
  /** The instant, Julian Ephemeris Day in TT. */
  instantJde: number;
  /** The boundary nearest the instant that would change the date. */
  boundaryUtc: Date;
  boundaryJde: number;
  /** |instant - boundary|, seconds. */
  marginS: number;
  /** How far the instant may be off in UTC, seconds. */
  uncertaintyS: number;
  /** marginS < uncertaintyS: too close to call; the model leans to `date` over `otherDate`. */
  close: boolean;
  /** The date across that boundary. */
  otherDate: string;
}

export interface DateOptions {
  /** 'all' (the default), a calendar, a comma-separated list of them, or an array of them. */
  calendar?: 'all' | Calendar | string | readonly Calendar[] | Iterable<Calendar>;
}

export interface SeasonOptions {
  /** 'true' (the default) or 'mean'. */
  model?: 'true' | 'mean';
  zone?: Zone;
  language?: Language;
}

export interface EventOptions {
  kinds?: readonly Kind[] | Iterable<Kind> | Kind;
  zone?: Zone;
  language?: Language;
}

export interface NextEventOptions extends EventOptions {
  /** The instant after which to look; now if left out. */
  after?: Date;
}

/** The four season starts of a year, March equinox first. Throws RangeError or TypeError with the library's message. */
export function seasons(year: number, options?: SeasonOptions): Event[];

/** The events of a year in time order, in the true model. */
export function events(year: number, options?: EventOptions): Event[];

/** The first event of the kinds whose UTC second is later than `after`. */
export function nextEvent(options?: NextEventOptions): Event;

/** The calendar dates of a Gregorian year of the true model's years, by calendar and then in time order. */
export function dates(year: number, options?: DateOptions): CalendarDate[];

/** The calendars `dates` takes, beside 'all'. */
export const calendars: readonly Calendar[];

/** The library's version. */
export const version: string;
