// Zones read from their own files answer as glibc's localtime_r does for the
// same file: offsets and abbreviations through the listed transitions and
// the footer's rule beyond them, every ten days over six centuries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "zone/zone_file.h"
#include "zone/zone_names.h"

namespace dunmoral {
namespace {

#if !defined(_WIN32)  // glibc's answer, and a tz database to read
// Zones whose footers take each form: northern and southern daylight time,
// negative daylight saving (Dublin, Casablanca), negative and late change
// times (Nuuk, Jerusalem), a two-hour step (Troll), half and quarter hours,
// and no daylight time at all.
constexpr const char* kZones[] = {
    "Europe/Berlin",   "America/New_York", "Australia/Sydney", "America/Santiago",
    "Europe/Dublin",   "Africa/Casablanca", "America/Nuuk",    "Asia/Jerusalem",
    "Antarctica/Troll", "Pacific/Chatham", "Asia/Kolkata",     "Asia/Kathmandu",
    "Pacific/Kiritimati", "Etc/UTC"};

TEST(ZoneFiles, AnswerAsTheCLibraryDoes) {
    const char* const saved = std::getenv("TZ");
    const std::string savedTz = saved ? saved : "";
    for (const char* name : kZones) {
        const std::string path = ZoneInfoDirectory() + "/" + name;
        ZoneRules rules;
        ASSERT_TRUE(ReadZoneRules(path, rules)) << name;
        ASSERT_EQ(setenv("TZ", (":" + path).c_str(), 1), 0);
        tzset();
        int mismatches = 0;
        // 1850-01-01 to 2450-01-01, every ten days and a few hours more, so
        // that the readings walk through the hours of the day.
        for (std::int64_t t = -3786825600; t < 15149030400 && mismatches < 3; t += 10 * 86400 + 3607) {
            const std::time_t time = static_cast<std::time_t>(t);
            std::tm local{};
            ASSERT_NE(localtime_r(&time, &local), nullptr);
            const ZoneOffset offset = RulesOffsetAt(rules, t);
            if (offset.seconds != local.tm_gmtoff || offset.abbreviation != local.tm_zone) {
                ADD_FAILURE() << name << " at " << t << ": " << offset.seconds << " "
                              << offset.abbreviation << ", glibc " << local.tm_gmtoff << " "
                              << local.tm_zone;
                ++mismatches;
            }
        }
    }
    if (saved) setenv("TZ", savedTz.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
#endif

TEST(ZoneFiles, RefuseWhatIsNoZoneFile) {
    ZoneRules rules;
    EXPECT_FALSE(ReadZoneRules("/no/such/file", rules));
    EXPECT_FALSE(ReadZoneRules(DUNMORAL_TEST_ZONEINFO "/tzdata.zi", rules));
}

}  // namespace
}  // namespace dunmoral
