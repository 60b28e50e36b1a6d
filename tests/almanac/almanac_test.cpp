// The true model in UT1 against an almanac: every season start that
// "dunmoral --model true --zone UT1 --format json 1800..2100" prints, its
// date and time to the second, within a minute of the UT instant an
// almanac gives. The almanac here is the Swiss Ephemeris's own UT crossing
// (swe_solcross_ut on DE431, its default Delta T) through
// tools/almanac_seasons.c: a committed fixture of every tenth year, and,
// where the Swiss Ephemeris is found on a native build, every year from the
// program itself. Each check prints its largest difference and where.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

// The committed almanac fixture, compiled in so that every target reads it
// alike.
constexpr char kAlmanacSeasons[] =
#include "almanac_ut_seasons.inc"
    ;

const char* const kEvents[4] = {"March equinox", "June solstice", "September equinox",
                                "December solstice"};

constexpr double kLimitSeconds = 60.0;

// A season start on a clock: its season year and kind (0..3 as kEvents),
// the Julian day number of its civil date and the seconds into that day.
struct ClockedEvent {
    int year = 0, kind = 0;
    std::int64_t dayNumber = 0;
    double seconds = 0.0;
};

// DayNumberOfGregorianDate: the Julian day number of a Gregorian date.
// Given: year, month 1..12, day 1..31; any int32 year (64-bit arithmetic).
// Returns: the day number, 2451545 for 2000-01-01.
// Reference: the usual count of days in 400-year eras from 0000-03-01.
std::int64_t DayNumberOfGregorianDate(std::int64_t year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra + 1721120;
}

// The almanac's lines, "year kind YYYY-MM-DD hh:mm:ss.sss jd_ut", after
// its '#' header; all 1800..2100 dates are Gregorian.
std::vector<ClockedEvent> AlmanacEvents(const std::string& text) {
    std::vector<ClockedEvent> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        ClockedEvent e;
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double second = 0.0;
        const int read = std::sscanf(line.c_str(), "%d %d %d-%d-%d %d:%d:%lf", &e.year, &e.kind,
                                     &year, &month, &day, &hour, &minute, &second);
        EXPECT_EQ(read, 8) << line;
        if (read != 8) continue;
        e.dayNumber = DayNumberOfGregorianDate(year, month, day);
        e.seconds = hour * 3600.0 + minute * 60.0 + second;
        events.push_back(e);
    }
    return events;
}

// The text of a field of one of the command's JSON lines (one flat object
// a line): a number as written, a string without its quotes.
std::string JsonField(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return "";
    std::size_t start = at + key.size();
    if (start < line.size() && line[start] == '"') {
        const std::size_t end = line.find('"', start + 1);
        return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
    }
    const std::size_t end = line.find_first_of(",}", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int IntField(const std::string& line, const char* name) {
    return std::atoi(JsonField(line, name).c_str());
}

// The command's season starts for 1800..2100 in UT1, by year and kind.
std::map<std::pair<int, int>, ClockedEvent> CommandEvents() {
    std::map<std::pair<int, int>, ClockedEvent> events;
    const CommandRun run = Dunmoral("--model true --zone UT1 --format json 1800..2100");
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& line : LinesOf(run.out)) {
        if (line.empty() || line[0] != '{') continue;
        EXPECT_EQ(JsonField(line, "zone"), "UT1") << line;
        EXPECT_EQ(JsonField(line, "calendar"), "gregorian") << line;
        ClockedEvent e;
        e.year = IntField(line, "year");
        e.kind = -1;
        for (int kind = 0; kind < 4; ++kind) {
            if (JsonField(line, "event") == kEvents[kind]) e.kind = kind;
        }
        EXPECT_GE(e.kind, 0) << line;
        e.dayNumber = DayNumberOfGregorianDate(IntField(line, "date_year"), IntField(line, "month"),
                                               IntField(line, "day"));
        e.seconds = IntField(line, "hour") * 3600.0 + IntField(line, "minute") * 60.0 +
                    IntField(line, "second");
        events[{e.year, e.kind}] = e;
    }
    EXPECT_EQ(events.size(), 4u * 301u);
    return events;
}

// Every almanac event beside the command's, each within the limit; prints
// the largest difference (the command's time minus the almanac's, the
// command's truncated to its whole second) and where.
void ExpectWithinAMinute(const std::vector<ClockedEvent>& almanac) {
    const std::map<std::pair<int, int>, ClockedEvent> command = CommandEvents();
    double worst = 0.0;
    ClockedEvent worstAt;
    for (const ClockedEvent& a : almanac) {
        const auto found = command.find({a.year, a.kind});
        ASSERT_NE(found, command.end()) << a.year << " " << kEvents[a.kind];
        const ClockedEvent& c = found->second;
        const double difference =
            static_cast<double>(c.dayNumber - a.dayNumber) * 86400.0 + (c.seconds - a.seconds);
        EXPECT_LE(std::fabs(difference), kLimitSeconds) << a.year << " " << kEvents[a.kind];
        if (std::fabs(difference) >= std::fabs(worst)) {
            worst = difference;
            worstAt = a;
        }
    }
    std::printf("%zu season starts in UT1; largest difference from the almanac %+.3f s, %d %s\n",
                almanac.size(), worst, worstAt.year, kEvents[worstAt.kind]);
}

TEST(AlmanacFixture, EveryTenthYearWithinAMinute) {
    const std::vector<ClockedEvent> almanac = AlmanacEvents(kAlmanacSeasons);
    ASSERT_EQ(almanac.size(), 4u * 31u);
    ExpectWithinAMinute(almanac);
}

#ifdef DUNMORAL_ALMANAC_REFERENCE
// The almanac program's output for every year, read through a pipe.
std::string AlmanacProgramOutput(const std::string& arguments) {
    const std::string line = std::string(DUNMORAL_ALMANAC_REFERENCE) + " " + arguments;
    std::FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << line;
    return text;
}

TEST(AlmanacEveryYear, EveryYearWithinAMinute) {
    const std::vector<ClockedEvent> almanac = AlmanacEvents(AlmanacProgramOutput("1800 2100"));
    ASSERT_EQ(almanac.size(), 4u * 301u);
    ExpectWithinAMinute(almanac);
}
#endif

}  // namespace
