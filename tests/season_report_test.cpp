/*
 * Checks the season report from its smallest piece up to whole texts: number padding against
 * snprintf, one date and time block against a literal, composed reports against worked examples.
 * For the many years that have no expected text, IsWellFormedReport parses the report back and
 * checks its form and field ranges. The tests share constants but no changing state, so their
 * order does not matter.
 */
#include "report/season_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "expected_reports.h"
#include "report_check.h"

namespace dunmoral {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(AppendZeroPadded, WritesWhatPrintfWrites) {
    const std::int32_t values[] = {0, 3, 9, 10, 33, 99, 100, 999, 1000, 2000, 12345,
                                   -1, -9, -10, -99, -100, -999, -1000, -4713, kMax, kMin};
    for (const int width : {1, 2, 4}) {
        for (const std::int32_t value : values) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "%0*d", width, static_cast<int>(value));
            // The terminator goes where the returned pointer points, so a wrong return value shows
            // up as a wrong string. 16 bytes hold the longest case, -2147483648 and its
            // terminator, 12 in all.
            char got[16];
            *AppendZeroPadded(got, value, width) = '\0';
            EXPECT_STREQ(got, expected) << "width " << width << ", value " << value;
        }
    }
}

TEST(FormatInstantBlock, WritesTheTwoLinesOfAnInstant) {
    EXPECT_STREQ(FormatInstantBlock({-1, 3, 22, 19, 0}).text,
                 "Date: -001-03-22\r\nTime: 19:00\r\n");
    // kMin prints as 11 characters, the longest an int32 can be, so five of them give the longest
    // block.
    const InstantBlock widest = FormatInstantBlock({kMin, kMin, kMin, kMin, kMin});
    EXPECT_EQ(widest.length, kInstantBlockMaxLength);
}

TEST(ComposeSeasonReport, GivesTheWorkedReports) {
    for (const ExpectedReport& expected : kExpectedReports) {
        const SeasonReport report = ComposeSeasonReport(expected.year);
        EXPECT_EQ(std::string(report.text, report.length), expected.text) << expected.year;
    }
}

TEST(ComposeSeasonReport, NumbersYearsWithoutAYearZero) {
    const std::string year0 = ComposeSeasonReport(0).text;
    const std::string year1 = ComposeSeasonReport(1).text;
    for (const char* season : {"Spring", "Summer", "Autumn", "Winter"}) {
        // The year starts 14 characters after the start of the heading: 6 for the name, 2 for the
        // line end, 6 for "Date: ". One offset serves the four seasons because their names are
        // equally long.
        const std::size_t at0 = year0.find(season) + 14;
        const std::size_t at1 = year1.find(season) + 14;
        EXPECT_EQ(year0.substr(at0, 4), "-001") << season;
        EXPECT_EQ(year1.substr(at1, 4), "0001") << season;
    }
}

TEST(ComposeSeasonReport, IsWellFormedForEveryKindOfYear) {
    // Around the edges of the ranges the calendar steps were published for,
    // the int32 extremes, and a spread of years across the whole int32 range.
    std::vector<std::int32_t> years = {-4901, -4900, -808253, -808252, 759189, 759190,
                                       kMin,  kMin + 1, kMax - 1, kMax, -5600000, 5600000};
    // A fixed seed and unsigned arithmetic, which wraps modulo 2^32, give the same 20000 years on
    // each run.
    std::uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        years.push_back(static_cast<std::int32_t>(state));
    }
    for (const std::int32_t year : years) {
        const SeasonReport report = ComposeSeasonReport(year);
        ASSERT_LE(report.length, kSeasonReportMaxLength);
        std::string why;
        ASSERT_TRUE(IsWellFormedReport(std::string(report.text, report.length), &why))
            << "year " << year << ": " << why << "\n" << report.text;
    }
}

TEST(ComposeSeasonReport, ShowsTrueJulianDatesBeforeThePublishedRange) {
    // The published steps would give "-4901--6--29" style dates here.
    const std::string report = ComposeSeasonReport(-4901).text;
    // With no year zero, -4901 is written -4902. Winter falls in the following January, hence
    // -4901.
    EXPECT_NE(report.find("Date: -4902-05-02\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Date: -4901-01-28\r\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace dunmoral
