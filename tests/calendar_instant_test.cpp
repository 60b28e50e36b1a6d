#include "astro/calendar_instant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dunmoral {

bool operator==(const CalendarInstant& a, const CalendarInstant& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute;
}

void PrintTo(const CalendarInstant& i, std::ostream* os) {
    *os << i.year << '-' << i.month << '-' << i.day << ' ' << i.hour << ':' << i.minute;
}

namespace {

using std::int32_t;
using std::int64_t;

struct InstantCase {
    double jd;
    CalendarInstant expected;
};

TEST(JdeToCalendarInstant, ConvertsKnownInstants) {
    const InstantCase cases[] = {
        {2451544.5, {2000, 1, 1, 0, 0}},
        {2451545.0, {2000, 1, 1, 12, 0}},
        {2451623.80984, {2000, 3, 20, 7, 26}},  // H = 7.43615999...
        {0.0, {-4713, 1, 1, 12, 0}},            // astronomical -4712
        {2361221.0, {1752, 9, 2, 12, 0}},       // last Julian day
        {2361221.5 - 0x1p-30, {1752, 9, 2, 23, 59}},
        {2361221.5, {1752, 9, 14, 0, 0}},  // first Gregorian day
        {2361222.0, {1752, 9, 14, 12, 0}},
        {1721423.5, {1, 1, 1, 0, 0}},            // 1 January 1 (Julian)
        {1721423.5 - 1.0, {-1, 12, 31, 0, 0}},   // the day before: astronomical 0
        {-68607.5, {-4901, 3, 1, 0, 0}},         // first day of the published range
        {-68608.5, {-4901, 2, 29, 0, 0}},        // astronomical -4900 is a leap year
        {-0.5 - 0x1p-53, {-4714, 12, 31, 23, 59}},  // t just below 0
    };
    for (const InstantCase& c : cases) {
        SCOPED_TRACE(c.jd);
        EXPECT_EQ(JdeToCalendarInstant(c.jd), c.expected);
    }
}

TEST(JdeToCalendarInstant, NeverShowsHour24OrMinute60) {
    for (double day = -100.5; day < 3.0e6; day += 100003.0) {
        EXPECT_EQ(JdeToCalendarInstant(std::nextafter(day + 1.0, day)).hour, 23);
        EXPECT_EQ(JdeToCalendarInstant(std::nextafter(day + 1.0, day)).minute, 59);
    }
}

// A separate reckoning of the proleptic calendars, in days from 1 March of a
// year, with floored division: the reference the day numbers are checked by.
struct CivilDate {
    int64_t year;  // astronomical
    int32_t month, day;
};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

CivilDate MarchBasedDate(int64_t daysFromMarch1, int64_t eraDays, int64_t eraYears,
                         bool gregorian) {
    const int64_t era = FloorDiv(daysFromMarch1, eraDays);
    const int64_t doe = daysFromMarch1 - era * eraDays;
    int64_t yoe = doe - doe / 1460;
    if (gregorian) yoe += doe / 36524 - doe / 146096;
    yoe /= 365;
    int64_t doy = doe - (365 * yoe + yoe / 4);
    if (gregorian) doy += yoe / 100;
    const int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * eraYears + (month <= 2), month, day};
}

CivilDate ReferenceDate(int64_t dayNumber) {
    if (dayNumber >= kFirstGregorianDayNumber) {
        return MarchBasedDate(dayNumber - 1721120, 146097, 400, true);  // 0000-03-01 Gregorian
    }
    return MarchBasedDate(dayNumber - 1721118, 1461, 4, false);  // 0000-03-01 Julian
}

void ExpectReferenceDate(int64_t dayNumber) {
    const CalendarInstant got = JdeToCalendarInstant(static_cast<double>(dayNumber));
    const CivilDate want = ReferenceDate(dayNumber);
    const int64_t historical = want.year <= 0 ? want.year - 1 : want.year;
    const int64_t wantYear = std::clamp<int64_t>(historical, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(got.year == wantYear && got.month == want.month && got.day == want.day)
        << "day number " << dayNumber << ": got " << got.year << '-' << got.month << '-'
        << got.day << ", want " << wantYear << '-' << want.month << '-' << want.day;
}

TEST(JdeToCalendarInstant, AgreesWithASeparateReckoningOnEveryDayNearTheEdges) {
    // Two cycles either side of each edge: the start of the published Julian
    // range, the calendar reform, and the end of the 32-bit Gregorian window.
    for (const int64_t edge : {int64_t{-68607}, int64_t{2361222}, int64_t{536802342}}) {
        for (int64_t z = edge - 2 * 146100; z <= edge + 2 * 146100; ++z) ExpectReferenceDate(z);
    }
}

TEST(JdeToCalendarInstant, AgreesWithASeparateReckoningFarOutside32BitYears) {
    // Day numbers up to 1e15: past about 7.8e11 days the year saturates, and
    // the month and day must still be the true ones.
    for (int64_t z = -1000000000000000; z <= 1000000000000000; z += 999999999989) {
        ExpectReferenceDate(z);
    }
}

TEST(JdeToCalendarInstant, SaturatesYearsThatCannotFitAndKeepsTheOtherFieldsInRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct {
        double jd;
        int32_t year;
    } cases[] = {
        {1.0e12, kMax},  {-1.0e12, kMin},  {0x1p62, kMax},
        {-0x1p62, kMin}, {1.0e300, kMax},  {-1.0e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jd);
        const CalendarInstant i = JdeToCalendarInstant(c.jd);
        EXPECT_EQ(i.year, c.year);
        EXPECT_TRUE(i.month >= 1 && i.month <= 12 && i.day >= 1 && i.day <= 31);
        EXPECT_TRUE(i.hour >= 0 && i.hour <= 23 && i.minute >= 0 && i.minute <= 59);
    }
}

}  // namespace
}  // namespace dunmoral
