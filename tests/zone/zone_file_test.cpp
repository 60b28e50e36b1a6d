// The zone reader: TZ rules read strictly, zone files checked through, and,
// where glibc and the system's database are there, every zone against
// glibc at each of its changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "tzif_builder.h"
#include "zone/system_zone.h"
#include "zone/windows_zones_table.h"
#include "zone/tz_rule.h"
#include "zone/zone_file.h"
#include "zone/zone_names.h"

namespace {

using namespace dunmoral;

// 2024-03-31 00:59:59 and 01:00:00 UTC, Europe's change to summer time;
// 2024-10-27 00:59:59 and 01:00:00, its change back; 2024-01-15 and
// 2024-07-15 12:00, a winter's and a summer's day.
constexpr std::int64_t kEuropeSpring = 1711846800, kEuropeAutumn = 1729990800;
constexpr std::int64_t kJanuary = 1705320000, kJuly = 1721044800;

TEST(TzRules, GiveTheOffsetInForce) {
    struct Case {
        const char* rule;
        std::int64_t posixSeconds;
        std::int32_t offsetSeconds;
        const char* abbreviation;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", kEuropeSpring - 1, 3600, "CET"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kEuropeSpring, 7200, "CEST"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kEuropeAutumn - 1, 7200, "CEST"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kEuropeAutumn, 3600, "CET"},
        {"EST5EDT", kJuly, -4 * 3600, "EDT"},  // the United States' days
        {"EST5EDT", kJanuary, -5 * 3600, "EST"},
        {"<+0545>-5:45", kJuly, 20700, "+0545"},
        // The south: daylight time over the new year.
        {"<+1030>-10:30<+1130>-11:30,M10.1.0,M4.1.0", kJanuary, 41400, "+1130"},
        {"ACST-9:30ACDT,M10.1.0,M4.1.0/3", kJuly, 34200, "ACST"},
        // RFC 8536's hours past 24 and below 0: Nuuk's change at -1:00.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", kEuropeSpring - 1, -7200, "-02"},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", kEuropeSpring, -3600, "-01"},
        {"IST-2IDT,M3.4.4/26,M10.5.0", kJuly, 3 * 3600, "IDT"},
        // Daylight time all year, as zic writes it, and Julian days.
        {"EST5EDT,0/0,J365/25", kJanuary, -4 * 3600, "EDT"},
        {"EST5EDT,J60,J300", kJuly, -4 * 3600, "EDT"},
        {"UTC0", kJuly, 0, "UTC"},
    };
    for (const Case& c : cases) {
        TzRule rule;
        std::string cause;
        ASSERT_TRUE(ParseTzRule(c.rule, rule, cause)) << c.rule << ": " << cause;
        const ZoneOffset offset = TzRuleOffsetAt(rule, c.posixSeconds);
        EXPECT_EQ(offset.seconds, c.offsetSeconds) << c.rule << " at " << c.posixSeconds;
        EXPECT_EQ(offset.abbreviation, c.abbreviation) << c.rule << " at " << c.posixSeconds;
    }
}

TEST(TzRules, NameWhatIsWrong) {
    struct Case {
        const char* rule;
        const char* cause;  // a part of it
    } cases[] = {
        {"<AB>5", "at least three characters"},
        {"AB5", "at least three characters"},
        {"<A,B>5", "holds only letters, digits"},
        {"<A\x1b" "B>5", "holds only letters, digits"},
        {"<ABC5", "never closed"},
        {"EST", "no offset"},
        {"EST99", "UTC-99:00, outside -15:59:59..+15:59:59"},
        {"EST-16", "UTC+16:00, outside"},
        {"EST-15:30EDT", "daylight time makes UTC+16:30"},
        {"EST5:60", "beyond 59"},
        {"EST5EDT,M3.2.0", "two days of change"},
        {"EST5EDT,M13.2.0,M11.1.0", "a day of change"},
        {"EST5EDT,M3.6.0,M11.1.0", "a day of change"},
        {"EST5EDT,M3.2.7,M11.1.0", "a day of change"},
        {"EST5EDT,J0,J300", "a day of change"},
        {"EST5EDT,366,300", "a day of change"},
        {"EST5EDT,M3.2.0/168,M11.1.0", "too many hours"},
        {"EST5EDT,M3.2.0,M11.1.0x", "goes on after"},
        {"EST5\xc3\xa9", "at least three characters"},
    };
    for (const Case& c : cases) {
        TzRule rule;
        std::string cause;
        EXPECT_FALSE(ParseTzRule(c.rule, rule, cause)) << c.rule;
        EXPECT_NE(cause.find(c.cause), std::string::npos) << c.rule << ": " << cause;
    }
}

class ZoneFileReads : public testing::Test {
protected:
    ZoneFileRead Read(const std::string& bytes, ZoneRules& rules, std::string& cause) {
        std::ofstream(path, std::ios::binary) << bytes;
        return ReadZoneFile(path, rules, cause);
    }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path = testing::TempDir() + "dunmoral-zone-file-test";
};

TEST_F(ZoneFileReads, ChangesAndTheClosingRule) {
    ZoneRules rules;
    std::string cause;
    ASSERT_EQ(Read(test::BerlinLikeTzif(), rules, cause), ZoneFileRead::Ok) << cause;
    struct Case {
        std::int64_t posixSeconds;
        std::int32_t offsetSeconds;
        const char* abbreviation;
    } cases[] = {
        {-5364662400, 3208, "LMT"},      // 1800, before the first change
        {-2422051209, 3208, "LMT"},
        {-2422051208, 3600, "CET"},      // the change to CET
        {315964799, 3600, "CET"},
        {kEuropeSpring, 7200, "CEST"},   // the closing rule, from the last change
        {2215468800 + 100 * 86400, 7200, "CEST"},  // 2040's summer
    };
    for (const Case& c : cases) {
        const ZoneOffset offset = ZoneRulesOffsetAt(rules, c.posixSeconds);
        EXPECT_EQ(offset.seconds, c.offsetSeconds) << c.posixSeconds;
        EXPECT_EQ(offset.abbreviation, c.abbreviation) << c.posixSeconds;
    }
    EXPECT_EQ(ReadZoneFile(path + "-missing", rules, cause), ZoneFileRead::Missing);
}

TEST_F(ZoneFileReads, RefuseWhatDoesNotHoldTogether) {
    const std::string good = test::BerlinLikeTzif();
    const std::size_t secondHeader = 44 + 7;
    std::string leap = good, badType = good, badVersion = good;
    leap[secondHeader + 28 + 3] = 1;      // one leap second, in the 64-bit header's count
    badType[secondHeader + 44 + 16] = 9;  // the first change's type, after two times
    const std::string unsorted =
        test::TzifBytes({{315964800, 0}, {-2422051208, 0}}, {{3600, false, "CET"}}, "");
    badVersion[4] = '9';
    struct Case {
        const char* what;
        std::string bytes;
        const char* cause;
    } cases[] = {
        {"empty", "", "does not begin as a TZif file"},
        {"other text", "# not a zone file\n", "does not begin as a TZif file"},
        {"version", badVersion, "version"},
        {"cut short", good.substr(0, good.size() - 40), "do not hold together"},
        {"no footer", good.substr(0, good.size() - 28), "closing rule"},
        {"leap seconds", leap, "leap seconds"},
        {"unsorted", unsorted, "out of order"},
        {"type", badType, "out of order or of no type"},
        {"abbreviation", test::TzifBytes({}, {{0, false, "U\x1bT"}}, ""), "printable ASCII"},
        {"offset", test::TzifBytes({}, {{16 * 3600, false, "XYZ"}}, ""), "beyond 15:59:59"},
        {"no types", test::TzifBytes({}, {}, ""), "empty"},
        {"footer", test::TzifBytes({}, {{0, false, "UTC"}}, "<AB>0"), "closing rule is no TZ rule"},
    };
    for (const Case& c : cases) {
        ZoneRules rules;
        std::string cause;
        EXPECT_EQ(Read(c.bytes, rules, cause), ZoneFileRead::NotAZoneFile) << c.what;
        EXPECT_NE(cause.find(c.cause), std::string::npos) << c.what << ": " << cause;
    }
}

TEST(WindowsZones, MapToTheDatabasesNames) {
    struct Case {
        const char* windows;
        const char* iana;
    } cases[] = {
        {"W. Europe Standard Time", "Europe/Berlin"},
        {"Eastern Standard Time", "America/New_York"},
        {"India Standard Time", "Asia/Calcutta"},  // CLDR's name, a link of the database
        {"Nepal Standard Time", "Asia/Katmandu"},
        {"UTC", "Etc/UTC"},
        {"AUS Central Standard Time", "Australia/Darwin"},  // the first in byte order
        {"Yukon Standard Time", "America/Whitehorse"},
        {"w. europe standard time", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowsZoneToIana(c.windows), c.iana) << c.windows;
}

#if !defined(_WIN32)
// Each name CLDR gives is one the shipped database lists, so that its file
// is in the ZIP.
TEST(WindowsZones, NameListedZones) {
    std::vector<std::string> names;
    if (!ReadZoneNames("/usr/share/zoneinfo", names)) GTEST_SKIP() << "no /usr/share/zoneinfo";
    for (const WindowsZoneName& zone : kWindowsZoneNames) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), zone.iana)) << zone.windows;
    }
}
#endif

#if !defined(_WIN32)
// Every zone and link of the system's database, read by the reader, against
// glibc reading the same file: a second either side of each change from
// 1800 on, and each half year to 2500, past every file's last change.
TEST(ZoneFilesAgainstGlibc, EveryZoneAtEveryChange) {
    std::vector<std::string> names;
    if (!ReadZoneNames("/usr/share/zoneinfo", names)) GTEST_SKIP() << "no /usr/share/zoneinfo";
    const char* const saved = std::getenv("TZ");
    const std::string savedTz = saved != nullptr ? saved : "";
    constexpr std::int64_t k1800 = -5364662400, k2500 = 16725225600;
    for (const std::string& name : names) {
        ZoneRules rules;
        std::string cause;
        ASSERT_EQ(ReadZoneFile("/usr/share/zoneinfo/" + name, rules, cause), ZoneFileRead::Ok)
            << name << ": " << cause;
        std::vector<std::int64_t> instants;
        for (std::int64_t change : rules.changeSeconds) {
            if (change >= k1800) instants.insert(instants.end(), {change - 1, change});
        }
        for (std::int64_t t = k1800; t < k2500; t += 182 * 86400 + 43200) instants.push_back(t);
        setenv("TZ", (":/usr/share/zoneinfo/" + name).c_str(), 1);
        tzset();
        for (std::int64_t t : instants) {
            const std::time_t time = static_cast<std::time_t>(t);
            std::tm local{};
            ASSERT_NE(localtime_r(&time, &local), nullptr);
            const ZoneOffset offset = ZoneRulesOffsetAt(rules, t);
            ASSERT_EQ(offset.seconds, local.tm_gmtoff) << name << " at " << t;
            ASSERT_EQ(offset.abbreviation, local.tm_zone) << name << " at " << t;
        }
    }
    if (saved != nullptr) setenv("TZ", savedTz.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
#endif

}  // namespace
