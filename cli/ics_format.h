#pragma once
// Season starts as an iCalendar file, through the one writer of
// icalendar/ (RFC 5545).

#include "output_buffer.h"
#include "season_settings.h"

namespace dunmoral::cli {

// BeginCalendar, EndCalendar: the VCALENDAR frame, named for the hemisphere.
void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings);
void EndCalendar(OutputBuffer& out);

// WriteCalendarEvent: the VEVENT of a record computed in UTC
// (icalendar::SunCalendarEvent), stamped settings.stampSeconds. Years
// kIcsFirstYear..kIcsLastYear only (CheckYears refuses the others).
void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record);

}  // namespace dunmoral::cli
