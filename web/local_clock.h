#pragma once
// A UTC clock reading seen from a time zone: the page takes a zone's offset
// at an instant from the browser's zone rules, and the date from our own
// calendar code through CivilTimeOf.

#include <cstdint>

#include "timescale/time_scales.h"

namespace dunmoral::web {

// The largest offset from UTC accepted, in seconds: more than any zone has
// had, local mean time included (the widest are about 15 hours).
inline constexpr std::int32_t kLargestZoneOffsetSeconds = 24 * 3600 - 1;

// ShiftClock: the reading of a clock offsetSeconds east of UTC.
//
// Given:   utc, a UTC reading (secondOfDay 0..86400, 86400 in a leap
//          second) with |dayNumber| < 2^62; offsetSeconds, within
//          +-kLargestZoneOffsetSeconds.
// Returns: false for an offset or reading outside those ranges. Otherwise
//          true, with local the reading on the zone's clock. A leap second is
//          moved as the second before it (23:59:59 UTC); the caller shows it
//          as that reading's second plus one: 60 for a whole-minute offset
//          (00:59:60 at +01:00), as the command shows it.
bool ShiftClock(const ClockReading& utc, std::int32_t offsetSeconds, ClockReading& local);

// WeekdayOfDay: 0 Sunday .. 6 Saturday of a day number (day 0 was a
// Monday); the weeks run on unbroken through the change of calendar.
std::int32_t WeekdayOfDay(std::int64_t dayNumber);

}  // namespace dunmoral::web
