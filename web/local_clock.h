#pragma once
// A UTC clock reading seen from a time zone: the page takes a zone's offset
// at an instant from the browser's zone rules, and the date and time from our
// own calendar code through CivilTimeAtOffset (time_scales.h). Here: what the
// page accepts, and the day of the week.

#include <cstdint>

#include "timescale/time_scales.h"
#include "zone/utc_offset.h"

namespace dunmoral::web {

// IsZoneReading: whether the page shows a UTC reading at an offset.
//
// Given:   utc, any reading; offsetSeconds, any int32.
// Returns: true for a UTC reading (secondOfDay 0..86400, 86400 in a leap
//          second) with |dayNumber| < 2^62 and an offset within
//          +-kMaxUtcOffsetSeconds (zone/utc_offset.h); false otherwise.
bool IsZoneReading(const ClockReading& utc, std::int32_t offsetSeconds);

// WeekdayOfDay: 0 Sunday .. 6 Saturday of a day number (day 0 was a
// Monday); the weeks run on unbroken through the change of calendar.
std::int32_t WeekdayOfDay(std::int64_t dayNumber);

}  // namespace dunmoral::web
