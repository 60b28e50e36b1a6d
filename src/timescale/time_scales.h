#pragma once
// Time scales: from a TT instant to the reading of a clock in TT, UT1 or UTC.

#include <cstdint>

#include "astro/calendar_instant.h"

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
CivilTime CivilTimeOf(const ClockReading& reading);

// DeltaTSeconds: TT - UT1 in seconds at a TT instant.
double DeltaTSeconds(double jdeTT);

// ReadClock: what a clock in the scale shows at the TT instant jdeTT,
// truncated to the second. UTC follows the leap-second table from 1972 to the
// table's end and is UT1 outside it.
ClockReading ReadClock(double jdeTT, TimeScale scale);

}  // namespace dunmoral
