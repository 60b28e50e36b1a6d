// The next event after an instant, as the page's countdown and the command's
// "next" ask for it: an event is next until its own second, across the turn
// of the year, for each group, in either model, and refused past the model's
// years or for what the model does not compute.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "events/event_catalogue.h"
#include "seasons/next_start.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

using events::FindEvent;

ClockReading StartOf(std::int32_t year, const char* id, SeasonModel model) {
    EventInstant utc{};
    EXPECT_EQ(ComputeEventInstant(year, *FindEvent(id), model, TimeScale::UTC, utc),
              SeasonStatus::Ok) << id;
    return utc.instant.clock;
}

ClockReading SecondsAfter(const ClockReading& reading, std::int64_t seconds) {
    return ReadingOfPosixSeconds(PosixSecondsOf(reading) + seconds);
}

TEST(NextEvent, IsTheEventUntilItsSecondThenTheOneAfter) {
    struct Case {
        std::int32_t year;
        const char* id;
        std::int64_t secondsFromIt;  // the instant asked about
        std::uint32_t groups;
        SeasonModel model;
        std::int32_t nextYear;
        const char* nextId;
    };
    const Case cases[] = {
        {2026, "december-solstice", -1, events::kSeasons, SeasonModel::True, 2026, "december-solstice"},
        {2026, "december-solstice", 0, events::kSeasons, SeasonModel::True, 2027, "march-equinox"},
        {2026, "december-solstice", 0, events::kSeasons, SeasonModel::Mean, 2027, "march-equinox"},
        {2026, "december-solstice", 0, events::kTerms, SeasonModel::True, 2027, "xiaohan"},
        {2026, "december-solstice", 0, events::kApsides, SeasonModel::True, 2027, "perihelion"},
        {2026, "december-solstice", 0, events::kCrossQuarter, SeasonModel::True, 2027, "lichun"},
        {2027, "march-equinox", -86400 * 80, events::kSeasons, SeasonModel::True, 2027, "march-equinox"},
        {2000, "june-solstice", 0, events::kAllGroups, SeasonModel::True, 2000, "aphelion"},
        {-500, "september-equinox", 1, events::kSeasons, SeasonModel::True, -500, "december-solstice"},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.year) + " " + c.id + " " +
                                 std::to_string(c.secondsFromIt);
        const ClockReading after = SecondsAfter(StartOf(c.year, c.id, c.model), c.secondsFromIt);
        EventInstant next{};
        ASSERT_EQ(NextEvent(after, c.groups, c.model, next), SeasonStatus::Ok) << name;
        EXPECT_EQ(next.year, c.nextYear) << name;
        EXPECT_STREQ(next.event->id, c.nextId) << name;
        const ClockReading want = StartOf(c.nextYear, c.nextId, c.model);
        EXPECT_EQ(next.instant.clock.dayNumber, want.dayNumber) << name;
        EXPECT_EQ(next.instant.clock.secondOfDay, want.secondOfDay) << name;
    }
}

TEST(NextEvents, CountsOnAcrossTheYears) {
    const ClockReading after = StartOf(2026, "december-solstice", SeasonModel::True);
    std::vector<EventInstant> next;
    ASSERT_EQ(NextEvents(after, events::kSeasons | events::kApsides, SeasonModel::True, 7, next),
              SeasonStatus::Ok);
    const char* ids[] = {"perihelion", "march-equinox", "june-solstice", "aphelion",
                         "september-equinox", "december-solstice", "perihelion"};
    ASSERT_EQ(next.size(), std::size(ids));
    for (std::size_t k = 0; k < next.size(); ++k) {
        EXPECT_STREQ(next[k].event->id, ids[k]) << k;
        EXPECT_EQ(next[k].year, k < 6 ? 2027 : 2028) << k;
    }
    const ClockReading late = StartOf(kTrueModelLastYear, "march-equinox", SeasonModel::True);
    EXPECT_EQ(NextEvents(late, events::kSeasons, SeasonModel::True, 3, next), SeasonStatus::Ok);
    EXPECT_EQ(NextEvents(late, events::kSeasons, SeasonModel::True, 4, next),
              SeasonStatus::YearOutOfRange);
    EXPECT_EQ(NextEvents(after, events::kSeasons, SeasonModel::True, 0, next),
              SeasonStatus::BadArgument);
}

TEST(NextEvent, RefusesWhatItCannotAnswer) {
    const ClockReading last = StartOf(kTrueModelLastYear, "december-solstice", SeasonModel::True);
    const ClockReading first = StartOf(kTrueModelFirstYear, "march-equinox", SeasonModel::True);
    for (const ClockReading after : {last, SecondsAfter(first, -86400LL * 800),
                                     ClockReading{-1, 0}, ClockReading{INT64_MAX, 0},
                                     ClockReading{INT64_MIN, 0}}) {
        EventInstant next{};
        EXPECT_EQ(NextEvent(after, events::kSeasons, SeasonModel::True, next),
                  SeasonStatus::YearOutOfRange) << after.dayNumber;
    }
    const ClockReading now = StartOf(2026, "march-equinox", SeasonModel::True);
    EventInstant next{};
    EXPECT_EQ(NextEvent(now, events::kTerms, SeasonModel::Mean, next), SeasonStatus::NotInModel);
    EXPECT_EQ(NextEvent(now, 0, SeasonModel::True, next), SeasonStatus::BadArgument);
    EXPECT_EQ(NextEvent(now, 16, SeasonModel::True, next), SeasonStatus::BadArgument);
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
