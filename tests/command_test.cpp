// The dunmoral command driven as a user drives it, through a shell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "expected_reports.h"
#include "seasons/true_season.h"

namespace {

// The command in SeasonYear's settings, which --model mean --zone TT
// give: the report of SeasonYear, byte for byte.
CommandRun FirstRelease(const std::string& arguments) { return Dunmoral("--model mean --zone TT " + arguments); }

const std::string kReport2000 = WithUnixLineEnds(kExpectedReports[0].text);
const std::string kReport2022 = WithUnixLineEnds(kExpectedReports[1].text);

TEST(Command, ReportsYearsAndRangesInTheOrderGiven) {
    struct Case {
        const char* arguments;
        std::string out;
    } cases[] = {
        {"2000", kReport2000},
        {"2022 2000", kReport2022 + "\n" + kReport2000},
        {"--format text 2000..2000", kReport2000},
        {"-- 2000", kReport2000},
    };
    for (const Case& c : cases) {
        const CommandRun run = FirstRelease(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
}

TEST(Command, TakesNegativeYearsAndRangesAcrossZero) {
    const CommandRun run = FirstRelease("-10..10 -500");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> firstDates;
    for (std::size_t at = run.out.find("Spring\nDate: "); at != std::string::npos;
         at = run.out.find("Spring\nDate: ", at + 1)) {
        firstDates.push_back(run.out.substr(at + 13, run.out.find('-', at + 14) - at - 13));
    }
    ASSERT_EQ(firstDates.size(), 22u);
    EXPECT_EQ(firstDates.front(), "-011");  // astronomical -10
    EXPECT_EQ(firstDates[10], "-001");      // astronomical 0
    EXPECT_EQ(firstDates[11], "0001");
    EXPECT_EQ(firstDates.back(), "-501");
}

TEST(Command, ReachesBothEndsOfThe32BitRange) {
    const CommandRun run = FirstRelease("2147483646..2147483647 -2147483648");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), 'W'), 3) << "three winter blocks";
}

TEST(Command, ReportsTheCurrentYearByDefault) {
    const std::time_t now = std::time(nullptr);
    const int year = std::gmtime(&now)->tm_year + 1900;
    const CommandRun run = FirstRelease("");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Date: " + std::to_string(year) + "-03-"), std::string::npos) << run.out;
}

TEST(Command, ExplainsBadUsage) {
    const char* const cases[] = {
        "abc", "12x", "2147483648", "-2147483649", "5..1", "1..2..3", "..3", "3..",
        "--frob", "-x", "--format xml", "--format", "2000 --format=",
    };
    for (const char* arguments : cases) {
        const CommandRun run = FirstRelease(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("dunmoral: ", 0), 0u) << arguments << ": " << run.err;
        EXPECT_NE(run.err.find("dunmoral --help"), std::string::npos) << arguments;
    }
}

TEST(Command, HelpAndVersion) {
    const CommandRun help = FirstRelease("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: dunmoral [OPTIONS]", 0), 0u);
    EXPECT_NE(help.out.find("no Delta T"), std::string::npos);
    for (const char* option : {"--model", "--zone", "--hemisphere", "--after", "--list-zones",
                               "dunmoral next", "ics"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    // The years are the code's: ics's are iCalendar's where Delta T is defined.
    EXPECT_EQ(help.out.find('@'), std::string::npos);
    const std::string icsYears =
        "Gregorian, years " + std::to_string(std::max(1, dunmoral::kTrueModelFirstYear)) + " to " +
        std::to_string(std::min(9999, dunmoral::kTrueModelLastYear)) + ".";
    EXPECT_NE(help.out.find(icsYears), std::string::npos) << icsYears;
    const CommandRun version = FirstRelease("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dunmoral " DUNMORAL_VERSION "\n");
}

TEST(Command, FailsWhenTheOutputCannotBeWritten) {
    const CommandRun run = FirstRelease("2000 --format csv >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("dunmoral: ", 0), 0u) << run.err;
}

TEST(Command, EndsQuietlyWhenTheReaderGoesAway) {
    const CommandRun run = FirstRelease("1..1000000 | head -n 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Spring\nDate: 0001-03-23\nTime: 00:49\n");
    EXPECT_EQ(run.err, "");
    // SIGPIPE ends it, as it ends coreutils' tools, in every format and even
    // when the shell that started it ignores the signal: 128 + 13 in sh.
    for (const char* arguments : {"--zone TT 1..200000", "--zone TT --format csv 1..200000",
                                  "--zone TT --format json 1..200000", "--format ics 1..5000"}) {
        const std::string rest = std::string("--model mean ") + arguments + "; echo $? >&2; } | head -c 10";
        const CommandRun cut = DunmoralWith("{", rest);
        const CommandRun ignored = DunmoralWith("trap '' PIPE; {", rest);
        for (const CommandRun* c : {&cut, &ignored}) {
            EXPECT_EQ(c->status, 0) << arguments;
            EXPECT_EQ(c->out.size(), 10u) << arguments;
            EXPECT_EQ(c->err, std::to_string(128 + SIGPIPE) + "\n") << arguments;
        }
    }
}

// The fields of one season, as the report prints them.
std::map<std::string, std::string> ReportFieldsOf(const std::string& report, const std::string& heading) {
    const std::size_t at = report.find(heading + "\nDate: ") + heading.size() + 7;
    const std::string date = report.substr(at, report.find('\n', at) - at);
    const std::size_t monthAt = date.rfind('-', date.size() - 4);
    const std::string time = report.substr(report.find("Time: ", at) + 6, 5);
    return {{"date_year", std::to_string(std::stol(date.substr(0, monthAt)))},
            {"month", std::to_string(std::stol(date.substr(monthAt + 1, 2)))},
            {"day", std::to_string(std::stol(date.substr(monthAt + 4, 2)))},
            {"hour", std::to_string(std::stol(time.substr(0, 2)))},
            {"minute", std::to_string(std::stol(time.substr(3, 2)))}};
}

const char* const kHeadings[] = {"Spring", "Summer", "Autumn", "Winter"};
const char* const kSeasons[] = {"spring", "summer", "autumn", "winter"};
const char* const kEvents[] = {"March equinox", "June solstice", "September equinox",
                               "December solstice"};
const char* const kYears[] = {"2000", "1752", "-4712", "-5000", "2147483647"};

void ExpectRecordAgreesWithReport(std::map<std::string, std::string> record, int season) {
    const std::string year = record["year"];
    const std::string report = FirstRelease(year).out;
    EXPECT_EQ(record["season"], kSeasons[season]);
    EXPECT_EQ(record["event"], kEvents[season]);
    for (const auto& [name, value] : ReportFieldsOf(report, kHeadings[season])) {
        EXPECT_EQ(record[name], value) << year << " " << kSeasons[season] << " " << name;
    }
    const bool julian = std::stol(record["date_year"]) < 1752 ||
                        (record["date_year"] == "1752" && std::stol(record["month"]) < 9);
    EXPECT_EQ(record["calendar"], julian ? "julian" : "gregorian") << year;
    EXPECT_EQ(std::stod(record["jde"]), std::strtod(record["jde"].c_str(), nullptr));
}

TEST(Command, CsvAgreesWithTheReport) {
    std::string arguments = "--format csv";
    for (const char* year : kYears) arguments += std::string(" ") + year;
    const CommandRun run = FirstRelease(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    const std::string kHeader =
        "year,season,event,calendar,date_year,month,day,hour,minute,jde,"
        "model,zone,second,utc_offset,delta_t,id,longitude,distance_au,"
        "name_en,name_pinyin,name_zh_hans,name_zh_hant,name_ja,name_vi\r";
    ASSERT_EQ(line, kHeader);
    std::vector<std::string> names;
    for (std::istringstream header(kHeader.substr(0, kHeader.size() - 1)); std::getline(header, line, ',');) {
        names.push_back(line);
    }
    int records = 0;
    while (std::getline(lines, line)) {
        ASSERT_EQ(line.back(), '\r') << "RFC 4180 lines end in CR LF";
        line.pop_back();
        std::map<std::string, std::string> record;
        std::istringstream fields(line);
        for (const std::string& name : names) std::getline(fields, record[name], ',');
        ExpectRecordAgreesWithReport(record, records % 4);
        ++records;
    }
    EXPECT_EQ(records, 4 * static_cast<int>(std::size(kYears)));
}

// Just enough JSON for the command's output: an array of flat objects whose
// values are strings, numbers or null. Returns false on anything else.
bool ParseJsonRecords(const std::string& text, std::vector<std::map<std::string, std::string>>& records) {
    std::size_t pos = 0;
    auto skipSpace = [&] { while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos; };
    auto expect = [&](char c) { skipSpace(); if (pos < text.size() && text[pos] == c) { ++pos; return true; } return false; };
    auto token = [&](std::string& value) {
        skipSpace();
        if (pos < text.size() && text[pos] == '"') {
            const std::size_t end = text.find('"', pos + 1);
            if (end == std::string::npos) return false;
            value = text.substr(pos + 1, end - pos - 1);
            pos = end + 1;
            return true;
        }
        const std::size_t start = pos;
        while (pos < text.size() && std::string("+-.0123456789eEnul").find(text[pos]) != std::string::npos) ++pos;
        value = text.substr(start, pos - start);
        return !value.empty();
    };
    if (!expect('[')) return false;
    if (expect(']')) return true;
    do {
        if (!expect('{')) return false;
        std::map<std::string, std::string> record;
        do {
            std::string name, value;
            if (!token(name) || !expect(':') || !token(value)) return false;
            record[name] = value;
        } while (expect(','));
        if (!expect('}')) return false;
        records.push_back(record);
    } while (expect(','));
    if (!expect(']')) return false;
    skipSpace();
    return pos == text.size();
}

TEST(Command, JsonAgreesWithTheReport) {
    std::string arguments = "--format=json";
    for (const char* year : kYears) arguments += std::string(" ") + year;
    const CommandRun run = FirstRelease(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::map<std::string, std::string>> records;
    ASSERT_TRUE(ParseJsonRecords(run.out, records)) << run.out;
    ASSERT_EQ(records.size(), 4 * std::size(kYears));
    for (std::size_t i = 0; i < records.size(); ++i) {
        ExpectRecordAgreesWithReport(records[i], static_cast<int>(i % 4));
    }
    EXPECT_EQ(records[0]["jde"], "2451623.80984") << "the shortest round-trip decimal";
}

}  // namespace
