// Delta T at published years, the leap-second table from small files, and
// the clocks of TT, UT1 and UTC around their edges.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "timescale/leap_seconds.h"
#include "timescale/sha1.h"
#include "timescale/time_scales.h"

namespace dunmoral {
namespace {

// Counts Julian years of 365.25 days from 2000.0, which is noon TT on 1 January 2000. A whole year
// therefore need not fall on 1 January of the civil calendar: 1970.0 gives 2440587.5.
double JdeOfYear(double year) { return 2451545.0 + (year - 2000.0) * 365.25; }

// Julian day numbers of the days the tests look at.
constexpr std::int64_t k1971Dec31 = 2441317;
// A Julian day number belongs to the civil day whose noon it marks, so that day begins at the
// number minus 0.5. The constants can be checked against each other: 1972 was a leap year, so 1
// July is 182 days after 1 January, and 1974 begins 366 + 365 = 731 days after 1972.
constexpr std::int64_t k1972Jan01 = 2441318;
constexpr std::int64_t k1972Jul01 = 2441500;
constexpr std::int64_t k1974Jan01 = 2442049;
constexpr std::int64_t k2016Dec31 = 2457754;
constexpr std::int64_t k2017Jan01 = 2457755;

TEST(DeltaT, PublishedValues) {
    struct Case {
        double year;
        double seconds;
        double tolerance;
        const char* source;
    };
    // The tolerance follows the source: 0.001 s where the table gives three decimals, 0.02 s for
    // observed values given to two, and rounding error alone for the parabola. The parabola is
    // centred on 1825, so -3000 lies 48.25 centuries from its vertex and 5000 lies 31.75.
    const Case cases[] = {
        // Knots of Table S15 (Morrison et al. 2021), where the spline is its
        // own published value.
        {-720.0, 20371.848, 0.001, "S15"},
        {-100.0, 11557.668, 0.001, "S15"},
        {400.0, 6535.116, 0.001, "S15"},
        {1000.0, 1650.393, 0.001, "S15"},
        {1600.0, 109.127, 0.001, "S15"},
        {1800.0, 18.367, 0.001, "S15"},
        {1900.0, -1.977, 0.001, "S15"},
        // Observed values, as the Astronomical Almanac tabulates them.
        {1960.0, 33.15, 0.02, "observed"},
        {1970.0, 40.18, 0.02, "observed"},
        {1980.0, 50.54, 0.02, "observed"},
        {2000.0, 63.83, 0.02, "observed"},
        {2010.0, 66.07, 0.02, "observed"},
        {2020.0, 69.36, 0.02, "observed"},
        // The long-term parabola of Stephenson, Morrison and Hohenkerk (2016).
        {-3000.0, -320.0 + 32.5 * 48.25 * 48.25, 1e-6, "parabola"},
        {5000.0, -320.0 + 32.5 * 31.75 * 31.75, 1e-6, "parabola"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaTSeconds(JdeOfYear(c.year)), c.seconds, c.tolerance)
            << c.year << " (" << c.source << ")";
    }
}

TEST(DeltaT, JoinsWithoutSteps) {
    // Across each join the value moves no more than its slope allows.
    for (const double year : {-1200.0, -720.0, 1950.0, 1955.5003, 1973.0, 2023.7057, 2500.0}) {
        const double jde = JdeOfYear(year);
        // The two samples are 0.02 day apart. Even at -1200, where the curve falls by about 20 s a
        // year, it moves only about 0.001 s in that time, so a change of 0.01 s would mean a jump
        // between two pieces.
        const double step = DeltaTSeconds(jde + 0.01) - DeltaTSeconds(jde - 0.01);
        EXPECT_LT(std::fabs(step), 0.01) << year;
    }
}

TEST(DeltaT, AnyDouble) {
    EXPECT_TRUE(std::isnan(DeltaTSeconds(std::numeric_limits<double>::quiet_NaN())));
    // Squaring a distance as large as 1e300 would overflow to infinity, so a finite result means
    // that the argument is limited before the parabola is applied. NaN is the exception and passes
    // through as NaN.
    for (const double jde : {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        const double seconds = DeltaTSeconds(jde);
        EXPECT_TRUE(std::isfinite(seconds)) << jde;
        EXPECT_LT(seconds, 4e9) << jde;
    }
}

// DUNMORAL_FIXTURES must be defined by the build as a string literal, because it is joined to "/"
// at compile time.
std::string Fixture(const char* name) { return std::string(DUNMORAL_FIXTURES "/") + name; }

TEST(LeapSecondsList, GoodFile) {
    const LeapSecondsLoad load = LoadLeapSecondsList(Fixture("leap-seconds-good.list").c_str());
    ASSERT_EQ(load.status, LeapSecondsLoad::Status::Ok) << load.problem;
    // Stops the test here if the count is wrong, since the lines below index up to entry 2.
    ASSERT_EQ(load.table.entries.size(), 3u);
    EXPECT_EQ(load.table.entries[0].dayNumber, k1972Jan01);
    EXPECT_EQ(load.table.entries[0].taiMinusUtc, 10);
    EXPECT_EQ(load.table.entries[1].dayNumber, k1972Jul01);
    EXPECT_EQ(load.table.entries[2].taiMinusUtc, 12);
    EXPECT_EQ(load.table.expiryDayNumber, k1974Jan01);
}

TEST(LeapSecondsList, MalformedFileIsReportedOnceAndTheBuiltInCopyUsed) {
    const std::string path = Fixture("leap-seconds-malformed.list");
    const LeapSecondsLoad load = LoadLeapSecondsList(path.c_str());
    EXPECT_EQ(load.status, LeapSecondsLoad::Status::Malformed);
    EXPECT_EQ(load.problem.rfind("line 7:", 0), 0u) << load.problem;

    // A temporary file stands in for the error stream, so that the message can be read back and
    // its lines counted.
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    const LeapSecondTable chosen = ChooseLeapSecondTable(path.c_str(), report);
    // The chosen table does not say where it came from; its expiry day is what identifies it as
    // the built-in one.
    EXPECT_EQ(chosen.expiryDayNumber, BuiltInLeapSecondTable().expiryDayNumber);
    // The stream has just been written, and C requires repositioning before it is read.
    std::rewind(report);
    char line[512] = {0};
    ASSERT_NE(std::fgets(line, sizeof line, report), nullptr);
    EXPECT_NE(std::string(line).find("line 7:"), std::string::npos) << line;
    EXPECT_EQ(std::fgets(line, sizeof line, report), nullptr) << "one line only";
    std::fclose(report);
}

TEST(LeapSecondsList, MissingFileSilentlyGivesTheBuiltInCopy) {
    const std::string path = Fixture("no-such.list");
    EXPECT_EQ(LoadLeapSecondsList(path.c_str()).status, LeapSecondsLoad::Status::Missing);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    const LeapSecondTable chosen = ChooseLeapSecondTable(path.c_str(), report);
    EXPECT_EQ(chosen.entries.size(), BuiltInLeapSecondTable().entries.size());
    // A position of 0 shows that nothing was written: a missing file is a normal case, unlike a
    // malformed one, which earns a message.
    EXPECT_EQ(std::ftell(report), 0L);
    std::fclose(report);
}

TEST(LeapSecondsList, EachFault) {
    const std::string head = "#@ 2335219200\n2272060800 10\n";
    struct Case {
        std::string text;
        const char* problem;
    };
    // The added entries are variations on "2287785600 11", which would be a good line: 182 days
    // after the first entry, at midnight and one second more. Each case breaks one rule, so the
    // start of the message shows which check caught it.
    const Case cases[] = {
        {head + "2287785600 11 12\n", "line 3:"},   // a third number
        {head + "2287785600\n", "line 3:"},         // no offset
        {head + "2287785601 11\n", "line 3:"},      // not at midnight
        {head + "2272060800 11\n", "line 3:"},      // not increasing
        {head + "2287785600 12\n", "line 3:"},      // two seconds at once
        {head + "99999999999999999999 11\n", "line 3:"},  // too large
        {"#@ 2335219201\n2272060800 10\n", "line 1:"},    // expiry not at midnight
        {"2272060800 10\n", "no expiry"},
        {"#@ 2335219200\n# nothing else\n", "no leap-second entries"},
        {"#@ 2272060800\n2272060800 10\n", "expiry is not after"},
        {head + "#h 1 2 3 4 5\n", "line 3: hash does not match"},
        {head + "#h 1 2 3 4\n", "line 3: hash is not"},
        {head + "#h 1 2 3 4 5 6\n", "line 3: hash is not"},
    };
    for (const Case& c : cases) {
        const LeapSecondsLoad load = ParseLeapSecondsList(c.text);
        EXPECT_EQ(load.status, LeapSecondsLoad::Status::Malformed) << c.text;
        EXPECT_EQ(load.problem.rfind(c.problem, 0), 0u) << c.text << load.problem;
    }
}

TEST(LeapSecondsList, HashOfFips180Examples) {
    using Words = std::array<std::uint32_t, 5>;
    EXPECT_EQ(Sha1(""), (Words{0xda39a3ee, 0x5e6b4b0d, 0x3255bfef, 0x95601890, 0xafd80709}));
    EXPECT_EQ(Sha1("abc"), (Words{0xa9993e36, 0x4706816a, 0xba3e2571, 0x7850c26c, 0x9cd0d89d}));
    // These 56 bytes do not fit one 64-byte block together with the padding byte and the 8-byte
    // length, so this example also tests carrying the state from one block into the next.
    EXPECT_EQ(Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              (Words{0x84983e44, 0x1c3bd26e, 0xbaae4aa1, 0xf95129e5, 0xe54670f1}));
}

TEST(LeapSecondsList, SystemFileLoads) {
    // No path or no file skips the test, but a file that is present and does not parse fails it.
    const char* path = SystemLeapSecondsPath();
    if (!path) GTEST_SKIP() << "no system leap-seconds.list here";
    const LeapSecondsLoad load = LoadLeapSecondsList(path);
    if (load.status == LeapSecondsLoad::Status::Missing) GTEST_SKIP() << "no " << path;
    ASSERT_EQ(load.status, LeapSecondsLoad::Status::Ok) << load.problem;
    // The list had 28 entries once the leap second of 2016 was in it, and entries are added, not
    // removed. A newer file may hold more, so the count is a lower bound.
    EXPECT_GE(load.table.entries.size(), 28u);
    EXPECT_EQ(load.table.entries.front().dayNumber, k1972Jan01);
}

// The TT instant `seconds` after 00:00:00 TT of a day.
double Tt(std::int64_t dayNumber, double seconds) {
    // The half day is taken off because a Julian day starts at noon, while the tests count seconds
    // from midnight.
    return static_cast<double>(dayNumber) - 0.5 + seconds / 86400.0;
}

TEST(Utc, BothSidesOfTheLeapSecondOf2016) {
    // TAI - UTC went from 36 to 37 s: 2017-01-01 00:00:00 UTC is 00:01:09.184 TT.
    struct Case {
        double ttSeconds;
        std::int64_t dayNumber;
        std::int32_t secondOfDay;
    };
    // Before the step UTC is TT - 68.184 s, after it TT - 69.184 s. At 68.3 the old offset gives
    // 0.116 s past midnight, but the new day has not begun, so the reading stays on 31 December as
    // second 86400. At 69.3 the new offset gives 0.116 s, which is second 0 of 1 January.
    const Case cases[] = {
        {67.0, k2016Dec31, 86398},
        {68.0, k2016Dec31, 86399},
        {68.3, k2016Dec31, 86400},  // 23:59:60
        {69.1, k2016Dec31, 86400},
        {69.3, k2017Jan01, 0},
        {70.5, k2017Jan01, 1},
    };
    // The built-in table is passed in, so the result does not depend on a leap-second file
    // installed on the machine.
    const LeapSecondTable table = BuiltInLeapSecondTable();
    for (const Case& c : cases) {
        const ClockReading utc = ReadUtcClock(Tt(k2017Jan01, c.ttSeconds), table);
        EXPECT_EQ(utc.dayNumber, c.dayNumber) << c.ttSeconds;
        EXPECT_EQ(utc.secondOfDay, c.secondOfDay) << c.ttSeconds;
    }
    // Second 86400 has to become 23:59:60 of the old day. Plain division by 3600 would give hour
    // 24.
    const CivilTime leap = CivilTimeOf(ReadUtcClock(Tt(k2017Jan01, 68.5), table));
    EXPECT_EQ(leap.date.year, 2016);
    EXPECT_EQ(leap.date.month, 12);
    EXPECT_EQ(leap.date.day, 31);
    EXPECT_EQ(leap.hour, 23);
    EXPECT_EQ(leap.minute, 59);
    EXPECT_EQ(leap.second, 60);
}

TEST(Utc, IsUT1BeforeTheTableAndFromItsExpiry) {
    const LeapSecondsLoad load = LoadLeapSecondsList(Fixture("leap-seconds-good.list").c_str());
    ASSERT_EQ(load.status, LeapSecondsLoad::Status::Ok);
    // 1972-01-01 00:00:00 UTC is 00:00:42.184 TT; the fixture expires at
    // 1974-01-01 00:00:00 UTC, 00:00:44.184 TT.
    const double beforeTable = Tt(k1972Jan01, 42.0);
    // 43.0 - 42.184 = 0.816 s, so this is second 0 of the first day in the table. At the other end
    // the offset is 32.184 + 12 = 44.184 s, and 44.0 falls 0.184 s short of the expiry.
    const double firstInTable = Tt(k1972Jan01, 43.0);
    const double lastInTable = Tt(k1974Jan01, 44.0);
    const double afterExpiry = Tt(k1974Jan01, 44.5);
    for (const double jde : {beforeTable, afterExpiry}) {
        const ClockReading utc = ReadUtcClock(jde, load.table);
        const ClockReading ut1 = ReadClock(jde, TimeScale::UT1);
        EXPECT_EQ(utc.dayNumber, ut1.dayNumber) << jde;
        EXPECT_EQ(utc.secondOfDay, ut1.secondOfDay) << jde;
    }
    // UT1 still reads 1971 at this instant, because Delta T is already a little more than 42 s.
    EXPECT_EQ(ReadUtcClock(beforeTable, load.table).dayNumber, k1971Dec31);
    const ClockReading first = ReadUtcClock(firstInTable, load.table);
    EXPECT_EQ(first.dayNumber, k1972Jan01);
    EXPECT_EQ(first.secondOfDay, 0);
    const ClockReading last = ReadUtcClock(lastInTable, load.table);
    EXPECT_EQ(last.dayNumber, k1974Jan01 - 1);
    EXPECT_EQ(last.secondOfDay, 86399);
}

TEST(Clock, TruncatesTowardsEarlierTimes) {
    // Exact binary fractions: 1/1024 day before midnight of day -1 is
    // 86315.625 s into day -1; UT1 of 12:00:00.5 TT in 2000 is 63.8 s earlier.
    const ClockReading tt = ReadClock(-0.5 - 1.0 / 1024.0, TimeScale::TT);
    // Midnight at the start of day 0 is -0.5, and the instant lies 84.375 s before it. Rounding
    // towards zero instead of down would put it in the wrong day.
    EXPECT_EQ(tt.dayNumber, -1);
    EXPECT_EQ(tt.secondOfDay, 86315);
    // A double of this size resolves about 40 microseconds, so the half second survives the
    // addition and keeps the reading clear of a whole-second edge.
    const double noon = 2451545.0 + 0.5 / 86400.0;
    EXPECT_EQ(ReadClock(noon, TimeScale::TT).secondOfDay, 43200);
    const double deltaT = DeltaTSeconds(noon);
    EXPECT_EQ(ReadClock(noon, TimeScale::UT1).secondOfDay,
              static_cast<std::int32_t>(std::floor(43200.5 - deltaT)));
    // Delta T of about 21 hours at -3000 moves UT1 to the day before.
    const double jde3000 = JdeOfYear(-3000.0) + 0.25;  // 18:00 TT
    // Delta T is about 75342 s here, and 18:00 is second 64800, so UT1 is 10542 s before midnight,
    // near 21:04 on the previous day.
    const ClockReading ancient = ReadClock(jde3000, TimeScale::UT1);
    EXPECT_EQ(ancient.dayNumber, ReadClock(jde3000, TimeScale::TT).dayNumber - 1);
}

TEST(Clock, AnyDoubleGivesAReadingInRange) {
    for (const double jde : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300, -1e300, 0.0}) {
        for (const TimeScale scale : {TimeScale::TT, TimeScale::UT1, TimeScale::UTC}) {
            // Converting NaN or an oversized double to an integer is undefined in C++, so
            // ReadClock has to deal with such values first. The test asks for a reading in range,
            // not for a particular one. Second 86400 is excluded because none of these inputs is
            // in a leap second.
            const ClockReading reading = ReadClock(jde, scale);
            EXPECT_GE(reading.secondOfDay, 0) << jde;
            EXPECT_LT(reading.secondOfDay, 86400) << jde;
            const CivilTime civil = CivilTimeOf(reading);
            EXPECT_GE(civil.date.month, 1) << jde;
            EXPECT_LE(civil.date.month, 12) << jde;
        }
    }
}

TEST(CivilTime, OffsetKeepsTheLeapSecondAsSecond60) {
    struct Case {
        ClockReading utc;
        std::int32_t offsetSeconds;
        std::int32_t day, hour, minute, second;
    };
    // A leap second happens at the same instant in every zone, so the offset must move the hour
    // and minute while second 60 stays. Simply adding 3600 to 86400 would give 01:00:00 and lose
    // it. The neighbours 86399 and 0 show that ordinary seconds just shift.
    const Case cases[] = {
        {{k2016Dec31, 86400}, 0, 31, 23, 59, 60},
        {{k2016Dec31, 86400}, 3600, 1, 0, 59, 60},      // +01:00
        {{k2016Dec31, 86400}, -5 * 3600, 31, 18, 59, 60},  // -05:00
        {{k2016Dec31, 86399}, 3600, 1, 0, 59, 59},
        {{k2017Jan01, 0}, 3600, 1, 1, 0, 0},
        {{k2017Jan01, 30}, -60, 31, 23, 59, 30},
    };
    for (const Case& c : cases) {
        const CivilTime civil = CivilTimeAtOffset(c.utc, c.offsetSeconds);
        EXPECT_EQ(civil.date.day, c.day) << c.offsetSeconds;
        EXPECT_EQ(civil.hour, c.hour) << c.offsetSeconds;
        EXPECT_EQ(civil.minute, c.minute) << c.offsetSeconds;
        EXPECT_EQ(civil.second, c.second) << c.offsetSeconds;
    }
}

TEST(CivilTime, ReadingAtOffsetMovesTheReadingByTheOffset) {
    struct Case {
        ClockReading utc;
        std::int32_t offsetSeconds;
        ClockReading local;
    };
    // The sum is brought back into one day and the day number adjusted: 3600 - 17762 = -14162, and
    // adding 86400 gives 72238 on the day before. Unlike CivilTimeAtOffset, this function does not
    // keep the leap second: 86400 counts as 86399, so an hour later is 3599, not 3600.
    const Case cases[] = {
        {{2451545, 43200}, 0, {2451545, 43200}},
        {{2451545, 3600}, -17762, {2451544, 72238}},  // back over midnight
        {{2451545, 80000}, 50400, {2451546, 44000}},  // on over midnight
        {{2451545, 0}, -1, {2451544, 86399}},
        {{2451545, 86399}, 1, {2451546, 0}},
        {{2451545, 86400}, 3600, {2451546, 3599}},  // a leap second: as 23:59:59
        {{2451545, 86400}, -3600, {2451545, 82799}},
    };
    for (const Case& c : cases) {
        const ClockReading local = ReadingAtOffset(c.utc, c.offsetSeconds);
        EXPECT_EQ(local.dayNumber, c.local.dayNumber) << c.offsetSeconds;
        EXPECT_EQ(local.secondOfDay, c.local.secondOfDay) << c.offsetSeconds;
    }
}

TEST(CivilTime, OffsetCrossesTheChangeOfCalendar) {
    // 23:30 UTC on 2 September 1752 is 00:30 on 14 September an hour east.
    const CivilTime civil = CivilTimeAtOffset({kFirstGregorianDayNumber - 1, 84600}, 3600);
    // The calendar has to be chosen from the shifted day. The UTC day is still Julian, but 84600 +
    // 3600 = 88200 s runs 1800 s into the first Gregorian day.
    EXPECT_EQ(civil.calendar, Calendar::Gregorian);
    EXPECT_EQ(civil.date.year, 1752);
    EXPECT_EQ(civil.date.month, 9);
    EXPECT_EQ(civil.date.day, 14);
    EXPECT_EQ(civil.minute, 30);
}

TEST(CivilTime, PosixSecondsBothWays) {
    struct Case {
        std::int64_t posixSeconds;
        ClockReading utc;
    };
    // Negative times must round down to the day: -1 is the last second of 1969-12-31, not a
    // negative second of 1970-01-01. 1483228800 / 86400 = 17167 days, and 2440588 + 17167 =
    // 2457755.
    const Case cases[] = {
        {0, {2440588, 0}},
        {-1, {2440587, 86399}},
        {86399, {2440588, 86399}},
        {1483228800, {k2017Jan01, 0}},
        {-86400 * std::int64_t{1000000} - 30, {2440588 - 1000001, 86370}},
    };
    for (const Case& c : cases) {
        const ClockReading utc = ReadingOfPosixSeconds(c.posixSeconds);
        EXPECT_EQ(utc.dayNumber, c.utc.dayNumber) << c.posixSeconds;
        EXPECT_EQ(utc.secondOfDay, c.utc.secondOfDay) << c.posixSeconds;
        EXPECT_EQ(PosixSecondsOf(c.utc), c.posixSeconds);
    }
    // The leap second that ended 2016 counts as the first second of 2017.
    EXPECT_EQ(PosixSecondsOf({k2016Dec31, 86400}), 1483228800);
    // Any time_t has a reading: -2^63 s is 30592 s into its day.
    const ClockReading earliest = ReadingOfPosixSeconds(INT64_MIN);
    // INT64_MIN has no positive counterpart in 64 bits, so the division must not work by negating
    // its input. The quotient is about -106751991167300.65 days, rounded down to -106751991167301.
    EXPECT_EQ(earliest.dayNumber, 2440588 - 106751991167301);
    EXPECT_EQ(earliest.secondOfDay, 30592);
}

}  // namespace
}  // namespace dunmoral
