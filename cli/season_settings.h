#pragma once
// What a run of the command computes with, resolved from its options, and
// one season start as the formats write it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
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
    std::int64_t stampSeconds = 0;  // ics DTSTAMP, seconds of the POSIX count
};

// The settings of the first release: the mean model in TT, the north.
SeasonSettings DefaultSettings(OutputFormat format);

// Text exactly as SeasonYear composes it: the mean model in TT, in the north.
bool IsReportForm(const SeasonSettings& settings);

// PrepareSettings: the settings of a report (Action::Report) or of "next";
// chooses the zone (ChooseZone sets TZ). Defaults: the mean model, TT for
// reports; the true model for ics and "next"; the local zone for "next"
// (UTC where there is no tz database). Returns false with a message for
// the user if an option does not fit.
bool PrepareSettings(const Command& command, SeasonSettings& settings, std::string& error);

// ChooseZoneOrSay: ChooseZone (zone/zone.h) for the text of --zone, or
// "local" or a scale's name; false with a message for the user if the text
// names no zone the command can use.
bool ChooseZoneOrSay(const std::string& text, Zone& zone, std::string& error);

// CheckYears: every year of the ranges can be computed, and written, with
// these settings: within the true model's years for that model and within
// Delta T's for every scale but TT, and within kIcsFirstYear..kIcsLastYear
// for ics.
bool CheckYears(const SeasonSettings& settings, const std::vector<YearRange>& ranges,
                std::string& error);

// One season start in the chosen model and zone.
struct SeasonRecord {
    std::int32_t year = 0;
    SeasonKind kind = SeasonKind::Spring;
    SeasonInstant instant{};  // in the zone's scale: UTC for offsets and zones
    CivilTime civil{};        // in the zone
    ZoneOffset offset;        // for offsets and zones only
};

// MakeRecord: the record of a year and event; false for a year CheckYears
// refuses.
bool MakeRecord(const SeasonSettings& settings, std::int32_t year, SeasonKind kind,
                SeasonRecord& record);

// The season an event begins in the hemisphere; the event is the same.
SeasonKind SeasonIn(Hemisphere hemisphere, SeasonKind event);

// Names: "spring", "Spring"; "March equinox"; "mean", "true".
std::string_view SeasonName(SeasonKind season);
std::string_view SeasonHeadingName(SeasonKind season);
std::string_view EventName(SeasonKind event);
std::string_view ModelName(SeasonModel model);

// The label of a Time line: "TT", "UTC", "CET (+01:00)", "+05:30".
std::string ZoneLabel(const SeasonSettings& settings, const SeasonRecord& record);

}  // namespace dunmoral::cli
