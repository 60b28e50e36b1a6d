// The command's second model, zones, hemispheres, "next" and calendar files,
// driven through a shell as a user drives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "seasons/true_season.h"

namespace {

int Field(const Record& record, const char* name) { return std::stoi(record.at(name)); }

int SecondOfDay(const Record& r) {
    return Field(r, "hour") * 3600 + Field(r, "minute") * 60 + Field(r, "second");
}

// The offset as the zone database's tm_gmtoff gives it, written out here
// on its own: "+05:45", "+00:53:28".
std::string OffsetText(long seconds) {
    char text[64];
    const long m = seconds < 0 ? -seconds : seconds;
    if (m % 60 == 0) {
        std::snprintf(text, sizeof text, "%c%02ld:%02ld", seconds < 0 ? '-' : '+', m / 3600, m / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02ld:%02ld:%02ld", seconds < 0 ? '-' : '+', m / 3600,
                      m / 60 % 60, m % 60);
    }
    return text;
}

// The POSIX time of a UTC record of a Gregorian year.
std::time_t PosixTimeOf(const Record& utc) {
    std::tm tm{};
    tm.tm_year = Field(utc, "date_year") - 1900;
    tm.tm_mon = Field(utc, "month") - 1;
    tm.tm_mday = Field(utc, "day");
    tm.tm_hour = Field(utc, "hour");
    tm.tm_min = Field(utc, "minute");
    tm.tm_sec = Field(utc, "second");
    return timegm(&tm);
}

std::string IsoUtc(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

bool HaveZoneDatabase() { return std::ifstream("/usr/share/zoneinfo/tzdata.zi").good(); }

const std::string kTrueRange =
    std::to_string(dunmoral::kTrueModelFirstYear) + ".." + std::to_string(dunmoral::kTrueModelLastYear);

// The command's records in a zone against what the C library, reading the
// zone database itself, makes of the command's UTC instants.
void ExpectZoneAgreesWithTheDatabase(const std::string& zone, const std::string& years,
                                     const std::vector<Record>& utc) {
    const std::vector<Record> local = CsvOf("--model true --zone " + zone + " " + years);
    ASSERT_EQ(local.size(), utc.size()) << zone;
    setenv("TZ", zone.c_str(), 1);
    tzset();
    for (std::size_t i = 0; i < utc.size(); ++i) {
        const std::time_t t = PosixTimeOf(utc[i]);
        std::tm tm{};
        ASSERT_NE(localtime_r(&t, &tm), nullptr);
        const std::string where = zone + " " + utc[i].at("year") + " " + utc[i].at("event");
        EXPECT_EQ(local[i].at("utc_offset"), OffsetText(tm.tm_gmtoff)) << where;
        EXPECT_EQ(Field(local[i], "date_year"), tm.tm_year + 1900) << where;
        EXPECT_EQ(Field(local[i], "month"), tm.tm_mon + 1) << where;
        EXPECT_EQ(Field(local[i], "day"), tm.tm_mday) << where;
        EXPECT_EQ(SecondOfDay(local[i]), tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) << where;
        EXPECT_EQ(local[i].at("zone"), zone);
        EXPECT_EQ(local[i].at("jde"), utc[i].at("jde"));
    }
    unsetenv("TZ");
    tzset();
}

TEST(CommandZones, LocalTimesAreWhatTheZoneDatabaseMakesOfTheUtcInstants) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    // Daylight saving in both hemispheres, half-hour and 45-minute offsets,
    // +14 h, local mean time (1800), and years past 2037, where only the
    // zone file's closing rule holds.
    const std::string years = "1800 1900 1960 1985 2024 2037..2040 2100 2500 4000";
    const std::vector<Record> utc = CsvOf("--model true --zone UTC " + years);
    ASSERT_EQ(utc.size(), 4u * 12u);
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "Asia/Kathmandu",
                             "Pacific/Kiritimati", "Australia/Adelaide", "America/St_Johns"}) {
        ExpectZoneAgreesWithTheDatabase(zone, years, utc);
    }
}

// Every zone and link of the database, in a year of local mean time, one of
// today's rules and one past 2037: a run of its own in ctest, being slow
// under an emulator.
TEST(CommandZones, EveryZoneAgreesWithTheDatabase) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    const std::string years = "1800 1990 2040";
    const std::vector<Record> utc = CsvOf("--model true --zone UTC " + years);
    const std::vector<std::string> zones = LinesOf(Dunmoral("--list-zones").out);
    ASSERT_GT(zones.size(), 300u);
    // After the scales and "local", the names of the database.
    for (std::size_t i = 4; i < zones.size(); ++i) ExpectZoneAgreesWithTheDatabase(zones[i], years, utc);
}

TEST(CommandZones, TimeLinesShowTheAbbreviationAndOffsetInForce) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    struct Case {
        const char* arguments;
        const char* label;  // of the given season's Time line
        const char* heading;
    } cases[] = {
        {"--zone Europe/Berlin 1800", "LMT (+00:53:28)", "March equinox"},
        {"--zone Europe/Berlin 2024", "CET (+01:00)", "March equinox"},
        {"--zone Europe/Berlin 2024", "CEST (+02:00)", "June solstice"},
        {"--zone America/New_York 2040", "EDT (-04:00)", "June solstice"},
        {"--zone Asia/Kathmandu 2024", "+0545 (+05:45)", "December solstice"},
        {"--zone Pacific/Kiritimati 2040", "+14 (+14:00)", "September equinox"},
        {"--zone Australia/Adelaide --hemisphere south 2040", "ACDT (+10:30)", "December solstice"},
        {"--zone +05:30 2024", "+05:30", "March equinox"},
        {"--zone UTC 2024", "UTC", "March equinox"},
        {"--zone UT1 2024", "UT1", "March equinox"},
        {"--zone TT 2024", "TT", "March equinox"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Dunmoral(c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        const std::vector<std::string> lines = LinesOf(run.out);
        const auto heading = std::find(lines.begin(), lines.end(), c.heading);
        ASSERT_LT(heading + 2, lines.end()) << c.arguments;
        const std::string& time = *(heading + 2);
        EXPECT_EQ(time.substr(0, 6), "Time: ") << c.arguments;
        EXPECT_EQ(time.substr(8, 1) + time.substr(11, 1), "::") << time;
        EXPECT_EQ(time.substr(15), std::string(c.label)) << c.arguments;
    }
}

TEST(CommandZones, LocalMeanTimeHoldsItsSecondsInJulianYears) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    const std::vector<Record> utc = CsvOf("--zone UTC 1500");
    const std::vector<Record> berlin = CsvOf("--zone Europe/Berlin 1500");
    ASSERT_EQ(utc.size(), 4u);
    ASSERT_EQ(berlin.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(berlin[i].at("calendar"), "julian");
        EXPECT_EQ(berlin[i].at("utc_offset"), "+00:53:28");
        EXPECT_EQ((SecondOfDay(berlin[i]) - SecondOfDay(utc[i]) + 86400) % 86400, 53 * 60 + 28);
    }
}

TEST(CommandZones, LocalIsTheZoneOfTheEnvironment) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    const CommandRun local = DunmoralWith("TZ=Asia/Kathmandu", "--format csv --zone local 1990 2040");
    const std::vector<Record> named = CsvOf("--zone Asia/Kathmandu 1990 2040");
    ASSERT_EQ(local.status, 0) << local.err;
    std::vector<Record> records = CsvRecords(local.out);
    ASSERT_EQ(records.size(), named.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].at("zone"), "local");
        records[i]["zone"] = named[i].at("zone");
        EXPECT_EQ(records[i], named[i]);
    }
}

TEST(CommandZones, BadZonesAreUsageErrorsThatSayWhich) {
    struct Case {
        const char* zone;
        const char* message;
    } cases[] = {
        {"Europe/Berlinn", "unknown time zone 'Europe/Berlinn'"},
        {"europe/berlin", "did you mean 'Europe/Berlin'?"},
        {"right/Europe/Berlin", "unknown time zone"},
        {"Mars/Olympus_Mons", "unknown time zone"},
        {"/etc/localtime", "is a path"},
        {"../../etc/passwd", "is a path"},
        {"Europe/../Europe/Berlin", "is a path"},
        {":Europe/Berlin", "is a path"},
        {"+5:30", "is not an offset"},
        {"+05:60", "is not an offset"},
        {"+0530", "is not an offset"},
        {"-05:30:", "is not an offset"},
        {"+16:00", "is out of range"},
        {"-23:59", "is out of range"},
    };
    for (const Case& c : cases) {
        const bool byName = std::string(c.message).find("zone") != std::string::npos ||
                            std::string(c.message).find("did you") != std::string::npos;
        if (byName && !HaveZoneDatabase()) continue;  // names are then refused as unreadable
        const CommandRun run = Dunmoral(std::string("--zone '") + c.zone + "' 2024");
        EXPECT_EQ(run.status, 2) << c.zone;
        EXPECT_EQ(run.out, "") << c.zone;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.zone << ": " << run.err;
        EXPECT_NE(run.err.find("dunmoral --list-zones"), std::string::npos) << c.zone << ": " << run.err;
    }
}

TEST(CommandZones, ListsTheNamesItTakes) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    const CommandRun run = Dunmoral("--list-zones");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names = LinesOf(run.out);
    // The scales and "local" first, apart from the zone names, which follow
    // sorted, without the scale that is also a zone's name.
    ASSERT_GT(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"TT", "UT1", "UTC", "local"}));
    names.erase(names.begin(), names.begin() + 4);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "UTC"));
    for (const char* name : {"Europe/Berlin", "Asia/Kathmandu", "US/Eastern", "Etc/GMT+5"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
}

TEST(CommandFields, NewFieldsFollowTheModelAndZone) {
    struct Case {
        const char* options;
        const char* model;
        const char* zone;
        const char* utcOffset;  // "" in CSV, null in JSON
        bool deltaT;
    } cases[] = {
        {"--model mean --zone TT", "mean", "TT", "", false},
        {"--zone TT", "true", "TT", "", true},
        {"--model mean --zone UT1", "mean", "UT1", "", true},
        {"--zone UT1", "true", "UT1", "", true},
        {"--model true --zone UTC", "true", "UTC", "+00:00", true},
        {"--model mean --zone -03:00", "mean", "-03:00", "-03:00", true},
    };
    for (const Case& c : cases) {
        const std::vector<Record> csv = CsvOf(std::string(c.options) + " 2024");
        ASSERT_EQ(csv.size(), 4u) << c.options;
        const CommandRun json = Dunmoral(std::string(c.options) + " --format json 2024");
        ASSERT_EQ(json.status, 0) << json.err;
        for (const Record& r : csv) {
            EXPECT_EQ(r.at("model"), c.model) << c.options;
            EXPECT_EQ(r.at("zone"), c.zone) << c.options;
            EXPECT_EQ(r.at("utc_offset"), c.utcOffset) << c.options;
            EXPECT_EQ(r.at("delta_t").empty(), !c.deltaT) << c.options;
            EXPECT_GE(Field(r, "second"), 0);
            EXPECT_LE(Field(r, "second"), 59);
        }
        const std::string offset = *c.utcOffset ? "\"utc_offset\":\"" + std::string(c.utcOffset) + "\""
                                                : std::string("\"utc_offset\":null");
        EXPECT_NE(json.out.find(offset), std::string::npos) << c.options << json.out;
        EXPECT_EQ(json.out.find("\"delta_t\":null") != std::string::npos, !c.deltaT) << c.options;
        EXPECT_NE(json.out.find("\"zone\":\"" + std::string(c.zone) + "\""), std::string::npos);
    }
}

TEST(CommandFields, TextSecondsAgreeWithTheRecords) {
    const CommandRun text = Dunmoral("--model true --zone UTC 1999..2001");
    const std::vector<Record> csv = CsvOf("--model true --zone UTC 1999..2001");
    ASSERT_EQ(text.status, 0);
    std::vector<std::string> times;
    for (const std::string& line : LinesOf(text.out)) {
        if (line.rfind("Time: ", 0) == 0) times.push_back(line);
    }
    ASSERT_EQ(times.size(), csv.size());
    for (std::size_t i = 0; i < csv.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "Time: %02d:%02d:%02d UTC", Field(csv[i], "hour"),
                      Field(csv[i], "minute"), Field(csv[i], "second"));
        EXPECT_EQ(times[i], expected);
    }
}

TEST(CommandFields, YearsOutsideTheModelOrDeltaTAreUsageErrors) {
    using dunmoral::kTrueModelFirstYear;
    using dunmoral::kTrueModelLastYear;
    const std::string first = std::to_string(kTrueModelFirstYear);
    const std::string last = std::to_string(kTrueModelLastYear);
    const std::string before = std::to_string(kTrueModelFirstYear - 1);
    const std::string after = std::to_string(kTrueModelLastYear + 1);
    // iCalendar's years where Delta T is defined, as --help states them.
    const std::string kIcsRange = std::to_string(std::max(1, kTrueModelFirstYear)) + ".." +
                                  std::to_string(std::min(9999, kTrueModelLastYear));
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {"--model true " + last + " " + first, 0, ""},
        {"--model mean --zone TT 99999", 0, ""},
        {"--zone TT 99999", 2, kTrueRange},
        {"--model mean --zone UT1 " + after, 2, kTrueRange},
        {"--model true " + after, 2, kTrueRange},
        {"--model true " + before + "..2000", 2, kTrueRange},
        {"--zone UT1 " + after, 2, kTrueRange},
        {"--zone UTC 2000.." + after, 2, kTrueRange},
        {"--zone +01:00 " + before, 2, kTrueRange},
        {"--format ics 0", 2, "1..9999"},
        {"--format ics -5..2000", 2, "1..9999"},
        {"--format ics 10000", 2, "1..9999"},
        {"--format ics " + after, 2, "cannot be written as ics: it holds the years " + kIcsRange},
        // Said for ics, not for a zone the user did not give.
        {"--format ics --model mean 6000", 2, "cannot be written as ics: it holds the years " + kIcsRange},
    };
    for (const Case& c : cases) {
        const CommandRun run = Dunmoral(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        if (c.status == 0) continue;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST(CommandOptions, MisusedOptionsAreUsageErrors) {
    const char* const cases[] = {
        "--model fast 2024",
        "--model",
        "--zone",
        "--zone= 2024",
        "--zone '' 2024",  // empty, in either form, is no value
        "--format ics --zone '' 2024",
        "--model '' 2024",
        "next --after ''",
        "--hemisphere east 2024",
        "--hemisphere=",
        "--after 2024-01-01T00:00Z 2024",
        "next 2024",
        "2024 next",
        "next --count 0",
        "next --count 10001",
        "next --count 1x",
        "next --count +1",
        "--count 2 2024",
        "next --count 10000 --after 5340-01-01T00:00Z",
        "next --format ics",
        "next --after 2024-02-30T00:00Z",
        "next --after 2024-03-20T03:06",
        "next --after 2024-03-20",
        "next --after 2024-03-20T25:00Z",
        "next --after 2024-03-20T03:06:61Z",
        "next --after 6000-01-01T00:00Z",
        "--format ics --zone UTC 2024",
    };
    for (const char* arguments : cases) {
        const CommandRun run = Dunmoral(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("dunmoral: ", 0), 0u) << arguments << ": " << run.err;
    }
}

TEST(CommandHemispheres, TheSouthNamesTheSeasonsAndKeepsTheEvents) {
    const CommandRun north = Dunmoral("--model mean --zone TT 2000");
    const CommandRun south = Dunmoral("--model mean --zone TT --hemisphere south 2000");
    ASSERT_EQ(south.status, 0);
    std::string expected = north.out;
    for (const auto& [from, to] : {std::pair{"Spring\n", "@1\n"}, {"Summer\n", "@2\n"},
                                   {"Autumn\n", "Spring\n"}, {"Winter\n", "Summer\n"},
                                   {"@1\n", "Autumn\n"}, {"@2\n", "Winter\n"}}) {
        expected.replace(expected.find(from), std::string(from).size(), to);
    }
    EXPECT_EQ(south.out, expected);
    EXPECT_EQ(Dunmoral("--model mean --zone TT --hemisphere north 2000").out, north.out);

    const std::vector<Record> csv = CsvOf("--hemisphere south 2000");
    const char* const kSeasons[] = {"autumn", "winter", "spring", "summer"};
    const char* const kEvents[] = {"March equinox", "June solstice", "September equinox",
                                   "December solstice"};
    ASSERT_EQ(csv.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(csv[i].at("season"), kSeasons[i]);
        EXPECT_EQ(csv[i].at("event"), kEvents[i]);
    }
}

// The 2024 season starts in UTC, as the command gives them to "next".
std::vector<Record> Utc2024() { return CsvOf("--model true --zone UTC 2024 2025"); }

TEST(CommandNext, TakesTheFirstSeasonStartAfterTheInstant) {
    const std::vector<Record> utc = Utc2024();
    ASSERT_EQ(utc.size(), 8u);
    const std::time_t march = PosixTimeOf(utc[0]);
    struct Case {
        std::string after;
        std::size_t expected;  // index into utc
        long secondsUntil;
    } cases[] = {
        {IsoUtc(march - 1), 0, 1},
        {IsoUtc(march), 1, static_cast<long>(PosixTimeOf(utc[1]) - march)},
        {IsoUtc(march + 1), 1, static_cast<long>(PosixTimeOf(utc[1]) - march - 1)},
        {"2024-12-31T23:00:00+01:00", 4, static_cast<long>(PosixTimeOf(utc[4]) - 1735682400)},
    };
    for (const Case& c : cases) {
        const CommandRun run = Dunmoral("next --zone UTC --format json --after " + c.after);
        ASSERT_EQ(run.status, 0) << c.after << ": " << run.err;
        const Record& e = utc[c.expected];
        EXPECT_NE(run.out.find("\"year\":" + e.at("year") + ","), std::string::npos) << c.after << run.out;
        EXPECT_NE(run.out.find("\"event\":\"" + e.at("event") + "\""), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"second\":" + e.at("second") + ","), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(",\"seconds_until\":" + std::to_string(c.secondsUntil) + "}\n"),
                  std::string::npos) << c.after << run.out;
        EXPECT_EQ(run.out.front(), '{');
    }
}

TEST(CommandNext, SaysTheTimeLeftInWords) {
    const std::vector<Record> utc = Utc2024();
    ASSERT_EQ(utc.size(), 8u);
    const std::time_t march = PosixTimeOf(utc[0]);
    struct Case {
        long before;
        const char* words;
    } cases[] = {
        {1, "Begins in 1 second"},
        {61, "Begins in 1 minute 1 second"},
        {3 * 3600 + 59, "Begins in 3 hours"},
        {12 * 86400 + 3 * 3600 + 300, "Begins in 12 days 3 hours"},
        {86400, "Begins in 1 day"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Dunmoral("next --zone +01:00 --after " + IsoUtc(march - c.before));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 5u) << run.out;
        EXPECT_EQ(lines[0], "March equinox");
        EXPECT_EQ(lines[3], "Season: spring begins in the northern hemisphere");
        EXPECT_EQ(lines[4], c.words);
    }
    const CommandRun south = Dunmoral("next --hemisphere south --format csv --after " + IsoUtc(march - 5));
    const std::vector<Record> records = CsvRecords(south.out);
    ASSERT_EQ(records.size(), 1u) << south.out << south.err;
    EXPECT_EQ(records[0].at("season"), "autumn");
    EXPECT_EQ(records[0].at("model"), "true");
    EXPECT_EQ(records[0].at("zone"), "local");
    EXPECT_EQ(records[0].at("seconds_until"), "5");
}

TEST(CommandNext, CountsTheNextStartsInEveryFormat) {
    const std::vector<Record> utc = Utc2024();
    ASSERT_EQ(utc.size(), 8u);
    const std::time_t march = PosixTimeOf(utc[0]);
    const std::string after = " --after " + IsoUtc(march + 1);
    const std::vector<Record> csv = CsvRecords(Dunmoral("next --count 5 --zone UTC --format csv" + after).out);
    ASSERT_EQ(csv.size(), 5u);
    for (std::size_t i = 0; i < csv.size(); ++i) {
        EXPECT_EQ(csv[i].at("year"), utc[i + 1].at("year"));
        EXPECT_EQ(csv[i].at("event"), utc[i + 1].at("event"));
        EXPECT_EQ(csv[i].at("seconds_until"), std::to_string(PosixTimeOf(utc[i + 1]) - march - 1));
    }
    // JSON: an array once --count is given, even of one.
    const CommandRun json = Dunmoral("next --count 1 --zone UTC --format json" + after);
    EXPECT_EQ(json.out.rfind("[\n{\"year\":2024,", 0), 0u) << json.out;
    EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n") << json.out;
    const std::vector<std::string> text = LinesOf(Dunmoral("next --count 2 --zone UTC" + after).out);
    ASSERT_EQ(text.size(), 11u);
    EXPECT_EQ(text[0], "June solstice");
    EXPECT_EQ(text[5], "");
    EXPECT_EQ(text[6], "September equinox");
    EXPECT_EQ(text[10].rfind("Begins in ", 0), 0u);
    // "next" beside years says so, wherever it stands.
    for (const char* arguments : {"next 2024", "2024 next", "2020..2024 next --count 2"}) {
        const CommandRun run = Dunmoral(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.err.rfind("dunmoral: 'dunmoral next' takes no years", 0), 0u) << run.err;
    }
}

TEST(CommandNext, LooksFromNowByDefault) {
    const CommandRun run = Dunmoral("next --format json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t at = run.out.find("\"seconds_until\":");
    ASSERT_NE(at, std::string::npos);
    const long seconds = std::stol(run.out.substr(at + 16));
    EXPECT_GT(seconds, 0);
    EXPECT_LT(seconds, 100L * 86400) << "a season starts at least every quarter year";
}

TEST(CommandIcs, WritesACalendarOfFoldedCrLfLines) {
    const std::string years = " --format ics 1500 1752 2024..2026";
    const CommandRun run = DunmoralWith("SOURCE_DATE_EPOCH=1700000000", years);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> physical;
    std::size_t start = 0;
    for (std::size_t end; (end = run.out.find("\r\n", start)) != std::string::npos; start = end + 2) {
        physical.push_back(run.out.substr(start, end - start));
    }
    EXPECT_EQ(start, run.out.size()) << "every line ends in CR LF";
    std::vector<std::string> lines;  // unfolded
    for (const std::string& line : physical) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (!line.empty() && line[0] == ' ') lines.back() += line.substr(1);
        else lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    std::set<std::string> uids;
    std::vector<std::string> starts;
    int events = 0;
    for (const std::string& line : lines) {
        events += line == "BEGIN:VEVENT";
        if (line.rfind("UID:", 0) == 0) uids.insert(line);
        if (line.rfind("DTSTART:", 0) == 0) starts.push_back(line.substr(8));
        if (line.rfind("DTSTAMP:", 0) == 0) {
            EXPECT_EQ(line, "DTSTAMP:20231114T221320Z");
        }
    }
    EXPECT_EQ(events, 20);
    EXPECT_EQ(uids.size(), 20u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VERSION:2.0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UID:2024-march-equinox@dunmoral"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SUMMARY:Spring begins (March equinox)"), lines.end());
    // The UTC instants of the true model, the default for calendars.
    const std::vector<Record> utc = CsvOf("--model true --zone UTC 2024..2026");
    ASSERT_EQ(starts.size(), 20u);
    for (std::size_t i = 0; i < utc.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%04d%02d%02dT%02d%02d%02dZ",
                      Field(utc[i], "date_year"), Field(utc[i], "month"), Field(utc[i], "day"),
                      Field(utc[i], "hour"), Field(utc[i], "minute"), Field(utc[i], "second"));
        EXPECT_EQ(starts[8 + i], expected);
    }
    // The same UIDs and instants on another day, for another hemisphere.
    const CommandRun again = DunmoralWith("SOURCE_DATE_EPOCH=1800000000", years + " --hemisphere south");
    std::vector<std::string> againLines = LinesOf(again.out);
    for (const std::string& uid : uids) {
        EXPECT_NE(std::find(againLines.begin(), againLines.end(), uid), againLines.end()) << uid;
    }
    EXPECT_NE(again.out.find("SUMMARY:Autumn begins (March equinox)"), std::string::npos);
}

TEST(CommandIcs, AYearAskedTwiceGivesEachEventOnce) {
    for (const char* events : {"seasons", "all"}) {
        const CommandRun run = Dunmoral(std::string("--format ics --events ") + events + " 2024 2023..2025");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> uids;
        for (const std::string& line : LinesOf(run.out)) {
            if (line.rfind("UID:", 0) == 0) uids.push_back(line);
        }
        const std::set<std::string> distinct(uids.begin(), uids.end());
        EXPECT_EQ(distinct.size(), uids.size()) << events;
        EXPECT_EQ(uids.size(), std::string(events) == "all" ? 78u : 12u) << events;
        EXPECT_EQ(distinct.count("UID:2024-lichun@dunmoral"), std::string(events) == "all" ? 1u : 0u);
    }
    // 1174 holds two perihelia, near its two ends: two UIDs.
    const CommandRun twice = Dunmoral("--format ics --events apsides 1174 1174");
    const std::vector<std::string> lines = LinesOf(twice.out);
    for (const char* uid : {"UID:1174-perihelion@dunmoral", "UID:1174-perihelion-2@dunmoral",
                            "UID:1174-aphelion@dunmoral"}) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), uid), 1) << uid << twice.out;
    }
}

TEST(CommandIcs, DescribesTheModel) {
    const CommandRun mean = Dunmoral("--format ics --model mean 2024");
    const CommandRun truth = Dunmoral("--format ics 2024");
    ASSERT_EQ(mean.status, 0) << mean.err;
    auto unfolded = [](std::string text) {
        for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
        return text;
    };
    EXPECT_NE(unfolded(mean.out).find("DESCRIPTION:The March equinox of 2024\\, when spring begins "
                                      "in the northern hemisphere. Mean model"),
              std::string::npos) << mean.out;
    EXPECT_NE(unfolded(truth.out).find("True model"), std::string::npos);
    EXPECT_NE(unfolded(truth.out).find("within 1 s of JPL's DE431"), std::string::npos);
}

}  // namespace
