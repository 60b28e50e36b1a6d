// The parts under the command's zones, "next" and calendar files, apart
// from the command: the proleptic Gregorian calendar, offsets, zone names,
// local readings, ISO 8601 instants, and iCalendar lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "astro/calendar_instant.h"
#include "astro/proleptic_gregorian.h"
#include "next_season.h"
#include "season_settings.h"
#include "timescale/time_scales.h"
#include "zone/utc_offset.h"
#include "zone/zone.h"
#include "zone/zone_location.h"
#include "zone/zone_names.h"

namespace {

using namespace dunmoral;

TEST(ProlepticGregorian, KnownDaysAndRoundTrips) {
    struct Case {
        GregorianDate date;
        std::int64_t dayNumber;
    } cases[] = {
        {{2000, 1, 1}, 2451545},   {{1970, 1, 1}, 2440588},  {{1582, 10, 15}, 2299161},
        {{1752, 9, 14}, 2361222},  {{0, 3, 1}, 1721120},     {{-4713, 11, 24}, 0},
        {{2024, 2, 29}, 2460370},  {{1, 1, 1}, 1721426},     {{9999, 12, 31}, 5373484},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GregorianDayNumber(c.date), c.dayNumber) << c.date.year;
        const GregorianDate back = GregorianDateOfDay(c.dayNumber);
        EXPECT_EQ(back.year, c.date.year);
        EXPECT_EQ(back.month, c.date.month);
        EXPECT_EQ(back.day, c.date.day);
    }
    // Every day of twelve 400-year cycles around year 0 reads back, and the
    // calendar agrees with the report's from the reform on.
    for (std::int64_t day = -1000000; day <= 2000000; ++day) {
        const GregorianDate date = GregorianDateOfDay(day);
        ASSERT_EQ(GregorianDayNumber(date), day);
        if (day >= kFirstGregorianDayNumber && day % 97 == 0) {
            const CalendarDate civil = CalendarDateOfDay(day);
            ASSERT_EQ(civil.year, date.year);
            ASSERT_EQ(civil.month, date.month);
            ASSERT_EQ(civil.day, date.day);
        }
    }
}

TEST(UtcOffsets, ParseAndFormat) {
    struct Case {
        const char* text;
        UtcOffsetParse result;
        std::int32_t seconds;
        const char* formatted;
    } cases[] = {
        {"+05:30", UtcOffsetParse::Ok, 19800, "+05:30"},
        {"-03:00", UtcOffsetParse::Ok, -10800, "-03:00"},
        {"+00:53:28", UtcOffsetParse::Ok, 3208, "+00:53:28"},
        {"-00:00", UtcOffsetParse::Ok, 0, "+00:00"},
        {"+15:59:59", UtcOffsetParse::Ok, 57599, "+15:59:59"},
        {"-15:56:08", UtcOffsetParse::Ok, -57368, "-15:56:08"},
        {"+16:00", UtcOffsetParse::OutOfRange, 0, nullptr},
        {"+99:00", UtcOffsetParse::OutOfRange, 0, nullptr},
        {"+5:30", UtcOffsetParse::Malformed, 0, nullptr},
        {"+05:3", UtcOffsetParse::Malformed, 0, nullptr},
        {"+05:60", UtcOffsetParse::Malformed, 0, nullptr},
        {"+05:30:60", UtcOffsetParse::Malformed, 0, nullptr},
        {"05:30", UtcOffsetParse::Malformed, 0, nullptr},
        {"+0530", UtcOffsetParse::Malformed, 0, nullptr},
        {"+05-30", UtcOffsetParse::Malformed, 0, nullptr},
        {"+05:30x", UtcOffsetParse::Malformed, 0, nullptr},
        {"", UtcOffsetParse::Malformed, 0, nullptr},
    };
    for (const Case& c : cases) {
        std::int32_t seconds = 0;
        EXPECT_EQ(ParseUtcOffset(c.text, seconds), c.result) << c.text;
        if (c.result != UtcOffsetParse::Ok) continue;
        EXPECT_EQ(seconds, c.seconds) << c.text;
        EXPECT_EQ(FormatUtcOffset(seconds), c.formatted);
    }
    EXPECT_EQ(FormatUtcOffset(-2147483647 - 1), "-596523:14:08");
}

TEST(ZoneNames, ReadsZonesAndLinksFromTheList) {
    std::vector<std::string> names;
    ASSERT_TRUE(ReadZoneNames(DUNMORAL_TEST_ZONEINFO, names));
    const std::vector<std::string> expected = {"Arctic/Longyearbyen", "Asia/Kathmandu", "Asia/Katmandu",
                                               "Etc/UTC", "Europe/Berlin", "UTC"};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(ReadZoneNames(DUNMORAL_TEST_ZONEINFO "/no-such-folder", names));
}

TEST(ZoneLocations, LatitudesFromTheTableThroughLinks) {
    struct Case {
        const char* directory;
        const char* name;
        ZoneLocationStatus status;
        double latitudeDeg;
        const char* tableName;
    };
    const std::string system = "/usr/share/zoneinfo";
    const Case cases[] = {
        {DUNMORAL_TEST_ZONEINFO, "Europe/Berlin", ZoneLocationStatus::Found, 52.5, "Europe/Berlin"},
        {DUNMORAL_TEST_ZONEINFO, "Arctic/Longyearbyen", ZoneLocationStatus::Found, 52.5, "Europe/Berlin"},
        {DUNMORAL_TEST_ZONEINFO, "Asia/Katmandu", ZoneLocationStatus::Found, 27 + 43 / 60.0,
         "Asia/Kathmandu"},
        {DUNMORAL_TEST_ZONEINFO, "Australia/Sydney", ZoneLocationStatus::Found,
         -(33 + 51 / 60.0 + 48 / 3600.0), "Australia/Sydney"},
        {DUNMORAL_TEST_ZONEINFO, "UTC", ZoneLocationStatus::NotListed, 0, ""},
        {DUNMORAL_TEST_ZONEINFO, "", ZoneLocationStatus::NotListed, 0, ""},
        // Without the system's tables, the built-in copy of zone1970.tab.
        {DUNMORAL_TEST_ZONEINFO "/no-such-folder", "Europe/Berlin", ZoneLocationStatus::FoundBuiltIn,
         52.5, "Europe/Berlin"},
        {DUNMORAL_TEST_ZONEINFO "/no-such-folder", "America/Sao_Paulo", ZoneLocationStatus::FoundBuiltIn,
         -(23 + 32 / 60.0), "America/Sao_Paulo"},
        {DUNMORAL_TEST_ZONEINFO "/no-such-folder", "Etc/GMT+5", ZoneLocationStatus::NotListed, 0, ""},
    };
    for (const Case& c : cases) {
        const ZoneLocation location = FindZoneLocation(c.directory, c.name);
        EXPECT_EQ(location.status, c.status) << c.name;
        EXPECT_DOUBLE_EQ(location.latitudeDeg, c.latitudeDeg) << c.name;
        EXPECT_EQ(location.tableName, c.tableName) << c.name;
    }
    double latitudeDeg = 0;
    for (const char* bad : {"", "+", "4230+00131", "+4230", "+423+00131", "+9130+00131", "+4260+00131",
                            "+42x0+00131"}) {
        EXPECT_FALSE(ParseIso6709Latitude(bad, latitudeDeg)) << bad;
    }
}

TEST(ZoneLocations, TheSystemTableKnowsTheSouth) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab")) GTEST_SKIP() << "no zone1970.tab";
    for (const auto& [name, south] : {std::pair{"Australia/Sydney", true}, {"America/Sao_Paulo", true},
                                      {"Africa/Johannesburg", true}, {"Pacific/Auckland", true},
                                      {"Europe/Berlin", false}, {"Asia/Calcutta", false},
                                      {"America/Lima", true}, {"US/Eastern", false}}) {
        const ZoneLocation location = FindZoneLocation("/usr/share/zoneinfo", name);
        ASSERT_EQ(location.status, ZoneLocationStatus::Found) << name;
        EXPECT_EQ(location.latitudeDeg < 0, south) << name;
    }
}

#if !defined(_WIN32)
TEST(ZoneLocations, TheLocalZoneIsNamedByTzOrItsFile) {
    const char* const saved = std::getenv("TZ");
    const std::optional<std::string> was = saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const auto& [tz, name] : {std::pair{":Europe/Berlin", "Europe/Berlin"},
                                   {"Asia/Kathmandu", "Asia/Kathmandu"},
                                   {"/usr/share/zoneinfo/Australia/Sydney", "Australia/Sydney"},
                                   {"EST5EDT", "EST5EDT"},
                                   {"", ""}}) {
        setenv("TZ", tz, 1);
        EXPECT_EQ(LocalZoneName(), name) << tz;
    }
    if (was) setenv("TZ", was->c_str(), 1);
    else unsetenv("TZ");
}
#endif

TEST(ZoneNames, PathsAreNotNames) {
    for (const char* path : {"", "/etc/localtime", ":Europe/Berlin", "./Berlin", "Europe/../UTC",
                             "Europe//Berlin", "Europe/", "a\\b", "Europe/Ber\nlin"}) {
        EXPECT_TRUE(IsPathLike(path)) << path;
    }
    for (const char* name : {"Europe/Berlin", "Etc/GMT+5", "America/Argentina/Buenos_Aires", "UTC"}) {
        EXPECT_FALSE(IsPathLike(name)) << name;
    }
}

#if !defined(_WIN32)
// A zoneinfo folder of its own under TZDIR: four listed names, one with a
// zone file, one whose file is missing, one a folder and one a file of
// something else. TZ and TZDIR are put back afterwards.
class ZoneFiles : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"TZ", "TZDIR"}) {
            const char* value = std::getenv(name);
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        dir = testing::TempDir() + "dunmoral-zones-XXXXXX";
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        Write("tzdata.zi", "Z Europe/Berlin 1 - CET\nZ Europe/Paris 1 - CET\n"
                           "Z Asia/Kathmandu 5:45 - +0545\nZ Etc/UTC 0 - UTC\n");
        std::filesystem::create_directories(dir + "/Asia/Kathmandu");
        Write("Europe/Berlin", "TZif2");
        Write("Europe/Paris", "not a zone file");
        setenv("TZDIR", dir.c_str(), 1);
    }
    void TearDown() override {
        const char* names[] = {"TZ", "TZDIR"};
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
        tzset();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }
    std::string dir;
    std::vector<std::optional<std::string>> saved;
};

TEST_F(ZoneFiles, NamesNeedTheirZoneFilesAndTzNeedsAZone) {
    if (!kHasZoneDatabase) GTEST_SKIP();
    struct Case {
        std::string text;
        std::optional<std::string> tz;  // none: unset
        ZoneChoice choice;
        std::string suggestion;
    } cases[] = {
        {"Europe/Berlin", std::nullopt, ZoneChoice::Ok, ""},
        {"Asia/Kathmandu", std::nullopt, ZoneChoice::MissingZoneFile, ""},  // a folder
        {"Etc/UTC", std::nullopt, ZoneChoice::MissingZoneFile, ""},         // not there
        {"Europe/Paris", std::nullopt, ZoneChoice::MissingZoneFile, ""},    // no TZif
        {"europe/berlin", std::nullopt, ZoneChoice::UnknownName, "Europe/Berlin"},
        {"Europe/Nowhere", std::nullopt, ZoneChoice::UnknownName, ""},
        {"Europe/Ber\nlin", std::nullopt, ZoneChoice::NotAName, ""},
        {"/etc/localtime", std::nullopt, ZoneChoice::PathLike, ""},
        {"local", std::nullopt, ZoneChoice::Ok, ""},  // /etc/localtime
        {"local", "", ZoneChoice::Ok, ""},            // UTC
        {"local", "EST5EDT", ZoneChoice::Ok, ""},
        {"local", "<+0330>-3:30", ZoneChoice::Ok, ""},
        {"local", "CET-1CEST,M3.5.0,M10.5.0/3", ZoneChoice::Ok, ""},
        {"local", "Europe/Berlin", ZoneChoice::Ok, ""},
        {"local", ":Europe/Berlin", ZoneChoice::Ok, ""},
        {"local", dir + "/Europe/Berlin", ZoneChoice::Ok, ""},
        {"local", "garbage", ZoneChoice::UnknownLocal, ""},
        {"local", "Europe/Nowhere", ZoneChoice::UnknownLocal, ""},
        {"local", "europe/berlin", ZoneChoice::UnknownLocal, "Europe/Berlin"},
        {"local", "../Europe/Berlin", ZoneChoice::UnknownLocal, ""},
        {"local", dir + "/Europe/Paris", ZoneChoice::UnknownLocal, ""},
        {"local", dir + "/Asia/Kathmandu", ZoneChoice::UnknownLocal, ""},
        {"local", "Etc/UTC", ZoneChoice::MissingZoneFile, ""},
    };
    for (const Case& c : cases) {
        if (c.tz) setenv("TZ", c.tz->c_str(), 1);
        else unsetenv("TZ");
        Zone zone;
        std::string suggestion;
        const std::string where = c.text + " TZ=" + c.tz.value_or("(unset)");
        EXPECT_EQ(ChooseZone(c.text, zone, suggestion), c.choice) << where;
        EXPECT_EQ(suggestion, c.suggestion) << where;
    }
    // A database that cannot be read says so, for TZ's names too.
    setenv("TZDIR", (dir + "/nowhere").c_str(), 1);
    setenv("TZ", "Europe/Berlin", 1);
    Zone zone;
    std::string suggestion;
    EXPECT_EQ(ChooseZone("local", zone, suggestion), ZoneChoice::NoDatabase);
}
#endif

TEST(ZoneLabels, AnEmptyAbbreviationLeavesTheOffsetAlone) {
    cli::SeasonSettings settings;
    settings.zone.kind = ZoneKind::Local;
    cli::SeasonRecord record;
    record.offset = {3600, "CET"};
    EXPECT_EQ(cli::ZoneLabel(settings, record), "CET (+01:00)");
    record.offset = {-16200, ""};
    EXPECT_EQ(cli::ZoneLabel(settings, record), "-04:30");
}

TEST(LocalReadings, ShiftTheDayAndKeepALeapSecond) {
    const std::int64_t day = 2457754;  // 2016-12-31, which ended in a leap second
    struct Case {
        ClockReading utc;
        std::int32_t offset;
        CalendarDate date;
        std::int32_t hour, minute, second;
    } cases[] = {
        {{day, 86400}, 3600, {2017, 1, 1}, 0, 59, 60},
        {{day, 86400}, -5 * 3600, {2016, 12, 31}, 18, 59, 60},
        {{day, 86399}, 1, {2017, 1, 1}, 0, 0, 0},
        {{day, 0}, -1, {2016, 12, 30}, 23, 59, 59},
        {{day, 43200}, 3208, {2016, 12, 31}, 12, 53, 28},
        {{2299161, 0}, -1, {1582, 10, 4}, 23, 59, 59},  // into the Julian calendar
    };
    for (const Case& c : cases) {
        const CivilTime civil = CivilTimeAtOffset(c.utc, c.offset);
        EXPECT_EQ(civil.date.year, c.date.year) << c.offset;
        EXPECT_EQ(civil.date.month, c.date.month) << c.offset;
        EXPECT_EQ(civil.date.day, c.date.day) << c.offset;
        // Field by field: 00:59:60 and 01:00:00 have the same sum.
        EXPECT_EQ(civil.hour, c.hour) << c.offset;
        EXPECT_EQ(civil.minute, c.minute) << c.offset;
        EXPECT_EQ(civil.second, c.second) << c.offset;
    }
}

TEST(DateTimes, Iso8601WithAnOffset) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t dayNumber;
        std::int32_t secondOfDay;
    } cases[] = {
        {"2024-03-20T03:06:24Z", true, 2460390, 11184},
        {"2024-03-20T03:06Z", true, 2460390, 11160},
        {"2024-03-20t03:06:24.999z", true, 2460390, 11184},
        {"2024-03-20T00:30:00+01:00", true, 2460389, 84600},
        {"2024-03-19T23:30:00-01:00", true, 2460390, 1800},
        {"0000-01-01T00:00Z", true, 1721060, 0},
        {"2016-12-31T23:59:60Z", true, 2457754, 86400},       // a leap second
        {"2017-01-01T00:59:60+01:00", true, 2457754, 86400},  // the same, in CET
        {"2024-03-20T03:06:60Z", true, 2460390, 11220},       // none: 03:07:00
        {"2024-06-30T23:59:60Z", true, 2460493, 0},           // none: the next day
        {"2024-03-20T03:06:61Z", false, 0, 0},
        {"2024-02-30T00:00Z", false, 0, 0},
        {"2024-13-01T00:00Z", false, 0, 0},
        {"2024-03-20 03:06Z", false, 0, 0},
        {"2024-03-20T03:06", false, 0, 0},
        {"2024-03-20T03:06:24.Z", false, 0, 0},
        {"2024-03-20T03:06+0100", false, 0, 0},
        {"2024-03-20T24:00Z", false, 0, 0},
        {"24-03-20T03:06Z", false, 0, 0},
    };
    for (const Case& c : cases) {
        ClockReading utc{};
        std::string error;
        EXPECT_EQ(cli::ParseDateTime(c.text, utc, error), c.ok) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(utc.dayNumber, c.dayNumber) << c.text;
        EXPECT_EQ(utc.secondOfDay, c.secondOfDay) << c.text;
    }
}

}  // namespace
