#include "seasons/next_start.h"

#include <algorithm>
#include <utility>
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

SeasonStatus NextEvents(const ClockReading& afterUtc, std::uint32_t groups, SeasonModel model,
                        std::int32_t count, std::vector<EventInstant>& out) {
    if (count < 1 || groups == 0 || (groups & ~std::uint32_t{events::kAllGroups}) != 0) {
        return SeasonStatus::BadArgument;
    }
    // Day numbers far past the model's years are refused before a calendar
    // date is made of them (JD 0 is in 4713 BC, JD 5000000 in 8977).
    if (afterUtc.dayNumber < 0 || afterUtc.dayNumber > 5000000) return SeasonStatus::YearOutOfRange;
    const std::int32_t historicalYear = CivilTimeOf(afterUtc).date.year;
    const std::int64_t year = historicalYear < 0 ? historicalYear + 1 : historicalYear;
    if (year < kTrueModelFirstYear || year > kTrueModelLastYear) return SeasonStatus::YearOutOfRange;
    // The years in turn from the one before the instant's, which may hold
    // the next event wherever the calendar year begins; by the year rule
    // each year's events come after the year before's, in time order.
    std::vector<EventInstant> found, events;
    for (std::int64_t candidate = std::max<std::int64_t>(year - 1, kTrueModelFirstYear);
         found.size() < static_cast<std::size_t>(count); ++candidate) {
        if (candidate > kTrueModelLastYear) return SeasonStatus::YearOutOfRange;
        const SeasonStatus status = YearEvents(static_cast<std::int32_t>(candidate), groups, model,
                                               TimeScale::UTC, events);
        if (status == SeasonStatus::BadArgument || status == SeasonStatus::NotInModel) return status;
        if (status != SeasonStatus::Ok) continue;
        for (const EventInstant& event : events) {
            if (IsLater(event.instant.clock, afterUtc) &&
                found.size() < static_cast<std::size_t>(count)) {
                found.push_back(event);
            }
        }
    }
    out = std::move(found);
    return SeasonStatus::Ok;
}

SeasonStatus NextEvent(const ClockReading& afterUtc, std::uint32_t groups, SeasonModel model,
                       EventInstant& out) {
    std::vector<EventInstant> next;
    const SeasonStatus status = NextEvents(afterUtc, groups, model, 1, next);
    if (status == SeasonStatus::Ok) out = next.front();
    return status;
}

}  // namespace dunmoral
