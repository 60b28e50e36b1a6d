// "dunmoral dates" as a user runs it: its usage errors, and what the text
// says of a date too close to call.

#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace {

TEST(DatesCommand, RefusesBadValuesAsUsageErrors) {
    struct Case {
        const char* arguments;
        const char* message;  // a part of what stderr must say
    };
    constexpr Case kCases[] = {
        {"dates 2024 --calendar hebrew", "unknown calendar 'hebrew'"},
        {"dates 2024 --calendar ''", "needs a value"},
        {"dates 2024 --calendar=", "needs a value"},
        {"dates 2024 --calendar persian,", "an empty calendar"},
        {"dates 2024 --calendar", "needs a value"},
        {"dates 5351", "-4000..5350"},
        {"dates -4001..2000", "-4000..5350"},
        {"dates 0 --format ics", "1..5350 in ics"},
        {"dates 2024 --zone UTC", "takes years, --calendar and --format only"},
        {"dates 2024 --model mean", "takes years, --calendar and --format only"},
        {"dates 2024 --events terms", "takes years, --calendar and --format only"},
        {"dates 2024 --hemisphere north", "takes years, --calendar and --format only"},
        {"dates 2024 --format xml", "unknown format"},
        {"dates 2024..2020", "reversed"},
        {"dates nowruz", "is not a year"},
        {"dates 2024 dates", "is not a year"},
        {"--format dates 2024", "unknown format"},
    };
    for (const Case& c : kCases) {
        const CommandRun run = Dunmoral(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST(DatesCommand, SaysWhenADateIsTooCloseToCallAndWhichWayItLeans) {
    const CommandRun close = Dunmoral("dates 2084 --calendar china");
    ASSERT_EQ(close.status, 0) << close.err;
    EXPECT_NE(close.out.find("2084-03-20  Vernal Equinox (china)"), std::string::npos);
    EXPECT_NE(close.out.find("too close to call: the model leans to 2084-03-20, but 33.4 s earlier the "
                             "date would be 2084-03-19"),
              std::string::npos)
        << close.out;
    const CommandRun clear = Dunmoral("--calendar bahai,persian dates -- 2026");
    ASSERT_EQ(clear.status, 0) << clear.err;
    EXPECT_EQ(WithUnixLineEnds(clear.out),
              "2026-03-21  Nowruz (persian), Solar Hijri year 1405 (365 days)\n"
              "  Instant:     2026-03-20T14:45:57Z\n"
              "  Boundary:    2026-03-20T08:30:00Z (12:00 at UTC+03:30)\n"
              "  Margin:      22557.4 s, uncertainty 1.6 s\n"
              "\n"
              "2026-03-21  Naw-Rúz (bahai), Bahá'í year 183 B.E.\n"
              "  Instant:     2026-03-20T14:45:57Z\n"
              "  Boundary:    2026-03-20T14:45:48Z (sunset at Tehran)\n"
              "  Margin:      9.0 s, uncertainty 1.6 s\n");
}

}  // namespace
