// A UTC clock reading seen from a zone: across midnight both ways, across the
// change of calendar, in a leap second, and offsets no zone can have.

#include <gtest/gtest.h>

#include "local_clock.h"

namespace dunmoral::web {
namespace {

struct ShiftCase {
    ClockReading utc;
    std::int32_t offsetSeconds;
    ClockReading local;
};

TEST(ShiftClock, MovesTheReadingByTheOffset) {
    const ShiftCase cases[] = {
        {{2451545, 43200}, 0, {2451545, 43200}},
        {{2451545, 3600}, -17762, {2451544, 72238}},  // back over midnight
        {{2451545, 80000}, 50400, {2451546, 44000}},  // on over midnight
        {{2451545, 0}, -1, {2451544, 86399}},
        {{2451545, 86399}, 1, {2451546, 0}},
        {{2451545, 86400}, 3600, {2451546, 3599}},  // a leap second: as 23:59:59
        {{2451545, 86400}, -3600, {2451545, 82799}},
    };
    for (const ShiftCase& c : cases) {
        ClockReading local{};
        ASSERT_TRUE(ShiftClock(c.utc, c.offsetSeconds, local));
        EXPECT_EQ(local.dayNumber, c.local.dayNumber) << c.offsetSeconds;
        EXPECT_EQ(local.secondOfDay, c.local.secondOfDay) << c.offsetSeconds;
    }
}

TEST(ShiftClock, CrossesTheChangeOfCalendar) {
    // 23:30 UTC on 2 September 1752 is 00:30 on 14 September an hour east.
    ClockReading local{};
    ASSERT_TRUE(ShiftClock({kFirstGregorianDayNumber - 1, 84600}, 3600, local));
    const CivilTime civil = CivilTimeOf(local);
    EXPECT_EQ(civil.calendar, Calendar::Gregorian);
    EXPECT_EQ(civil.date.year, 1752);
    EXPECT_EQ(civil.date.month, 9);
    EXPECT_EQ(civil.date.day, 14);
    EXPECT_EQ(civil.minute, 30);
    EXPECT_EQ(WeekdayOfDay(local.dayNumber), 4);  // a Thursday
}

TEST(ShiftClock, RefusesWhatNoZoneOrClockHas) {
    ClockReading local{};
    EXPECT_FALSE(ShiftClock({2451545, 0}, 86400, local));
    EXPECT_FALSE(ShiftClock({2451545, 0}, -86400, local));
    EXPECT_FALSE(ShiftClock({2451545, 86401}, 0, local));
    EXPECT_FALSE(ShiftClock({2451545, -1}, 0, local));
    EXPECT_FALSE(ShiftClock({INT64_MAX, 0}, 0, local));
    EXPECT_TRUE(ShiftClock({2451545, 0}, kLargestZoneOffsetSeconds, local));
}

TEST(WeekdayOfDay, CountsFromSunday) {
    EXPECT_EQ(WeekdayOfDay(2451545), 6);  // 2000-01-01, a Saturday
    EXPECT_EQ(WeekdayOfDay(0), 1);        // JD 0, a Monday
    EXPECT_EQ(WeekdayOfDay(-1), 0);
    EXPECT_EQ(WeekdayOfDay(-7), 1);
}

}  // namespace
}  // namespace dunmoral::web
