#include "ics_format.h"

#include <string>

#include "event_names.h"
#include "icalendar/icalendar_writer.h"
#include "icalendar/sun_event_calendar.h"

namespace dunmoral::cli {

void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings) {
    std::string text;
    const bool seasonsOnly = settings.groups == events::kSeasons && settings.longitudesDeg.empty();
    icalendar::AppendCalendarStart(
        text, icalendar::SunCalendarName(settings.hemisphere == Hemisphere::South, seasonsOnly));
    Append(out, text);
}

void EndCalendar(OutputBuffer& out) {
    std::string text;
    icalendar::AppendCalendarEnd(text);
    Append(out, text);
}

void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record, int occurrence) {
    const std::string id = EventId(record.event, record.longitudeDeg) +
                           (occurrence > 1 ? "-" + std::to_string(occurrence) : "");
    const std::string name = EventLabel(record.event, record.longitudeDeg);
    icalendar::SunEventFacts facts;
    facts.year = record.year;
    facts.id = id;
    facts.name = name;
    if (SeasonKind season{}; RecordSeason(settings, record, season)) {
        facts.season = SeasonName(season);
        facts.seasonHeading = SeasonHeadingName(season);
    }
    facts.southern = settings.hemisphere == Hemisphere::South;
    facts.model = settings.model;
    facts.quantity = record.event != nullptr ? record.event->quantity : events::EventQuantity::SolarLongitude;
    facts.longitudeDeg = record.longitudeDeg;
    facts.utc = record.instant.clock;
    std::string text;
    icalendar::AppendEvent(text, icalendar::SunCalendarEvent(facts), settings.stampSeconds);
    Append(out, text);
}

}  // namespace dunmoral::cli
