#pragma once
// The Sun's events as an iCalendar file, through the one writer of
// icalendar/ (RFC 5545).

#include "event_records.h"
#include "output_buffer.h"
#include "season_settings.h"

namespace dunmoral::cli {

// BeginCalendar, EndCalendar: the VCALENDAR frame, named for the hemisphere.
void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings);
void EndCalendar(OutputBuffer& out);

// WriteCalendarEvent: the VEVENT of a record computed in UTC
// (icalendar::SunCalendarEvent), stamped settings.stampSeconds; occurrence
// 2 for the second of an event in one year (a perihelion, in a few years),
// whose UID then differs. Years kIcsFirstYear..kIcsLastYear only
// (CheckYears refuses the others).
void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record, int occurrence);

}  // namespace dunmoral::cli
