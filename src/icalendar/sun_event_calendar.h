#pragma once
// The calendar events of the Sun's yearly events: their UIDs, summaries and
// descriptions, the same in the command's files and the page's.

#include <cstdint>
#include <string>
#include <string_view>

#include "events/event_catalogue.h"
#include "icalendar/icalendar_writer.h"
#include "seasons/season_instant.h"

namespace dunmoral::icalendar {

// What one event of a year says about itself, in plain words.
struct SunEventFacts {
    std::int32_t year = 0;       // the event year
    std::string_view id;         // the event's stable id, "march-equinox"
    std::string_view name;       // "March equinox"
    std::string_view season;     // "spring" if the event begins a season, else empty
    std::string_view seasonHeading;  // "Spring", likewise
    bool southern = false;       // the hemisphere whose season is named
    SeasonModel model = SeasonModel::True;
    events::EventQuantity quantity = events::EventQuantity::SolarLongitude;
    double longitudeDeg = 0;     // the Sun's apparent longitude it is defined by; NaN for none
    ClockReading utc{};          // the instant in UTC
};

// SunCalendarEvent: the VEVENT of an event.
//   UID          "<year>-<id>@dunmoral", one per event and year
//   SUMMARY      "Spring begins (March equinox)", or the event's name alone
//   DESCRIPTION  the event, the season it begins, what defines it, the model
//                and its accuracy (TrueModelAccuracy, or the apsides' own)
CalendarEvent SunCalendarEvent(const SunEventFacts& facts);

// SunCalendarName: "Seasons (north)" or "Seasons (south)" for the seasons
// alone; "The Sun's year (north)" and so on for any other events.
std::string SunCalendarName(bool southern, bool seasonsOnly);

// TrueModelAccuracy: the true model's accuracy in TT against JPL's DE431 in
// the narrowest band of years holding year, as "within 1 s of JPL's DE431
// ephemeris in 1600..2400".
std::string TrueModelAccuracy(std::int32_t year);

}  // namespace dunmoral::icalendar
