#pragma once
// Time scales: from a TT instant to the reading of a clock in TT, UT1 or UTC.

#include <cstdint>

#include "astro/calendar_instant.h"
#include "timescale/leap_seconds.h"

namespace dunmoral {

enum class TimeScale { TT, UT1, UTC };

// A clock reading truncated to the whole second: the day number of the civil
// day (days start at midnight; dayNumber is the Julian day number of that day)
// and the second within it, 0..86399, or 86400 during a leap second, which
// shows as 23:59:60.
struct ClockReading {
    std::int64_t dayNumber;
    std::int32_t secondOfDay;
};

// A date and time to the second in the calendar in force on its day.
struct CivilTime {
    CalendarDate date;
    std::int32_t hour;    // 0..23
    std::int32_t minute;  // 0..59
    std::int32_t second;  // 0..59, 60 in a leap second
    Calendar calendar;
};

// CivilTimeOf: the date and time of a clock reading.
//
// Given:   reading, as ReadClock gives it (|dayNumber| within 2^62, the domain
//          of CalendarDateOfDay); a secondOfDay outside 0..86400 is clamped.
// Returns: the date in the calendar in force on the day (Julian to
//          1752-09-02, Gregorian from 1752-09-14), hour, minute and second;
//          secondOfDay 86400 gives 23:59:60.
CivilTime CivilTimeOf(const ClockReading& reading);

// ReadingAtOffset: the reading of a clock offsetSeconds ahead of the given
// one, for zones built on the UTC reading (offset = zone - UTC).
//
// Given:   reading as for CivilTimeOf (a secondOfDay outside 0..86400 is
//          clamped); offsetSeconds, any int32.
// Returns: the shifted reading, secondOfDay 0..86399, the day moved as far
//          as the offset takes it (floored, so a negative offset can move it
//          to the day before). A leap second is moved as the second before
//          it (23:59:59); CivilTimeAtOffset shows it as that second plus one.
ClockReading ReadingAtOffset(const ClockReading& reading, std::int32_t offsetSeconds);

// CivilTimeAtOffset: the date and time a clock offsetSeconds ahead of the
// reading shows, for zones built on the UTC reading (offset = zone - UTC).
//
// Given:   reading as for CivilTimeOf; offsetSeconds, any int32.
// Returns: CivilTimeOf of ReadingAtOffset. A leap second keeps its place
//          after the second it follows: with a whole-minute offset 23:59:60
//          UTC shows as hh:mm:60 of the zone (00:59:60 at +01:00); with any
//          other offset it repeats the second before it plus one.
CivilTime CivilTimeAtOffset(const ClockReading& reading, std::int32_t offsetSeconds);

// ReadingOfPosixSeconds: the UTC reading of a POSIX time count.
//
// Given:   posixSeconds, seconds from 1970-01-01 00:00 UTC with no leap
//          seconds counted (time_t); any int64.
// Returns: day number kUnixEpochDayNumber (2440588, astro/
//          proleptic_gregorian.h) + floor(posixSeconds / 86400), and the
//          rest, 0..86399, as the second of the day.
ClockReading ReadingOfPosixSeconds(std::int64_t posixSeconds);

// PosixSecondsOf: the POSIX time count of a UTC reading, the inverse of
// ReadingOfPosixSeconds; a leap second (86400) counts as the first second
// of the next day.
//
// Given:   utc with |dayNumber - kUnixEpochDayNumber| < 2^40 (every reading
//          of a season start) and secondOfDay 0..86400.
std::int64_t PosixSecondsOf(const ClockReading& utc);

// DeltaTSeconds: Delta T = TT - UT1 in seconds at a TT instant.
//
// Given:   jdeTT, a Julian Ephemeris Day in TT; any double.
// Returns: Delta T in seconds from the curve in delta_t_table.h, in the TT
//          year y = 2000 + (jdeTT - 2451545) / 365.25: observed values
//          1955.5..2022.7 (IERS prediction to 2023.7), before them the spline
//          of Morrison, Stephenson, Hohenkerk and Zawilski (2021) from -720,
//          after them a forecast joining the long-term parabola
//          -320 + 32.5 ((y - 1825) / 100)^2 s (Stephenson, Morrison and
//          Hohenkerk 2016) at 2500, and that parabola before -1200 and after
//          2500. Continuous in value and slope where the parabola, the
//          spline, the observations and the forecast meet, but for 2023.7,
//          where the forecast takes the last year's mean rate and so joins in
//          value only; the observations are joined linearly between their
//          dates, and the published spline's rounding leaves steps of 1 ms
//          at some of its knots.
// Domain:  y is clamped to -1000000..1000000 (Delta T at most about 3.3e9 s);
//          a NaN gives NaN.
double DeltaTSeconds(double jdeTT);

// ReadClock: what a clock in the scale shows at the TT instant jdeTT,
// truncated to the second (floor, also before the epoch).
//
// Given:   jdeTT, any double; scale, TT, UT1 or UTC (anything else reads TT).
// Returns: TT: the TT reading. UT1: TT - Delta T (a NaN jdeTT reads as in
//          TT). UTC: TT - 32.184 s - (TAI - UTC) by ActiveLeapSecondTable()
//          from 1972-01-01 to the table's expiry, a leap second reading
//          86400; before 1972 and from the expiry on, UTC is taken as UT1
//          (UTC before 1972 had no whole-second steps, and after the table
//          ends its steps are not known; either way it stays within about a
//          second of UT1).
// Method:  the day number and the fraction of the day are split first, so the
//          seconds of the day are exact and only the offsets round.
ClockReading ReadClock(double jdeTT, TimeScale scale);

// ReadUtcClock: the UTC reading by a given table, as ReadClock(jdeTT, UTC).
ClockReading ReadUtcClock(double jdeTT, const LeapSecondTable& table);

}  // namespace dunmoral
