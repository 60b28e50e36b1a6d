// What the page accepts of a UTC reading and a zone's offset, and the day of
// the week. The shift itself, across midnight, the change of calendar and a
// leap second, is tested with CivilTimeAtOffset in the time-scale tests.

#include <gtest/gtest.h>

#include "local_clock.h"

namespace dunmoral::web {
namespace {

TEST(IsZoneReading, RefusesWhatNoZoneOrClockHas) {
    EXPECT_FALSE(IsZoneReading({2451545, 0}, 86400));
    EXPECT_FALSE(IsZoneReading({2451545, 0}, -86400));
    EXPECT_FALSE(IsZoneReading({2451545, 86401}, 0));
    EXPECT_FALSE(IsZoneReading({2451545, -1}, 0));
    EXPECT_FALSE(IsZoneReading({INT64_MAX, 0}, 0));
    EXPECT_TRUE(IsZoneReading({2451545, 0}, kMaxUtcOffsetSeconds));
    EXPECT_TRUE(IsZoneReading({2451545, 0}, -kMaxUtcOffsetSeconds));
    EXPECT_FALSE(IsZoneReading({2451545, 0}, kMaxUtcOffsetSeconds + 1));
    EXPECT_FALSE(IsZoneReading({2451545, 0}, -kMaxUtcOffsetSeconds - 1));
}

TEST(WeekdayOfDay, CountsFromSunday) {
    EXPECT_EQ(WeekdayOfDay(2451545), 6);  // 2000-01-01, a Saturday
    EXPECT_EQ(WeekdayOfDay(0), 1);        // JD 0, a Monday
    EXPECT_EQ(WeekdayOfDay(-1), 0);
    EXPECT_EQ(WeekdayOfDay(-7), 1);
    // 14 September 1752, the first Gregorian day, an hour east of 23:30 UTC
    // on 2 September: the weeks run on through the change.
    EXPECT_EQ(WeekdayOfDay(ReadingAtOffset({kFirstGregorianDayNumber - 1, 84600}, 3600).dayNumber),
              4);  // a Thursday
}

}  // namespace
}  // namespace dunmoral::web
