#include "icalendar/icalendar_writer.h"

#include <algorithm>
#include <cstdio>

#include "astro/proleptic_gregorian.h"

#ifndef DUNMORAL_VERSION
#error "DUNMORAL_VERSION names the version in PRODID"
#endif

namespace dunmoral::icalendar {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

void PutLine(std::string& out, std::string_view line) { out += FoldContentLine(line); }

std::string GregorianDateText(std::int64_t dayNumber) {
    const GregorianDate date = GregorianDateOfDay(dayNumber);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld%02d%02d", static_cast<long long>(date.year),
                  date.month, date.day);
    return text;
}

}  // namespace

std::string UtcDateTime(const ClockReading& utc) {
    const std::int32_t second = std::min(utc.secondOfDay, 86399);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d%02d%02dZ", second / 3600, second / 60 % 60, second % 60);
    return GregorianDateText(utc.dayNumber) + time;
}

std::string FoldContentLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxLineOctets;
    while (line.size() > room) {
        folded.append(line.substr(0, room)).append("\r\n ");
        line.remove_prefix(room);
        room = kMaxLineOctets - 1;  // the space that opens a continuation counts
    }
    return folded.append(line).append("\r\n");
}

std::string EscapeText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

void AppendCalendarStart(std::string& out, std::string_view calendarName) {
    PutLine(out, "BEGIN:VCALENDAR");
    PutLine(out, "VERSION:2.0");
    PutLine(out, "PRODID:-//Dunmoral//dunmoral " DUNMORAL_VERSION "//EN");
    PutLine(out, "CALSCALE:GREGORIAN");
    PutLine(out, "METHOD:PUBLISH");
    PutLine(out, "X-WR-CALNAME:" + EscapeText(calendarName));
}

void AppendCalendarEnd(std::string& out) { PutLine(out, "END:VCALENDAR"); }

void AppendEvent(std::string& out, const CalendarEvent& event, std::int64_t stampSeconds) {
    PutLine(out, "BEGIN:VEVENT");
    PutLine(out, "UID:" + event.uid);
    PutLine(out, "DTSTAMP:" + UtcDateTime(ReadingOfPosixSeconds(stampSeconds)));
    if (event.allDay) {
        PutLine(out, "DTSTART;VALUE=DATE:" + GregorianDateText(event.startUtc.dayNumber));
    } else {
        PutLine(out, "DTSTART:" + UtcDateTime(event.startUtc));
    }
    PutLine(out, "SUMMARY:" + EscapeText(event.summary));
    if (!event.description.empty()) PutLine(out, "DESCRIPTION:" + EscapeText(event.description));
    PutLine(out, "TRANSP:TRANSPARENT");
    PutLine(out, "END:VEVENT");
}

}  // namespace dunmoral::icalendar
