// ComputeSeasonInstant, the one entry every caller uses: its ranges, its
// errors, and how the scales relate. The true model's own instants are tested
// with the solar theory; these tests hold for any TrueSeasonJde.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "astro/calendar_instant.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

constexpr std::int32_t kMinYear = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxYear = std::numeric_limits<std::int32_t>::max();
// TT comes first because the scale test below uses index 0 as the reference for the other two.
constexpr TimeScale kScales[] = {TimeScale::TT, TimeScale::UT1, TimeScale::UTC};

TEST(SeasonInstant, MeanInTTForEveryYearAsTheReportHasIt) {
    for (const std::int32_t year : {kMinYear, -808252, 0, 1752, 2000, 759189, kMaxYear}) {
        for (const SeasonKind kind : kSeasonKinds) {
            SeasonInstant out{};
            ASSERT_EQ(ComputeSeasonInstant(year, kind, SeasonModel::Mean, TimeScale::TT, out),
                      SeasonStatus::Ok) << year;
            // Exact equality of doubles is meant: the mean model must hand on the value of
            // MeanSeasonJde without further arithmetic.
            EXPECT_EQ(out.jdeTT, MeanSeasonJde(kind, year));
            const CalendarInstant report = JdeToCalendarInstant(out.jdeTT);
            EXPECT_EQ(out.civil.date.year, report.year) << year;
            EXPECT_EQ(out.civil.date.month, report.month) << year;
            EXPECT_EQ(out.civil.date.day, report.day) << year;
            EXPECT_EQ(out.civil.hour, report.hour) << year;
            EXPECT_EQ(out.civil.minute, report.minute) << year;
            // The mean instant in TT exists for any int32 year, but Delta T is offered only within
            // the true model's range, so an Ok status alone does not mean that deltaT can be used.
            EXPECT_EQ(out.hasDeltaT, InTrueModelRange(year)) << year;
        }
    }
}

TEST(SeasonInstant, YearsJustInsideAndOutsideTheRange) {
    struct Case {
        SeasonModel model;
        TimeScale scale;
    };
    // Mean with TT is left out because it has no year limit. The other five pairs need Delta T or
    // the true model, and share one range.
    const Case cases[] = {
        {SeasonModel::Mean, TimeScale::UT1}, {SeasonModel::Mean, TimeScale::UTC},
        {SeasonModel::True, TimeScale::TT},  {SeasonModel::True, TimeScale::UT1},
        {SeasonModel::True, TimeScale::UTC},
    };
    for (const Case& c : cases) {
        const SeasonYearRange years = ModelYearRange(c.model, c.scale);
        EXPECT_EQ(years.firstYear, kTrueModelFirstYear);
        EXPECT_EQ(years.lastYear, kTrueModelLastYear);
        SeasonInstant out{};
        for (const std::int32_t year : {kTrueModelFirstYear, kTrueModelLastYear}) {
            EXPECT_EQ(ComputeSeasonInstant(year, SeasonKind::Winter, c.model, c.scale, out),
                      SeasonStatus::Ok) << year;
            EXPECT_TRUE(out.hasDeltaT);
        }
        for (const std::int32_t year :
             {kMinYear, kTrueModelFirstYear - 1, kTrueModelLastYear + 1, kMaxYear}) {
            // A marker no season of these years could have. It replaces the result of the earlier
            // successful calls, so the check after the call can tell that a refused year leaves
            // the output untouched.
            out.jdeTT = -1.0;
            EXPECT_EQ(ComputeSeasonInstant(year, SeasonKind::Spring, c.model, c.scale, out),
                      SeasonStatus::YearOutOfRange) << year;
            EXPECT_EQ(out.jdeTT, -1.0) << "left as it was";
        }
    }
}

TEST(SeasonInstant, ArgumentsOutsideTheirEnumerators) {
    SeasonInstant out{};
    // In each call one argument is bad and the others are good, so the status can come from that
    // argument alone. 4 and -1 lie just past the two ends of the season values.
    EXPECT_EQ(ComputeSeasonInstant(2000, static_cast<SeasonKind>(4), SeasonModel::Mean,
                                   TimeScale::TT, out), SeasonStatus::BadArgument);
    EXPECT_EQ(ComputeSeasonInstant(2000, static_cast<SeasonKind>(-1), SeasonModel::Mean,
                                   TimeScale::TT, out), SeasonStatus::BadArgument);
    EXPECT_EQ(ComputeSeasonInstant(2000, SeasonKind::Spring, static_cast<SeasonModel>(2),
                                   TimeScale::TT, out), SeasonStatus::BadArgument);
    EXPECT_EQ(ComputeSeasonInstant(2000, SeasonKind::Spring, SeasonModel::Mean,
                                   static_cast<TimeScale>(3), out), SeasonStatus::BadArgument);
}

// Seconds from the TT reading to the reading in another scale.
double SecondsBehindTT(const SeasonInstant& tt, const SeasonInstant& other) {
    // The day difference has to be counted, as the two readings may fall on different days: 30 s
    // into one day against 86390 s into the day before gives 86400 + (30 - 86390) = 40 s. The
    // result is positive when the other scale reads earlier.
    return static_cast<double>(tt.clock.dayNumber - other.clock.dayNumber) * 86400.0 +
           (tt.clock.secondOfDay - other.clock.secondOfDay);
}

TEST(SeasonInstant, ScalesTrailTTByDeltaTAndTheLeapSeconds) {
    for (const SeasonModel model : {SeasonModel::Mean, SeasonModel::True}) {
        for (const std::int32_t year : {kTrueModelFirstYear, -500, 1600, 1980, 2016, 2020,
                                        kTrueModelLastYear}) {
            for (const SeasonKind kind : kSeasonKinds) {
                // One instant read in the three scales. The scale may change the clock reading but
                // not jdeTT or deltaT. The tolerances further down come from whole seconds: with a
                // Delta T of 63.8 s the readings differ by 63 or 64 s, and UTC may add nearly
                // another second.
                SeasonInstant in[3];
                for (int s = 0; s < 3; ++s) {
                    ASSERT_EQ(ComputeSeasonInstant(year, kind, model, kScales[s], in[s]),
                              SeasonStatus::Ok);
                    EXPECT_EQ(in[s].jdeTT, in[0].jdeTT);
                    EXPECT_EQ(in[s].deltaT, in[0].deltaT);
                }
                // Truncating both readings moves the difference by under 1 s.
                EXPECT_NEAR(SecondsBehindTT(in[0], in[1]), in[0].deltaT, 1.0) << year;
                // UTC keeps within a second of UT1, and is UT1 outside its table.
                EXPECT_NEAR(SecondsBehindTT(in[0], in[2]), in[0].deltaT, 2.0) << year;
            }
        }
    }
}

TEST(SeasonInstant, UtcIn2016IsTAIMinus36Seconds) {
    // TAI - UTC was 36 s through 2016; the whole seconds of TT and UTC then
    // differ by 68 or 69 s, by the fraction of the TT reading.
    for (const SeasonKind kind : kSeasonKinds) {
        SeasonInstant tt{};
        SeasonInstant utc{};
        ASSERT_EQ(ComputeSeasonInstant(2016, kind, SeasonModel::Mean, TimeScale::TT, tt),
                  SeasonStatus::Ok);
        ASSERT_EQ(ComputeSeasonInstant(2016, kind, SeasonModel::Mean, TimeScale::UTC, utc),
                  SeasonStatus::Ok);
        // TT is ahead of UTC by 32.184 + 36 = 68.184 s. At a TT second of 1000.1 the floors are
        // 1000 and 931, a difference of 69; at 1000.5 they are 1000 and 932, a difference of 68.
        // The exact value can therefore be tested without a tolerance.
        const double ttSeconds = SplitJulianDay(tt.jdeTT).fraction * 86400.0;
        const double want = std::floor(ttSeconds) - std::floor(ttSeconds - 68.184);
        EXPECT_EQ(SecondsBehindTT(tt, utc), want);
    }
}

TEST(SeasonInstantThreads, ManyThreadsAtOnceAgree) {
    // The first UTC reading loads the leap-second table; every thread may be
    // the first.
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized after, so each thread can write its own
    // element without a lock.
    std::vector<std::int32_t> seconds(8, -1);
    for (std::size_t t = 0; t < seconds.size(); ++t) {
        threads.emplace_back([t, &seconds] {
            SeasonInstant out{};
            // Results of the earlier years are overwritten; what is kept is the reading for 2029,
            // the last year of the loop.
            for (std::int32_t year = 1990; year < 2030; ++year) {
                ComputeSeasonInstant(year, SeasonKind::Summer, SeasonModel::True, TimeScale::UTC,
                                     out);
            }
            seconds[t] = out.clock.secondOfDay;
        });
    }
    // The joins must come before the comparison, since they make the threads' writes visible here.
    for (std::thread& thread : threads) thread.join();
    for (const std::int32_t s : seconds) EXPECT_EQ(s, seconds[0]);
}

}  // namespace
}  // namespace dunmoral
