#include "timescale/time_scales.h"

#include <cmath>

namespace dunmoral {

// Placeholders until the time scales land.
CivilTime CivilTimeOf(const ClockReading& reading) {
    const std::int32_t s = reading.secondOfDay;
    const std::int32_t hour = s >= 86400 ? 23 : s / 3600;
    const std::int32_t minute = s >= 86400 ? 59 : s / 60 % 60;
    const std::int32_t second = s >= 86400 ? 60 : s % 60;
    return {CalendarDateOfDay(reading.dayNumber), hour, minute, second,
            CalendarForDay(reading.dayNumber)};
}

double DeltaTSeconds(double) { return 0.0; }

ClockReading ReadClock(double jdeTT, TimeScale) {
    const JulianDaySplit split = SplitJulianDay(jdeTT);
    return {split.dayNumber, static_cast<std::int32_t>(split.fraction * 86400.0)};
}

}  // namespace dunmoral
