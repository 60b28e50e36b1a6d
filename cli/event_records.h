#pragma once
// The events of a year as the formats write them: the instants in the
// chosen model, scale and zone.

#include <cstdint>
#include <string>
#include <vector>

#include "season_settings.h"
#include "zone/zone.h"

namespace dunmoral::cli {

// One event in the chosen model and zone.
struct SeasonRecord {
    std::int32_t year = 0;
    const events::EventRow* event = nullptr;  // nullptr: a longitude asked for
    double longitudeDeg = 0;  // the row's, or the one asked for; NaN for the apsides
    double distanceAu = 0;    // Earth-Sun, au; NaN where not computed
    SeasonInstant instant{};  // in the zone's scale: UTC for offsets and zones
    CivilTime civil{};        // in the zone
    ZoneOffset offset;        // for offsets and zones only
};

// MakeYearRecords: the records of a year's events that the settings ask
// for (YearEvents: time order, no instant twice; the mean model's seasons in
// the report's order, March to December, which far years leave); false
// for a year CheckYears refuses.
bool MakeYearRecords(const SeasonSettings& settings, std::int32_t year,
                     std::vector<SeasonRecord>& records);

// The season a record's event begins in the settings' hemisphere; false if
// it is none of the four seasons.
bool RecordSeason(const SeasonSettings& settings, const SeasonRecord& record, SeasonKind& season);

// The label of a Time line: "TT", "UTC", "CET (+01:00)", "+05:30".
std::string ZoneLabel(const SeasonSettings& settings, const SeasonRecord& record);

}  // namespace dunmoral::cli
