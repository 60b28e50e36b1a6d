#include "ics_format.h"

#include <string>

#include "icalendar/icalendar_writer.h"
#include "icalendar/sun_event_calendar.h"

namespace dunmoral::cli {
namespace {

std::string Slug(std::string_view name) {
    std::string slug;
    for (const char c : name) {
        slug += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return slug;
}

}  // namespace

void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings) {
    std::string text;
    icalendar::AppendCalendarStart(text,
                                   icalendar::SunCalendarName(settings.hemisphere == Hemisphere::South));
    Append(out, text);
}

void EndCalendar(OutputBuffer& out) {
    std::string text;
    icalendar::AppendCalendarEnd(text);
    Append(out, text);
}

void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record) {
    const std::string id = Slug(EventName(record.kind));
    const SeasonKind season = SeasonIn(settings.hemisphere, record.kind);
    icalendar::SunEventFacts facts;
    facts.year = record.year;
    facts.id = id;
    facts.name = EventName(record.kind);
    facts.season = SeasonName(season);
    facts.seasonHeading = SeasonHeadingName(season);
    facts.southern = settings.hemisphere == Hemisphere::South;
    facts.model = settings.model;
    facts.longitudeDeg = 90.0 * static_cast<int>(record.kind);
    facts.utc = record.instant.clock;
    std::string text;
    icalendar::AppendEvent(text, icalendar::SunCalendarEvent(facts), settings.stampSeconds);
    Append(out, text);
}

}  // namespace dunmoral::cli
