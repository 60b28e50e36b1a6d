#pragma once
// What a run of the command computes with, resolved from its options.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "events/event_catalogue.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"
#include "zone/zone.h"

namespace dunmoral::cli {

// The years an ics file holds: iCalendar's 1..9999 where Delta T, which its
// UTC times need, is defined (the true model's years).
inline constexpr std::int32_t kIcsFirstYear = std::max<std::int32_t>(1, kTrueModelFirstYear);
inline constexpr std::int32_t kIcsLastYear = std::min<std::int32_t>(9999, kTrueModelLastYear);

struct SeasonSettings {
    OutputFormat format = OutputFormat::Text;
    SeasonModel model = SeasonModel::Mean;
    Zone zone;                    // TT unless chosen
    std::string zoneText = "TT";  // as given, or the default's name
    Hemisphere hemisphere = Hemisphere::North;
    std::uint32_t groups = events::kSeasons;  // --events
    std::vector<double> longitudesDeg;        // --longitude
    std::int64_t stampSeconds = 0;  // ics DTSTAMP, seconds of the POSIX count
};

// The settings of SeasonYear's report: the mean model in TT, the north, the
// four seasons.
SeasonSettings DefaultSettings(OutputFormat format);

// Text exactly as SeasonYear composes it: the mean model in TT, in the north.
bool IsReportForm(const SeasonSettings& settings);

// PrepareSettings: the settings of a report (Action::Report) or of "next";
// chooses the zone (ChooseZone sets TZ). Defaults: the true model, in the
// local zone (UTC where there is no tz database; UTC for ics), the seasons,
// the hemisphere of the zone's location (HemisphereOf). Returns false with
// a message for the user if an option does not fit (the mean model with
// any events but the seasons among them).
bool PrepareSettings(const Command& command, SeasonSettings& settings, std::string& error);

// HemisphereOf: the hemisphere of a zone's location, south where the tz
// database's table (or the built-in copy, zone/zone_location.h) puts it
// south of the equator; the north for scales, offsets and zones no table
// places.
Hemisphere HemisphereOf(const Zone& zone);

// CheckYears: every year of the ranges can be computed, and written, with
// these settings: within the true model's years for that model and within
// Delta T's for every scale but TT, and within kIcsFirstYear..kIcsLastYear
// for ics.
bool CheckYears(const SeasonSettings& settings, const std::vector<YearRange>& ranges,
                std::string& error);

}  // namespace dunmoral::cli
