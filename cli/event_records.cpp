#include "event_records.h"

#include <algorithm>
#include <cmath>

#include "event_names.h"
#include "zone/utc_offset.h"

namespace dunmoral::cli {
namespace {

// The civil time and offset of an instant in the settings' zone.
void PlaceInZone(const SeasonSettings& settings, SeasonRecord& record) {
    const Zone& zone = settings.zone;
    if (zone.kind == ZoneKind::Scale) {
        record.civil = record.instant.civil;
        return;
    }
    if (!OffsetAt(zone, record.instant.clock, record.offset)) {
        record.offset = {0, "?"};  // not for any year of the true model's range
    }
    record.civil = CivilTimeAtOffset(record.instant.clock, record.offset.seconds);
}

// The catalogue's row of a solar longitude asked for, so that --longitude 0
// is the March equinox by name; nullptr if no row has it.
const events::EventRow* RowAtLongitude(double longitudeDeg) {
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        const events::EventRow& row = events::EventAt(i);
        if (row.quantity == events::EventQuantity::SolarLongitude && row.longitudeDeg == longitudeDeg) {
            return &row;
        }
    }
    return nullptr;
}

// The mean model's events of a year: its seasons in the catalogue's order,
// March to December, which is the report's (far from 2000 the polynomials
// put them out of time order).
bool MeanYearInstants(const SeasonSettings& settings, std::int32_t year,
                      std::vector<EventInstant>& instants) {
    instants.clear();
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        const events::EventRow& row = events::EventAt(i);
        if ((row.groups & settings.groups) == 0) continue;
        EventInstant instant{};
        if (ComputeEventInstant(year, row, settings.model, settings.zone.scale, instant) != SeasonStatus::Ok) {
            return false;
        }
        instants.push_back(instant);
    }
    return true;
}

}  // namespace

bool MakeYearRecords(const SeasonSettings& settings, std::int32_t year,
                     std::vector<SeasonRecord>& records) {
    static std::vector<EventInstant> instants;  // kept from year to year
    const bool ok = settings.model == SeasonModel::Mean
                        ? MeanYearInstants(settings, year, instants)
                        : YearEvents(year, settings.groups, settings.longitudesDeg, settings.model,
                                     settings.zone.scale, instants) == SeasonStatus::Ok;
    if (!ok) return false;
    records.clear();
    for (const EventInstant& instant : instants) {
        SeasonRecord record;
        record.year = year;
        record.event = instant.event != nullptr ? instant.event : RowAtLongitude(instant.longitudeDeg);
        // An apsis has no longitude of its own; a longitude asked for keeps
        // the value given.
        record.longitudeDeg = record.event != nullptr ? record.event->longitudeDeg : instant.longitudeDeg;
        record.distanceAu = instant.distanceAu;
        record.instant = instant.instant;
        PlaceInZone(settings, record);
        records.push_back(record);
    }
    return true;
}

bool RecordSeason(const SeasonSettings& settings, const SeasonRecord& record, SeasonKind& season) {
    SeasonKind event{};
    if (!SeasonOfRow(record.event, event)) return false;
    season = SeasonIn(settings.hemisphere, event);
    return true;
}

std::string ZoneLabel(const SeasonSettings& settings, const SeasonRecord& record) {
    switch (settings.zone.kind) {
        case ZoneKind::Scale: return settings.zone.scale == TimeScale::TT    ? "TT"
                                     : settings.zone.scale == TimeScale::UT1 ? "UT1"
                                                                             : "UTC";
        case ZoneKind::FixedOffset: return FormatUtcOffset(record.offset.seconds);
        case ZoneKind::Named:
        case ZoneKind::Local: break;
    }
    // A TZ rule may give no abbreviation: then the offset alone.
    if (record.offset.abbreviation.empty()) return FormatUtcOffset(record.offset.seconds);
    return record.offset.abbreviation + " (" + FormatUtcOffset(record.offset.seconds) + ")";
}

}  // namespace dunmoral::cli
