#pragma once
// iCalendar files (RFC 5545): the frame, the events and the rules for their
// lines, written the same way by the command, the page and every other
// caller.

#include <cstdint>
#include <string>
#include <string_view>

#include "timescale/time_scales.h"

namespace dunmoral::icalendar {

// One VEVENT. An instant starts at a UTC reading; an all-day event starts on
// the proleptic Gregorian date of the reading's day and lasts that day.
struct CalendarEvent {
    std::string uid;          // the same on every run, so that a re-import updates
    ClockReading startUtc{};  // a leap second (86400) is written as :59
    bool allDay = false;
    std::string summary;      // plain text; the writer escapes it
    std::string description;  // plain text; empty: no DESCRIPTION
};

// AppendCalendarStart: BEGIN:VCALENDAR, VERSION, PRODID (Dunmoral and its
// version), CALSCALE, METHOD:PUBLISH and X-WR-CALNAME:calendarName (plain
// text, escaped here).
void AppendCalendarStart(std::string& out, std::string_view calendarName);

// AppendEvent: one VEVENT with UID, DTSTAMP (stampSeconds, POSIX seconds,
// as a UTC date-time), DTSTART, SUMMARY, DESCRIPTION and TRANSP:TRANSPARENT.
// Given a reading in years 1..9999 (iCalendar's dates); callers check that.
void AppendEvent(std::string& out, const CalendarEvent& event, std::int64_t stampSeconds);

// AppendCalendarEnd: END:VCALENDAR.
void AppendCalendarEnd(std::string& out);

// UtcDateTime: "YYYYMMDDTHHMMSSZ" of a UTC reading, in the proleptic
// Gregorian calendar whatever the calendar in force; the leap second, which
// readers cannot hold, as :59.
std::string UtcDateTime(const ClockReading& utc);

// FoldContentLine: a content line as RFC 5545 writes it, with CR LF: after
// every 75 octets a CR LF and a space. Given ASCII text, no line breaks.
std::string FoldContentLine(std::string_view line);

// EscapeText: a TEXT value with '\', ';', ',' and line breaks escaped.
std::string EscapeText(std::string_view text);

}  // namespace dunmoral::icalendar
