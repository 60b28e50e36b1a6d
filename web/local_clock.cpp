#include "local_clock.h"

namespace dunmoral::web {

bool IsZoneReading(const ClockReading& utc, std::int32_t offsetSeconds) {
    constexpr std::int64_t kDayLimit = std::int64_t{1} << 62;
    if (offsetSeconds < -kMaxUtcOffsetSeconds || offsetSeconds > kMaxUtcOffsetSeconds)
        return false;
    if (utc.secondOfDay < 0 || utc.secondOfDay > 86400) return false;
    return utc.dayNumber > -kDayLimit && utc.dayNumber < kDayLimit;
}

std::int32_t WeekdayOfDay(std::int64_t dayNumber) {
    const std::int64_t fromMonday = dayNumber % 7;  // -6 .. 6
    return static_cast<std::int32_t>((fromMonday + 7 + 1) % 7);
}

}  // namespace dunmoral::web
