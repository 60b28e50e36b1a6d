#include "seasons/next_start.h"

#include <vector>

#include "events/event_catalogue.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

bool IsLater(const ClockReading& a, const ClockReading& b) {
    return a.dayNumber != b.dayNumber ? a.dayNumber > b.dayNumber : a.secondOfDay > b.secondOfDay;
}

}  // namespace

SeasonKind SeasonBegunIn(Hemisphere hemisphere, SeasonKind event) {
    if (hemisphere == Hemisphere::North) return event;
    return kSeasonKinds[(static_cast<std::size_t>(event) + 2) % 4];
}

SeasonStatus NextEvent(const ClockReading& afterUtc, std::uint32_t groups, SeasonModel model,
                       EventInstant& out) {
    if (groups == 0 || (groups & ~std::uint32_t{events::kAllGroups}) != 0) {
        return SeasonStatus::BadArgument;
    }
    // Day numbers far past the model's years are refused before a calendar
    // date is made of them (JD 0 is in 4713 BC, JD 5000000 in 8977).
    if (afterUtc.dayNumber < 0 || afterUtc.dayNumber > 5000000) return SeasonStatus::YearOutOfRange;
    const std::int32_t historicalYear = CivilTimeOf(afterUtc).date.year;
    const std::int64_t year = historicalYear < 0 ? historicalYear + 1 : historicalYear;
    if (year < kTrueModelFirstYear || year > kTrueModelLastYear) return SeasonStatus::YearOutOfRange;
    bool found = false;
    EventInstant best{};
    std::vector<EventInstant> events;
    for (std::int64_t candidate = year - 1; candidate <= year + 1; ++candidate) {
        const SeasonStatus status = YearEvents(static_cast<std::int32_t>(candidate), groups, model,
                                               TimeScale::UTC, events);
        if (status == SeasonStatus::BadArgument || status == SeasonStatus::NotInModel) return status;
        if (status != SeasonStatus::Ok) continue;
        for (const EventInstant& event : events) {
            if (!IsLater(event.instant.clock, afterUtc) ||
                (found && !IsLater(best.instant.clock, event.instant.clock))) {
                continue;
            }
            best = event;
            found = true;
        }
    }
    if (!found) return SeasonStatus::YearOutOfRange;
    out = best;
    return SeasonStatus::Ok;
}

}  // namespace dunmoral
