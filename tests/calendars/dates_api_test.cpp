// dunmoral_calendar_dates through libdunmoral-seasons, as a C program
// calls it: the records, the count beside a small buffer, the errors.

#include <gtest/gtest.h>

#include <cstring>

#include "dunmoral_seasons.h"

namespace {

TEST(CalendarDatesApi, GivesTheDatesOfAYear) {
    dunmoral_calendar_date dates[DUNMORAL_MAX_CALENDAR_DATES];
    int32_t count = -1;
    ASSERT_EQ(dunmoral_calendar_dates(2026, DUNMORAL_DATES_ALL, dates, DUNMORAL_MAX_CALENDAR_DATES, &count),
              DUNMORAL_OK);
    ASSERT_EQ(count, DUNMORAL_MAX_CALENDAR_DATES);
    const dunmoral_calendar_date& bahai = dates[1];
    EXPECT_STREQ(bahai.calendar, "bahai");
    EXPECT_STREQ(bahai.id, "naw-ruz");
    EXPECT_EQ(bahai.date_year * 10000 + bahai.date_month * 100 + bahai.date_day, 20260321);
    EXPECT_EQ(bahai.calendar_year, 183);
    EXPECT_EQ(bahai.close, 0);
    EXPECT_GT(bahai.margin_s, bahai.uncertainty_s);
    EXPECT_EQ(bahai.other_day, 20);
    EXPECT_STREQ(dates[0].id, "nowruz");
    EXPECT_EQ(dates[0].year_length_days, 365);
    EXPECT_STREQ(dates[DUNMORAL_MAX_CALENDAR_DATES - 1].id, "december-solstice");
}

TEST(CalendarDatesApi, CountsBeyondASmallBufferAndRefusesBadArguments) {
    dunmoral_calendar_date one[1];
    std::memset(one, 0, sizeof one);
    int32_t count = 0;
    EXPECT_EQ(dunmoral_calendar_dates(2024, DUNMORAL_DATES_JAPAN, one, 1, &count), DUNMORAL_OK);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(one[0].id, "vernal-equinox-day");
    EXPECT_EQ(dunmoral_calendar_dates(2024, DUNMORAL_DATES_CHINA, nullptr, 0, &count), DUNMORAL_OK);
    EXPECT_EQ(count, 24);
    EXPECT_EQ(dunmoral_calendar_dates(2024, 0x10u, one, 1, &count), DUNMORAL_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(dunmoral_calendar_dates(2024, DUNMORAL_DATES_ALL, nullptr, 1, &count), DUNMORAL_ERROR_NULL_POINTER);
    EXPECT_EQ(dunmoral_calendar_dates(2024, DUNMORAL_DATES_ALL, one, 1, nullptr), DUNMORAL_ERROR_NULL_POINTER);
    EXPECT_EQ(dunmoral_calendar_dates(5351, DUNMORAL_DATES_ALL, one, 1, &count), DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
    EXPECT_EQ(dunmoral_calendar_dates(-2147483647 - 1, DUNMORAL_DATES_ALL, one, -5, &count),
              DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
}

}  // namespace
