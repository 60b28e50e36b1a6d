#pragma once
// The events the C API serves: the catalogue and its solvers (events/,
// seasons/). Where this tree has no catalogue yet, the four seasons alone,
// through ComputeSeasonInstant, under the catalogue's names.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dunmoral_seasons.h"
#include "seasons/season_instant.h"

#if __has_include("events/event_catalogue.h")
#include "events/event_catalogue.h"
#include "events/solar_longitude.h"

namespace dunmoral::api {
inline int ApiStatus(SeasonStatus status) {
    switch (status) {
        case SeasonStatus::Ok: return DUNMORAL_OK;
        case SeasonStatus::YearOutOfRange: return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        case SeasonStatus::NotInModel: return DUNMORAL_ERROR_NOT_IN_MODEL;
        case SeasonStatus::BadArgument: break;
    }
    return DUNMORAL_ERROR_UNKNOWN_EVENT;
}
}  // namespace dunmoral::api

#else
#include <algorithm>
#include <cstddef>

namespace dunmoral {
namespace events {

enum class EventQuantity { SolarLongitude, Perihelion, Aphelion };
enum EventGroup : std::uint32_t { kSeasons = 1, kTerms = 2, kCrossQuarter = 4, kApsides = 8, kAllGroups = 15 };
enum class NameLanguage { English, Pinyin, SimplifiedChinese, TraditionalChinese, Japanese, Vietnamese };
inline constexpr int kNameLanguages = 6;

struct EventRow {
    const char* id;
    EventQuantity quantity;
    double longitudeDeg;
    std::uint32_t groups;
    int seasonKind;
    const char* names[kNameLanguages];
};

inline const EventRow kSeasonRows[] = {
    {"march-equinox", EventQuantity::SolarLongitude, 0.0, kSeasons | kTerms, 0,
     {"Vernal Equinox", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"june-solstice", EventQuantity::SolarLongitude, 90.0, kSeasons | kTerms, 1,
     {"Summer Solstice", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"september-equinox", EventQuantity::SolarLongitude, 180.0, kSeasons | kTerms, 2,
     {"Autumnal Equinox", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"december-solstice", EventQuantity::SolarLongitude, 270.0, kSeasons | kTerms, 3,
     {"Winter Solstice", nullptr, nullptr, nullptr, nullptr, nullptr}},
};

inline std::size_t EventCount() { return 4; }
inline const EventRow& EventAt(std::size_t index) { return kSeasonRows[std::min<std::size_t>(index, 3)]; }
inline const EventRow* FindEvent(std::string_view id) {
    for (const EventRow& row : kSeasonRows) {
        if (id == row.id) return &row;
    }
    return nullptr;
}
inline bool ParseEventGroups(std::string_view list, std::uint32_t& groups, std::string& error) {
    std::uint32_t bits = 0;
    for (std::size_t at = 0;;) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string_view word = list.substr(at, comma - at);
        if (word == "seasons") bits |= kSeasons;
        else if (word == "terms") bits |= kTerms;
        else if (word == "cross-quarter") bits |= kCrossQuarter;
        else if (word == "apsides") bits |= kApsides;
        else if (word == "all") bits |= kAllGroups;
        else {
            error = "'" + std::string(word) + "' is not one of seasons, terms, cross-quarter, apsides, all";
            return false;
        }
        if (comma == list.size()) break;
        at = comma + 1;
    }
    groups = bits;
    return true;
}
inline std::string_view EventName(const EventRow& row, NameLanguage language) {
    const int index = static_cast<int>(language);
    const char* name = index >= 0 && index < kNameLanguages ? row.names[index] : nullptr;
    return name ? name : row.names[0];
}

}  // namespace events

inline double SolarLongitudeJdeAfter(double, double) { return std::nan(""); }

struct EventInstant {
    const events::EventRow* event;
    std::int32_t year;
    SeasonInstant instant;
    double longitudeDeg;
    double distanceAu;
};

inline SeasonStatus ComputeEventInstant(std::int32_t year, const events::EventRow& row,
                                        SeasonModel model, TimeScale scale, EventInstant& out) {
    SeasonInstant instant{};
    const SeasonStatus status =
        ComputeSeasonInstant(year, static_cast<SeasonKind>(row.seasonKind), model, scale, instant);
    if (status == SeasonStatus::Ok) out = {&row, year, instant, row.longitudeDeg, std::nan("")};
    return status;
}

inline SeasonStatus YearEvents(std::int32_t year, std::uint32_t groups, SeasonModel model,
                               TimeScale scale, std::vector<EventInstant>& out) {
    std::vector<EventInstant> events;
    for (const events::EventRow& row : events::kSeasonRows) {
        if ((row.groups & groups) == 0) continue;
        EventInstant instant{};
        const SeasonStatus status = ComputeEventInstant(year, row, model, scale, instant);
        if (status != SeasonStatus::Ok) return status;
        events.push_back(instant);
    }
    out = std::move(events);
    return SeasonStatus::Ok;
}

namespace api {
inline int ApiStatus(SeasonStatus status) {
    switch (status) {
        case SeasonStatus::Ok: return DUNMORAL_OK;
        case SeasonStatus::YearOutOfRange: return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        case SeasonStatus::BadArgument: break;
    }
    return DUNMORAL_ERROR_UNKNOWN_EVENT;
}
}  // namespace api
}  // namespace dunmoral
#endif
