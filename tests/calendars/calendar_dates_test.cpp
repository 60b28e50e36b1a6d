// The calendar dates against the dates their authorities publish, each
// either right or flagged too close to call.

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <string_view>
#include <vector>

#include "calendars/calendar_dates.h"
#include "seasons/true_season.h"

namespace dunmoral::calendars {
namespace {

struct Expected {
    std::int32_t year;
    std::string_view id;
    GregorianDate date;
};

const CalendarDateRecord* Find(const std::vector<CalendarDateRecord>& records, std::string_view id) {
    for (const CalendarDateRecord& r : records) {
        if (id == r.id) return &r;
    }
    return nullptr;
}

CalendarDateRecord DateOf(std::int32_t year, std::uint32_t calendar, std::string_view id) {
    std::vector<CalendarDateRecord> records;
    EXPECT_EQ(CalendarDates(year, calendar, records), SeasonStatus::Ok) << year;
    const CalendarDateRecord* r = Find(records, id);
    EXPECT_NE(r, nullptr) << year << " " << id;
    return r != nullptr ? *r : CalendarDateRecord{};
}

::testing::AssertionResult SameDate(const GregorianDate& a, const GregorianDate& b) {
    if (a.year == b.year && a.month == b.month && a.day == b.day) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.year << "-" << a.month << "-" << a.day << " is not " << b.year << "-"
                                         << b.month << "-" << b.day;
}

// Nowruz and the Solar Hijri years near our time, as Iran's official
// calendar has them: 1403 is a leap year and 1404 is not (the 33-year and
// 2820-year arithmetic rules put Nowruz 1404 on 20 March 2025).
TEST(Persian, NowruzAndTheYearLengthsOfTheOfficialCalendar) {
    struct Case {
        std::int32_t gregorianYear, hijriYear;
        GregorianDate nowruz;
        std::int32_t lengthDays;
    };
    constexpr Case kCases[] = {{2016, 1395, {2016, 3, 20}, 366}, {2017, 1396, {2017, 3, 21}, 365},
                               {2020, 1399, {2020, 3, 20}, 366}, {2023, 1402, {2023, 3, 21}, 365},
                               {2024, 1403, {2024, 3, 20}, 366}, {2025, 1404, {2025, 3, 21}, 365}};
    for (const Case& c : kCases) {
        const CalendarDateRecord r = DateOf(c.gregorianYear, kPersian, "nowruz");
        EXPECT_TRUE(SameDate(r.date, c.nowruz)) << c.hijriYear;
        EXPECT_EQ(r.calendarYear, c.hijriYear);
        EXPECT_EQ(r.yearLengthDays, c.lengthDays) << c.hijriYear;
        EXPECT_FALSE(r.close) << c.hijriYear;
    }
}

// The National Astronomical Observatory of Japan's announcements (the
// official gazette each February for the next year). 2026's vernal equinox
// comes at 23:45:57 JST, 14 minutes before the day ends.
TEST(Japan, TheAnnouncedEquinoxDays) {
    constexpr Expected kAnnounced[] = {{2024, "vernal-equinox-day", {2024, 3, 20}},
                                       {2024, "autumnal-equinox-day", {2024, 9, 22}},
                                       {2025, "vernal-equinox-day", {2025, 3, 20}},
                                       {2025, "autumnal-equinox-day", {2025, 9, 23}},
                                       {2026, "vernal-equinox-day", {2026, 3, 20}},
                                       {2026, "autumnal-equinox-day", {2026, 9, 23}}};
    for (const Expected& e : kAnnounced) {
        const CalendarDateRecord r = DateOf(e.year, kJapan, e.id);
        EXPECT_TRUE(SameDate(r.date, e.date)) << e.year << " " << e.id;
        EXPECT_FALSE(r.close);
    }
}

// The Bahá'í World Centre's Naw-Rúz dates. In 2026 the equinox (14:45:57
// UTC) comes 9 s after the sunset at Tehran's reference point (14:45:48):
// the day that holds it begins that evening, and is named 21 March.
TEST(Bahai, TheWorldCentresNawRuzDates) {
    constexpr GregorianDate kPublished[] = {{2015, 3, 21}, {2016, 3, 20}, {2020, 3, 20},
                                            {2024, 3, 20}, {2025, 3, 20}, {2026, 3, 21}};
    for (const GregorianDate& date : kPublished) {
        const std::int32_t year = static_cast<std::int32_t>(date.year);
        const CalendarDateRecord r = DateOf(year, kBahai, "naw-ruz");
        EXPECT_TRUE(SameDate(r.date, date)) << year;
        EXPECT_EQ(r.calendarYear, year - 1843);  // 2026 begins the year 183 B.E.
        EXPECT_FALSE(r.close) << year;
    }
    const CalendarDateRecord eve = DateOf(2026, kBahai, "naw-ruz");
    EXPECT_GT(eve.instantJde, eve.boundaryJde);
    EXPECT_LT(eve.marginSeconds, 15.0);
    EXPECT_TRUE(SameDate(eve.otherDate, {2026, 3, 20}));
}

// The Hong Kong Observatory warns that these dates may be a day out
// (Gregorian-Lunar Calendar Conversion Table, 1901-2100): each must be the
// date below or flagged close. 2021: 23:59 on 21 December, as the
// Observatory's almanac gives it. 2051 and 2084: the dates of Espenak's
// equinox table (NASA), 15:58 UTC on 20 March 2051 and 15:59 UTC on
// 19 March 2084, 23:58 and 23:59 Beijing time. 2083's Spring Commences: the
// Observatory's own date was not at hand; the model's lies 34 s before
// midnight and must be flagged.
TEST(China, TheObservatorysWarnedDatesAreRightOrFlagged) {
    constexpr Expected kWarned[] = {{2021, "december-solstice", {2021, 12, 21}},
                                    {2051, "march-equinox", {2051, 3, 20}},
                                    {2084, "march-equinox", {2084, 3, 19}}};
    for (const Expected& e : kWarned) {
        const CalendarDateRecord r = DateOf(e.year, kChina, e.id);
        EXPECT_TRUE(r.close || SameDate(r.date, e.date)) << e.year << " " << e.id;
        EXPECT_LT(r.marginSeconds, 120.0) << e.year << " " << e.id;
    }
    const CalendarDateRecord lichun = DateOf(2083, kChina, "lichun");
    EXPECT_TRUE(lichun.close);
    EXPECT_LT(lichun.marginSeconds, 120.0);
    // The 24 terms of a year, in time order, from Xiaohan to the solstice.
    std::vector<CalendarDateRecord> records;
    ASSERT_EQ(CalendarDates(2024, kChina, records), SeasonStatus::Ok);
    ASSERT_EQ(records.size(), 24u);
    EXPECT_STREQ(records.front().id, "xiaohan");
    EXPECT_STREQ(records.back().id, "december-solstice");
}

// Each boundary is the clock time of its rule's zone, read on the UTC clock,
// and the margin is the distance to it.
TEST(CalendarDates, BoundariesAreTheRulesClockTimes) {
    struct Case {
        std::uint32_t calendar;
        std::string_view id;
        std::int32_t utcSecondOfDay;  // 12:00 at +03:30; midnight at +09:00, +08:00
    };
    constexpr Case kCases[] = {{kPersian, "nowruz", 8 * 3600 + 1800},
                               {kJapan, "vernal-equinox-day", 15 * 3600},
                               {kJapan, "autumnal-equinox-day", 15 * 3600},
                               {kChina, "december-solstice", 16 * 3600}};
    for (const std::int32_t year : {1900, 2024, 2100}) {
        for (const Case& c : kCases) {
            const CalendarDateRecord r = DateOf(year, c.calendar, c.id);
            EXPECT_EQ(r.boundaryUtc.reading.secondOfDay, c.utcSecondOfDay) << year << " " << c.id;
            EXPECT_NEAR(r.marginSeconds, std::fabs(r.instantJde - r.boundaryJde) * 86400.0, 1e-6);
            EXPECT_LE(r.marginSeconds, 43200.0 + 1.0) << year << " " << c.id;
        }
    }
}

TEST(CalendarDates, RefusesYearsOutsideTheModelAndNoCalendar) {
    std::vector<CalendarDateRecord> records;
    EXPECT_EQ(CalendarDates(kTrueModelFirstYear - 1, kAllCalendars, records), SeasonStatus::YearOutOfRange);
    EXPECT_EQ(CalendarDates(kTrueModelLastYear + 1, kAllCalendars, records), SeasonStatus::YearOutOfRange);
    EXPECT_EQ(CalendarDates(2024, 0, records), SeasonStatus::BadArgument);
    EXPECT_TRUE(records.empty());
    // The model's last year has no next Nowruz to measure its year by.
    EXPECT_EQ(DateOf(kTrueModelLastYear, kPersian, "nowruz").yearLengthDays, 0);
    EXPECT_GT(DateOf(kTrueModelFirstYear, kPersian, "nowruz").yearLengthDays, 364);
}

TEST(CalendarDates, ParsesCalendarLists) {
    struct Case {
        std::string_view text;
        bool ok;
        std::uint32_t bits;
    };
    constexpr Case kCases[] = {{"all", true, kAllCalendars},      {"persian", true, kPersian},
                               {"china,bahai", true, kChina | kBahai}, {"japan,all", true, kAllCalendars},
                               {"", false, 0},                    {"persian,", false, 0},
                               {",,", false, 0},                  {"Persian", false, 0},
                               {"hebrew", false, 0}};
    for (const Case& c : kCases) {
        std::uint32_t bits = 0;
        std::string error;
        EXPECT_EQ(ParseCalendars(c.text, bits, error), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(bits, c.bits) << c.text;
        else EXPECT_FALSE(error.empty()) << c.text;
    }
}

}  // namespace
}  // namespace dunmoral::calendars
