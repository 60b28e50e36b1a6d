// The next season start after an instant, as the page's countdown and the
// command's "next" ask for it: a start is next until its own second, across
// the turn of the year, in either model, and refused past the model's years.

#include <gtest/gtest.h>

#include <cstdint>

#include "seasons/next_start.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

ClockReading StartOf(std::int32_t year, SeasonKind kind, SeasonModel model) {
    SeasonInstant utc{};
    EXPECT_EQ(ComputeSeasonInstant(year, kind, model, TimeScale::UTC, utc), SeasonStatus::Ok);
    return utc.clock;
}

ClockReading SecondsAfter(const ClockReading& reading, std::int64_t seconds) {
    return ReadingOfPosixSeconds(PosixSecondsOf(reading) + seconds);
}

TEST(NextSeasonStart, IsTheStartUntilItsSecondThenTheOneAfter) {
    struct Case {
        std::int32_t year;
        SeasonKind kind;
        SeasonModel model;
        std::int64_t secondsFromStart;  // the instant asked about
        std::int32_t nextYear;
        SeasonKind nextKind;
    };
    const Case cases[] = {
        {2026, SeasonKind::Winter, SeasonModel::True, -1, 2026, SeasonKind::Winter},
        {2026, SeasonKind::Winter, SeasonModel::True, 0, 2027, SeasonKind::Spring},
        {2026, SeasonKind::Winter, SeasonModel::Mean, 0, 2027, SeasonKind::Spring},
        {2027, SeasonKind::Spring, SeasonModel::True, -86400 * 80, 2027, SeasonKind::Spring},
        {2000, SeasonKind::Summer, SeasonModel::True, 0, 2000, SeasonKind::Autumn},
        {-500, SeasonKind::Autumn, SeasonModel::True, 1, -500, SeasonKind::Winter},
    };
    for (const Case& c : cases) {
        const ClockReading after = SecondsAfter(StartOf(c.year, c.kind, c.model), c.secondsFromStart);
        NextStart next{};
        ASSERT_EQ(NextSeasonStart(after, c.model, next), SeasonStatus::Ok) << c.year;
        EXPECT_EQ(next.year, c.nextYear) << c.year << " " << c.secondsFromStart;
        EXPECT_EQ(next.kind, c.nextKind) << c.year << " " << c.secondsFromStart;
        const ClockReading want = StartOf(c.nextYear, c.nextKind, c.model);
        EXPECT_EQ(next.utc.clock.dayNumber, want.dayNumber);
        EXPECT_EQ(next.utc.clock.secondOfDay, want.secondOfDay);
    }
}

TEST(NextSeasonStart, RefusesInstantsPastTheModelsYears) {
    const ClockReading last = StartOf(kTrueModelLastYear, SeasonKind::Winter, SeasonModel::True);
    const ClockReading first = StartOf(kTrueModelFirstYear, SeasonKind::Spring, SeasonModel::True);
    for (const ClockReading after : {last, SecondsAfter(first, -86400LL * 800),
                                     ClockReading{-1, 0}, ClockReading{INT64_MAX, 0},
                                     ClockReading{INT64_MIN, 0}}) {
        NextStart next{};
        EXPECT_EQ(NextSeasonStart(after, SeasonModel::True, next), SeasonStatus::YearOutOfRange)
            << after.dayNumber;
    }
}

TEST(SeasonBegunIn, SwapsTheSeasonsInTheSouth) {
    const SeasonKind south[] = {SeasonKind::Autumn, SeasonKind::Winter, SeasonKind::Spring,
                                SeasonKind::Summer};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(SeasonBegunIn(Hemisphere::North, kSeasonKinds[k]), kSeasonKinds[k]);
        EXPECT_EQ(SeasonBegunIn(Hemisphere::South, kSeasonKinds[k]), south[k]);
    }
}

}  // namespace
}  // namespace dunmoral
