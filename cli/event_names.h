#pragma once
// The words the command writes for events, seasons and models.

#include <string>
#include <string_view>

#include "command_line.h"
#include "events/event_catalogue.h"
#include "seasons/season_instant.h"

namespace dunmoral::cli {

// The season an event begins in the hemisphere; the event is the same.
SeasonKind SeasonIn(Hemisphere hemisphere, SeasonKind event);

// Names: "spring", "Spring"; "March equinox"; "mean", "true".
std::string_view SeasonName(SeasonKind season);
std::string_view SeasonHeadingName(SeasonKind season);
std::string_view EventName(SeasonKind event);
std::string_view ModelName(SeasonModel model);

// The season a catalogue row begins, if it is one of the four; false else.
bool SeasonOfRow(const events::EventRow* row, SeasonKind& kind);

// EventLabel: the event field of a record, which also heads its text block:
// "March equinox" for the seasons, the catalogue's English name for the
// other rows ("Spring Commences", "Perihelion"), "Solar longitude 187.5"
// for a longitude asked for (row nullptr).
std::string EventLabel(const events::EventRow* row, double longitudeDeg);

// EventId: the row's id, or "longitude-187.5" for a longitude asked for.
std::string EventId(const events::EventRow* row, double longitudeDeg);

// LongitudeText: degrees as the shortest decimal that reads back the same.
std::string LongitudeText(double longitudeDeg);

}  // namespace dunmoral::cli
