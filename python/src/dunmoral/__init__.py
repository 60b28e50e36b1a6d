"""When the Sun's yearly events begin: the seasons, the 24 solar terms, the
cross-quarter days and the Earth's perihelion and aphelion, and the calendar
dates fixed by them (Nowruz, Naw-Rúz, Japan's equinox days, the Chinese
solar-term days), from libdunmoral-seasons, offline.

    >>> import dunmoral
    >>> for event in dunmoral.seasons(2026, zone="Europe/Berlin"):
    ...     print(event.name, event.local.isoformat(), f"± {event.uncertainty_s:.1f} s")
    >>> for date in dunmoral.dates(2026, calendar="persian"):
    ...     print(date.name, date.calendar_year, date.date, date.close)

Every function takes a ``zone`` as the command's ``--zone`` does: ``"local"``
(TZ, else /etc/localtime), a name of the system's tz database
(``"Europe/Berlin"``), an offset (``"+05:30"``, ``"-03:00:00"``), or a time
scale, ``"UTC"``, ``"UT1"`` or ``"TT"``.

Instants that a ``datetime`` cannot hold (before 0001-01-01 or after
9999-12-31, proleptic Gregorian) have ``utc`` and ``local`` set to None; for
every event ``jde``, ``utc_reading`` and ``local_reading`` give the instant
and its clock readings, in the calendar in force (Julian up to 1752-09-02).
Likewise a calendar date's ``date``, ``other_date``, ``instant_utc`` and
``boundary_utc`` are None where ``datetime`` cannot hold them, and its
``iso_date``, ``other_iso_date``, ``instant_jde`` and ``boundary_jde``
always give them (ISO 8601 with astronomical years: "-0001-03-22" is a day
of 2 BC, proleptic Gregorian).
"""

from __future__ import annotations

import datetime as _datetime
import math as _math
import os as _os
import typing as _typing
import zoneinfo as _zoneinfo

from . import _dunmoral

__all__ = ["Event", "Reading", "CalendarDate", "seasons", "events", "next_event", "dates",
           "LANGUAGES", "CALENDARS"]
__version__ = _dunmoral.library_version()

#: The languages of the names, as ``language=`` takes them.
LANGUAGES = ("en", "pinyin", "zh-Hans", "zh-Hant", "ja", "vi")

#: The calendars of ``dates``, as ``calendar=`` takes them (and "all").
CALENDARS = ("persian", "bahai", "japan", "china")

_MODELS = {"mean": 0, "true": 1}
_EPOCH = _datetime.datetime(1970, 1, 1, tzinfo=_datetime.timezone.utc)
_INT32 = (-(2**31), 2**31 - 1)


class Reading(_typing.NamedTuple):
    """A clock's reading of an instant, to the second (truncated), in the
    calendar in force on the day: Julian up to 1752-09-02, Gregorian from
    1752-09-14. ``year`` is historical: 1 is AD 1, -1 is 1 BC."""

    year: int
    month: int
    day: int
    hour: int
    minute: int
    second: int  # 60 in a leap second
    offset: int  # seconds east of UTC; 0 for TT, UT1 and UTC
    abbreviation: str  # "CET", "+05:30", "UTC", "TT"
    calendar: str  # "julian" or "gregorian"


class CalendarDate(_typing.NamedTuple):
    """A date that a calendar's rule takes from an instant of the Sun's year,
    with how far that instant lies from the boundary that would change it
    and how far it may be off.

    ``calendar`` is "persian" (Nowruz: the UTC+03:30 day of the March
    equinox if it comes before noon there, else the next), "bahai"
    (Naw-Rúz: the day, sunset to sunset at Tehran, holding the March
    equinox), "japan" (Vernal and Autumnal Equinox Day: the equinoxes'
    UTC+09:00 dates) or "china" (each solar term's UTC+08:00 date).
    ``close`` is True when ``margin_s`` is below ``uncertainty_s``: the
    date is too close to call, and the model leans to ``date`` over
    ``other_date``.
    """

    calendar: str
    id: str  # "nowruz", "naw-ruz", "vernal-equinox-day", ..., a solar term's id
    name: str  # English
    native_name: str  # in the calendar's language
    year: int  # the Gregorian year asked
    date: _datetime.date | None  # None where datetime.date cannot hold it (years before 1)
    iso_date: str  # the same as ISO 8601, astronomical years: "2026-03-21", "-0001-03-22"
    calendar_year: int | None  # Solar Hijri or Bahá'í year; None for japan and china
    year_length_days: int | None  # persian: 365 or 366; None where not known
    instant_utc: _datetime.datetime | None  # the instant, UTC, to the second (truncated)
    instant_jde: float  # the instant, Julian Ephemeris Day in TT
    boundary_utc: _datetime.datetime | None  # the boundary nearest the instant, UTC
    boundary_jde: float
    margin_s: float  # |instant - boundary|, seconds
    uncertainty_s: float  # how far the instant may be off in UTC, seconds
    close: bool  # margin_s < uncertainty_s
    other_date: _datetime.date | None  # the date across that boundary
    other_iso_date: str


class Event:
    """One of the Sun's yearly events.

    Attributes: ``id`` ("march-equinox", "lichun", "perihelion"), ``name``,
    ``year`` (the event year: after the December solstice of the year before,
    up to and including its own), ``utc`` (an aware datetime in UTC, or None),
    ``local`` (an aware datetime in the zone through zoneinfo, or None; for
    the zones "TT" and "UT1" a naive datetime of that clock), ``jde`` (the
    instant, a Julian Ephemeris Day in TT), ``delta_t`` (TT - UT1 in seconds,
    or None where it is not given), ``longitude`` (the Sun's apparent
    longitude, degrees), ``distance_au`` (the geometric Earth-Sun distance in
    au, or None in the mean model), ``utc_reading`` and ``local_reading``
    (Reading; utc_reading is None where Delta T is not given),
    ``uncertainty_s`` (how far the instant may be off, in seconds, on the
    clock asked: TT's for the zone "TT", UT1's for "UT1", UTC's for every
    other zone; the true model's error against DE431, plus twice Delta T's
    standard error but in TT; minutes for the apsides; None in the mean
    model, whose instants are no estimate of the true ones).
    """

    __slots__ = ("id", "name", "year", "utc", "local", "jde", "delta_t", "longitude",
                 "distance_au", "utc_reading", "local_reading", "uncertainty_s")

    def __init__(self, **fields: object) -> None:
        for key in self.__slots__:
            object.__setattr__(self, key, fields[key])

    def __setattr__(self, key: str, value: object) -> None:
        raise AttributeError("Event is read-only")

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Event):
            return NotImplemented
        return all(getattr(self, k) == getattr(other, k) for k in self.__slots__)

    def __hash__(self) -> int:
        return hash((self.id, self.jde))

    def __repr__(self) -> str:
        when = self.local.isoformat() if self.local is not None else f"JDE {self.jde!r}"
        return f"Event(id={self.id!r}, year={self.year}, {when})"


def _reading(fields: tuple | None) -> Reading | None:
    if fields is None:
        return None
    year, month, day, hour, minute, second, offset, abbreviation, calendar = fields[:9]
    return Reading(year, month, day, hour, minute, second, offset, abbreviation,
                   "julian" if calendar == 0 else "gregorian")


def _local_zone_key() -> str | None:
    """The tz database's name of the local zone, if TZ or /etc/localtime tell it."""
    tz = _os.environ.get("TZ")
    if tz:
        key = tz[1:] if tz.startswith(":") else tz
    else:
        try:
            key = _os.path.realpath("/etc/localtime").split("/zoneinfo/", 1)[1]
        except (IndexError, OSError):
            return None
    try:
        _zoneinfo.ZoneInfo(key)
    except (ValueError, _zoneinfo.ZoneInfoNotFoundError, OSError):
        return None
    return key


def _tzinfo(zone: str, local: Reading) -> _datetime.tzinfo | None:
    if zone in ("TT", "UT1"):
        return None
    if zone == "UTC":
        return _datetime.timezone.utc
    if zone[:1] in ("+", "-"):
        return _datetime.timezone(_datetime.timedelta(seconds=local.offset), zone)
    key = _local_zone_key() if zone == "local" else zone
    if key is None:
        return _datetime.timezone(_datetime.timedelta(seconds=local.offset), local.abbreviation)
    return _zoneinfo.ZoneInfo(key)


def _event(record: tuple, zone: str) -> Event:
    (_, event_id, name, year, jde, delta_t, longitude, distance_au, posix, utc_fields,
     local_fields, uncertainty_s) = record
    utc_reading, local_reading = _reading(utc_fields), _reading(local_fields)
    utc = local = None
    try:
        if posix is not None:
            utc = _EPOCH + _datetime.timedelta(seconds=posix)
        tzinfo = _tzinfo(zone, local_reading)
        if tzinfo is None:
            # The clock of TT or UT1 itself: its day number and second.
            day_number, second_of_day = local_fields[9], min(local_fields[10], 86399)
            local = _datetime.datetime(1970, 1, 1) + _datetime.timedelta(
                days=day_number - 2440588, seconds=second_of_day)
        elif utc is not None:
            local = utc.astimezone(tzinfo)
    except (OverflowError, ValueError):
        utc = local = None
    return Event(id=event_id, name=name, year=year, utc=utc, local=local, jde=jde,
                 delta_t=delta_t, longitude=longitude,
                 distance_au=None if _math.isnan(distance_au) else distance_au,
                 utc_reading=utc_reading, local_reading=local_reading,
                 uncertainty_s=uncertainty_s)


def _iso_date(year: int, month: int, day: int) -> str:
    sign = "-" if year < 0 else ""
    return f"{sign}{abs(year):04}-{month:02}-{day:02}"


def _date(year: int, month: int, day: int) -> _datetime.date | None:
    try:
        return _datetime.date(year, month, day)
    except ValueError:
        return None


def _utc(day_number: int, second_of_day: int) -> _datetime.datetime | None:
    """A UTC reading as an aware datetime; a leap second as the next second,
    as POSIX counts it."""
    try:
        return _EPOCH + _datetime.timedelta(days=day_number - 2440588, seconds=second_of_day)
    except OverflowError:
        return None


def _calendar_date(fields: tuple) -> CalendarDate:
    (calendar, date_id, name, native_name, year, date_year, date_month, date_day,
     calendar_year, year_length_days, instant_jde, instant_day, instant_second, boundary_jde,
     boundary_day, boundary_second, margin_s, uncertainty_s, close, other_year, other_month,
     other_day) = fields
    return CalendarDate(
        calendar=calendar, id=date_id, name=name, native_name=native_name, year=year,
        date=_date(date_year, date_month, date_day),
        iso_date=_iso_date(date_year, date_month, date_day),
        calendar_year=calendar_year if calendar in ("persian", "bahai") else None,
        year_length_days=year_length_days or None,
        instant_utc=_utc(instant_day, instant_second), instant_jde=instant_jde,
        boundary_utc=_utc(boundary_day, boundary_second), boundary_jde=boundary_jde,
        margin_s=margin_s, uncertainty_s=uncertainty_s, close=bool(close),
        other_date=_date(other_year, other_month, other_day),
        other_iso_date=_iso_date(other_year, other_month, other_day))


def _check_year(year: object) -> int:
    if isinstance(year, bool) or not isinstance(year, int):
        raise TypeError(f"year must be an int, not {type(year).__name__}")
    if not _INT32[0] <= year <= _INT32[1]:
        raise ValueError("year outside the years the model answers for in this scale")
    return year


def _check_zone(zone: object) -> str:
    if not isinstance(zone, str):
        raise TypeError(f"zone must be a str, not {type(zone).__name__}")
    return zone


def _kinds_text(kinds: object) -> str:
    if isinstance(kinds, str):
        kinds = (kinds,)
    try:
        words = list(kinds)  # type: ignore[call-overload]
    except TypeError:
        raise TypeError("kinds must be a sequence of str") from None
    if not all(isinstance(word, str) for word in words):
        raise TypeError("kinds must be a sequence of str")
    return ",".join(words)


def _calendars_text(calendar: object) -> str:
    if isinstance(calendar, str):
        return calendar
    try:
        words = list(calendar)  # type: ignore[call-overload]
    except TypeError:
        raise TypeError("calendar must be a str or a sequence of str") from None
    if not all(isinstance(word, str) for word in words):
        raise TypeError("calendar must be a str or a sequence of str")
    return ",".join(words)


def _language_index(language: object) -> int:
    try:
        return LANGUAGES.index(language)  # type: ignore[arg-type]
    except ValueError:
        raise ValueError(f"language must be one of {', '.join(LANGUAGES)}") from None


def seasons(year: int, *, model: str = "true", zone: str = "local",
            language: str = "en") -> list[Event]:
    """The four season starts of a year, March equinox first.

    model is "true" (the Sun's apparent longitude, to the second, for the
    years -4000..5350) or "mean" (Meeus's mean instants, any int32 year in
    zone "TT", else the true model's years). Raises ValueError with the
    library's message for a year, model or zone it does not take.
    """
    if model not in _MODELS:
        raise ValueError("model is neither mean nor true")
    records = _dunmoral.year_events(_check_year(year), "seasons", _MODELS[model],
                                    _check_zone(zone), _language_index(language))
    return [_event(record, zone) for record in records]


def events(year: int, *, kinds: _typing.Iterable[str] = ("seasons",), zone: str = "local",
           language: str = "en") -> list[Event]:
    """The events of a year in time order, in the true model.

    kinds takes the command's --events words: "seasons", "terms",
    "cross-quarter", "apsides", "all". A season that is also a term is one
    event.
    """
    records = _dunmoral.year_events(_check_year(year), _kinds_text(kinds), 1, _check_zone(zone),
                                    _language_index(language))
    return [_event(record, zone) for record in records]


def next_event(after: _datetime.datetime | None = None, *,
               kinds: _typing.Iterable[str] = ("seasons",), zone: str = "local",
               language: str = "en") -> Event:
    """The first event of the kinds whose UTC second is later than after (an
    aware datetime; now if None), in the true model."""
    if after is None:
        after = _datetime.datetime.now(_datetime.timezone.utc)
    if not isinstance(after, _datetime.datetime):
        raise TypeError(f"after must be a datetime, not {type(after).__name__}")
    if after.utcoffset() is None:
        raise ValueError("after must be an aware datetime (with tzinfo)")
    since = after - _EPOCH
    seconds = since.days * 86400 + since.seconds  # floored: microseconds are dropped
    record = _dunmoral.next_event(seconds, _kinds_text(kinds), _check_zone(zone),
                                  _language_index(language))
    return _event(record, zone)


def dates(year: int, *, calendar: str | _typing.Iterable[str] = "all") -> list[CalendarDate]:
    """The calendar dates of a Gregorian year, by calendar (persian, bahai,
    japan, china) and then in time order, from the true model's instants.

    calendar is "all", one of CALENDARS, a comma-separated list of them or a
    sequence of them, as the command's --calendar takes them. year is within
    the true model's years (-4000..5350). Raises ValueError with the
    library's message for a year or calendar it does not take, TypeError for
    a year that is not an int or a calendar that is not str.
    """
    return [_calendar_date(fields)
            for fields in _dunmoral.calendar_dates(_check_year(year), _calendars_text(calendar))]
