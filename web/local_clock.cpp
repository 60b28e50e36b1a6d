#include "local_clock.h"

namespace dunmoral::web {

bool ShiftClock(const ClockReading& utc, std::int32_t offsetSeconds, ClockReading& local) {
    constexpr std::int64_t kDayLimit = std::int64_t{1} << 62;
    if (offsetSeconds < -kLargestZoneOffsetSeconds || offsetSeconds > kLargestZoneOffsetSeconds)
        return false;
    if (utc.secondOfDay < 0 || utc.secondOfDay > 86400) return false;
    if (utc.dayNumber <= -kDayLimit || utc.dayNumber >= kDayLimit) return false;
    const std::int32_t second = utc.secondOfDay == 86400 ? 86399 : utc.secondOfDay;
    // -86399 .. 172798: at most a day either way.
    const std::int32_t shifted = second + offsetSeconds;
    const std::int32_t dayStep = shifted < 0 ? -1 : (shifted >= 86400 ? 1 : 0);
    local.dayNumber = utc.dayNumber + dayStep;
    local.secondOfDay = shifted - dayStep * 86400;
    return true;
}

std::int32_t WeekdayOfDay(std::int64_t dayNumber) {
    const std::int64_t fromMonday = dayNumber % 7;  // -6 .. 6
    return static_cast<std::int32_t>((fromMonday + 7 + 1) % 7);
}

}  // namespace dunmoral::web
