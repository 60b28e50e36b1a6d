#pragma once
// Season starts as an iCalendar file (RFC 5545), for calendar programs.

#include <cstdint>
#include <string>
#include <string_view>

#include "output_buffer.h"
#include "season_settings.h"

namespace dunmoral::cli {

// BeginCalendar, EndCalendar: the VCALENDAR frame with VERSION and PRODID.
void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings);
void EndCalendar(OutputBuffer& out);

// WriteCalendarEvent: one VEVENT for a record computed in UTC.
//   UID       year and event, the same on every run, so that a calendar
//             importing the file again updates its events
//   DTSTAMP   settings.stampSeconds
//   DTSTART   the UTC reading truncated to the second, "YYYYMMDDTHHMMSSZ", in
//             the proleptic Gregorian calendar whatever the other formats
//             show (a leap second, which readers cannot hold, as :59)
//   SUMMARY   the season of the hemisphere and the event
//   DESCRIPTION the model and its accuracy
// Lines end in CR LF and are folded at 75 octets. Years 1..9999 only
// (CheckYears refuses the others).
void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record);

// FoldContentLine: a content line as RFC 5545 writes it, with CR LF: after
// every 75 octets a CR LF and a space. Given ASCII text, no line breaks.
std::string FoldContentLine(std::string_view line);

// EscapeText: a TEXT value with '\', ';', ',' and line breaks escaped.
std::string EscapeText(std::string_view text);

}  // namespace dunmoral::cli
