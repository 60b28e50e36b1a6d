// The command's events: the default on the reader's clock, --events and
// --longitude, their fields and their bad values, the hemisphere of the
// zone's location, and terms near midnight in Beijing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

bool HaveZoneDatabase() { return std::ifstream("/usr/share/zoneinfo/zone1970.tab").good(); }

TEST(CommandDefaults, TheTrueModelInTheLocalZoneForEveryFormat) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    for (const char* format : {"text", "csv", "json"}) {
        const std::string given = std::string("--format ") + format + " 2026";
        const CommandRun plain = DunmoralWith("TZ=Europe/Berlin", given);
        const CommandRun asked = DunmoralWith("TZ=Europe/Berlin", "--model true --zone local " + given);
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(plain.out, asked.out) << format;
    }
    const std::vector<std::string> text = LinesOf(DunmoralWith("TZ=Europe/Berlin", "2026").out);
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text[0], "March equinox");
    EXPECT_EQ(text[1], "Date: 2026-03-20");
    EXPECT_EQ(text[2], "Time: 15:45:57 CET (+01:00)");
    EXPECT_EQ(text[3], "Season: spring begins in the northern hemisphere");
    // The mean model elsewhere than TT: to the minute, and named.
    const std::vector<std::string> mean = LinesOf(Dunmoral("--model mean --zone UTC 2026").out);
    ASSERT_GE(mean.size(), 3u);
    EXPECT_EQ(mean[2], "Time: 14:39 UTC, mean model");
}

TEST(CommandDefaults, TheHemisphereOfTheZonesLocationUnlessGiven) {
    if (!HaveZoneDatabase()) GTEST_SKIP() << "no tz database in /usr/share/zoneinfo";
    struct Case {
        const char* environment;
        const char* arguments;
        const char* season;  // that the March equinox begins
    } cases[] = {
        {"TZ=Australia/Sydney", "", "autumn"},
        {"TZ=America/Sao_Paulo", "", "autumn"},
        {"TZ=Europe/Berlin", "", "spring"},
        {"TZ=Australia/Sydney", "--hemisphere north", "spring"},
        {"", "--zone Africa/Johannesburg", "autumn"},
        {"", "--zone Asia/Calcutta", "spring"},  // a link, placed by its zone
        {"", "--zone -03:00", "spring"},         // an offset is no place
        {"", "--zone UTC", "spring"},
        {"TZ=Pacific/Auckland", "--format ics", "autumn"},
        {"TZ=Pacific/Auckland", "--zone Europe/Berlin", "spring"},
    };
    for (const Case& c : cases) {
        const std::string arguments = std::string(c.arguments) + " --events seasons 2026";
        const CommandRun run = DunmoralWith(c.environment, "--format json " + arguments);
        ASSERT_EQ(run.status, 0) << c.environment << " " << arguments << ": " << run.err;
        if (std::string(c.arguments) == "--format ics") {
            const CommandRun ics = DunmoralWith(c.environment, arguments);
            EXPECT_NE(ics.out.find("Autumn begins (March equinox)"), std::string::npos) << ics.out;
            continue;
        }
        EXPECT_NE(run.out.find("\"season\":\"" + std::string(c.season) + "\",\"event\":\"March equinox\""),
                  std::string::npos)
            << c.environment << " " << arguments << run.out;
    }
    // Without the system's tables the built-in copy places the zone: a
    // zoneinfo folder with the zones but no zone1970.tab or zone.tab.
    const CommandRun copy = DunmoralWith(
        "d=$(mktemp -d) && ln -s /usr/share/zoneinfo/tzdata.zi /usr/share/zoneinfo/Australia \"$d\" &&"
        " TZDIR=\"$d\"",
        "--zone Australia/Sydney --format csv 2026; rm -rf \"$d\"");
    const std::vector<Record> south = CsvRecords(copy.out);
    ASSERT_EQ(south.size(), 4u) << copy.err;
    EXPECT_EQ(south[0].at("season"), "autumn");
    EXPECT_EQ(copy.err, "");
}

TEST(CommandEvents, BadValuesAreUsageErrorsWithNothingOnStdout) {
    for (const char* arguments :
         {"--longitude 360", "--longitude -1", "--longitude nan", "--longitude 1e400", "--longitude ''",
          "--longitude inf", "--longitude 0x10", "--longitude 10,,20", "--longitude 10,", "--longitude=",
          "--events foo", "--events ''", "--events seasons,", "--events=", "--events Seasons",
          "--model mean --events terms", "--model mean --events all", "--model mean --events apsides",
          "--model mean --longitude 90", "--model mean --events seasons,cross-quarter",
          "next --model mean --events terms", "--format ics --model mean --longitude 10",
          "--version --events foo"}) {
        const CommandRun run = Dunmoral(std::string(arguments) + " 2024");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("dunmoral: ", 0), 0u) << arguments << ": " << run.err;
    }
    EXPECT_EQ(Dunmoral("--model mean --events seasons --zone TT 2024").status, 0);
}

TEST(CommandEvents, EachGroupOnceInTimeOrderWithItsFields) {
    struct Case {
        const char* events;
        std::size_t count;  // in 2024
        std::set<std::string> someIds;
    } cases[] = {
        {"seasons", 4, {"march-equinox", "december-solstice"}},
        {"terms", 24, {"xiaohan", "march-equinox", "lichun"}},
        {"seasons,terms", 24, {"june-solstice", "qingming"}},
        {"cross-quarter", 4, {"lichun", "lixia", "liqiu", "lidong"}},
        {"apsides", 2, {"perihelion", "aphelion"}},
        {"all", 26, {"perihelion", "daxue", "december-solstice"}},
    };
    for (const Case& c : cases) {
        const std::vector<Record> records = CsvOf(std::string("--zone UTC --events ") + c.events + " 2024");
        ASSERT_EQ(records.size(), c.count) << c.events;
        std::set<std::string> ids;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Record& r = records[i];
            ids.insert(r.at("id"));
            if (i > 0) {
                EXPECT_LT(std::stod(records[i - 1].at("jde")), std::stod(r.at("jde"))) << c.events;
            }
            const double distanceAu = std::stod(r.at("distance_au"));
            EXPECT_GT(distanceAu, 0.983) << r.at("id");
            EXPECT_LT(distanceAu, 1.017) << r.at("id");
            const bool apsis = r.at("id") == "perihelion" || r.at("id") == "aphelion";
            EXPECT_EQ(r.at("longitude").empty(), apsis) << r.at("id");
            for (const char* column : {"name_en", "name_pinyin", "name_zh_hans", "name_zh_hant", "name_ja",
                                       "name_vi"}) {
                EXPECT_FALSE(r.at(column).empty()) << r.at("id") << " " << column;
            }
        }
        EXPECT_EQ(ids.size(), records.size()) << c.events << ": no event twice";
        for (const std::string& id : c.someIds) EXPECT_EQ(ids.count(id), 1u) << c.events << " " << id;
    }
    // The year rule: Xiaohan opens the terms, the December solstice closes them.
    const std::vector<Record> terms = CsvOf("--zone UTC --events terms 2024");
    EXPECT_EQ(terms.front().at("id"), "xiaohan");
    EXPECT_EQ(terms.front().at("month"), "1");
    EXPECT_EQ(terms.back().at("id"), "december-solstice");
    EXPECT_EQ(terms[2].at("event"), "Spring Commences");
    EXPECT_EQ(terms[2].at("name_zh_hans"), "立春");
    EXPECT_EQ(terms[2].at("season"), "");
    EXPECT_EQ(terms[5].at("season"), "spring");
    // JSON: null where CSV is empty.
    const CommandRun json = Dunmoral("--zone UTC --events apsides --format json 2024");
    EXPECT_NE(json.out.find("\"season\":null,\"event\":\"Perihelion\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"id\":\"perihelion\",\"longitude\":null,\"distance_au\":0.983"),
              std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"name_pinyin\":\"Perihelion\""), std::string::npos) << json.out;
}

TEST(CommandEvents, TextBlocksAreHeadedByTheEventsName) {
    // The 2024 perihelion fell on 3 January near 00:39 UTC, 0.98331 au away.
    const std::vector<std::string> lines =
        LinesOf(Dunmoral("--zone UTC --events terms,apsides --longitude 7.5 2024").out);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              (std::vector<std::string>{"Perihelion", "Date: 2024-01-03"}));
    EXPECT_EQ(lines[2].rfind("Time: 00:3", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("Distance: 0.98330", 0), 0u) << lines[3];
    EXPECT_EQ(lines[5], "Moderate Cold");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Solar longitude 7.5"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Season: spring begins in the northern hemisphere"), 1);
}

TEST(CommandEvents, LongitudesAskedForJoinTheYearsEvents) {
    const std::vector<Record> records = CsvOf("--zone UTC --longitude 187.5,90,7.25 --events apsides 2024");
    ASSERT_EQ(records.size(), 5u);
    const std::vector<Record> seasons = CsvOf("--zone UTC 2024");
    std::vector<std::string> ids;
    for (const Record& r : records) ids.push_back(r.at("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"perihelion", "longitude-7.25", "june-solstice", "aphelion",
                                             "longitude-187.5"}));
    // A longitude of the catalogue is its event, at the same instant.
    EXPECT_EQ(records[2].at("jde"), seasons[1].at("jde"));
    EXPECT_EQ(records[2].at("season"), "summer");
    EXPECT_EQ(records[4].at("event"), "Solar longitude 187.5");
    EXPECT_EQ(records[4].at("longitude"), "187.5");
    EXPECT_EQ(records[4].at("name_zh_hans"), "Solar longitude 187.5");
}

TEST(CommandEvents, NextRunsOnAcrossTheYearsEvents) {
    const std::vector<Record> next =
        CsvRecords(Dunmoral("next --zone UTC --events terms,apsides --count 4 --format csv "
                            "--after 2024-12-20T00:00Z").out);
    ASSERT_EQ(next.size(), 4u);
    const char* const ids[] = {"december-solstice", "perihelion", "xiaohan", "dahan"};
    const char* const years[] = {"2024", "2025", "2025", "2025"};
    for (std::size_t i = 0; i < next.size(); ++i) {
        EXPECT_EQ(next[i].at("id"), ids[i]) << i;
        EXPECT_EQ(next[i].at("year"), years[i]) << i;
        if (i > 0) {
            EXPECT_LT(std::stol(next[i - 1].at("seconds_until")), std::stol(next[i].at("seconds_until")));
        }
    }
}

// The days from 1970-01-01 of a Gregorian date (Hinnant's days_from_civil).
long long DayNumber(const std::string& year, const std::string& month, const std::string& day) {
    long long y = std::stoll(year);
    const long long m = std::stoll(month), d = std::stoll(day);
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

long long DayNumber(const std::string& isoDate) {
    return DayNumber(isoDate.substr(0, 4), isoDate.substr(5, 2), isoDate.substr(8, 2));
}

// The terms of DE431 near midnight in Beijing (tools/beijing_midnight_terms.c),
// where a calendar's date is easily a day off: the date and time at +08:00
// and in Asia/Shanghai (whose summer time of 1986..1991 takes two of them
// past midnight) are DE431's, the time within 5 s.
TEST(CommandEvents, TermsNearMidnightInBeijingFallOnTheirDay) {
    std::ifstream fixture(DUNMORAL_FIXTURES "/beijing_midnight_terms.txt");
    ASSERT_TRUE(fixture.good());
    struct Case {
        std::string year, longitude, date;
        int secondOfDay;
    };
    std::vector<Case> cases;
    std::string years;
    for (std::string line; std::getline(fixture, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Case c;
        std::string time;
        fields >> c.year >> c.longitude >> c.date >> time;
        c.secondOfDay = std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
                        std::stoi(time.substr(6, 2));
        cases.push_back(c);
        years += " " + c.year;
    }
    ASSERT_GE(cases.size(), 30u);
    EXPECT_EQ(cases[cases.size() - 2].date, "2021-12-21") << "the 2021 winter solstice among them";
    for (const char* zone : {"Asia/Shanghai", "+08:00"}) {
        if (std::string(zone) == "Asia/Shanghai" && !HaveZoneDatabase()) continue;
        const std::vector<Record> records = CsvOf(std::string("--events terms --zone ") + zone + years);
        for (const Case& c : cases) {
            const Record* found = nullptr;
            for (const Record& r : records) {
                if (r.at("year") == c.year && r.at("longitude") == c.longitude) found = &r;
            }
            ASSERT_NE(found, nullptr) << c.year << " " << c.longitude;
            const Record& r = *found;
            // China kept summer time in 1986..1991: there the zone's clock
            // is an hour ahead of Beijing's standard time.
            const int shift = r.at("utc_offset") == "+09:00" ? 3600 : 0;
            EXPECT_EQ(r.at("utc_offset"), shift ? "+09:00" : "+08:00") << zone << " " << c.year;
            const long long expected = DayNumber(c.date) * 86400 + c.secondOfDay + shift;
            const long long got = DayNumber(r.at("date_year"), r.at("month"), r.at("day")) * 86400 +
                                  std::stoi(r.at("hour")) * 3600 + std::stoi(r.at("minute")) * 60 +
                                  std::stoi(r.at("second"));
            EXPECT_EQ(got / 86400, expected / 86400) << zone << " " << c.year << " " << c.longitude;
            EXPECT_LE(std::llabs(got - expected), 5LL) << zone << " " << c.year << " " << c.longitude;
        }
    }
}

}  // namespace
