#include "ics_format.h"

#include "seasons/true_season.h"

#include <algorithm>
#include <cstdio>

#include "astro/proleptic_gregorian.h"
#include "timescale/time_scales.h"

namespace dunmoral::cli {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

void PutLine(OutputBuffer& out, std::string_view line) { Append(out, FoldContentLine(line)); }

// "YYYYMMDDTHHMMSSZ" of a UTC day number and second of the day, Gregorian.
std::string UtcDateTime(std::int64_t dayNumber, std::int32_t secondOfDay) {
    const GregorianDate date = GregorianDateOfDay(dayNumber);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld%02d%02dT%02d%02d%02dZ",
                  static_cast<long long>(date.year), date.month, date.day, secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60);
    return text;
}

std::string UtcDateTimeOfPosixSeconds(std::int64_t seconds) {
    const ClockReading utc = ReadingOfPosixSeconds(seconds);
    return UtcDateTime(utc.dayNumber, utc.secondOfDay);
}

std::string Slug(std::string_view name) {
    std::string slug;
    for (const char c : name) {
        slug += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return slug;
}

// The true model's accuracy in TT against JPL's DE431 by era, as measured
// over every event of every year (see the README), rounded up; DE431 itself
// serves as the truth.
std::string TrueModelAccuracy(std::int32_t year) {
    struct Band {
        std::int32_t first, last, seconds;
    };
    constexpr Band kBands[] = {{1600, 2400, 1},
                               {900, 3200, 2},
                               {-3000, 5000, 25},
                               {kTrueModelFirstYear, kTrueModelLastYear, 40}};
    for (const Band& band : kBands) {
        if (year >= band.first && year <= band.last) {
            return "within " + std::to_string(band.seconds) + " s of JPL's DE431 ephemeris in " +
                   std::to_string(band.first) + ".." + std::to_string(band.last);
        }
    }
    return "outside the years the true model answers for";
}

std::string Description(const SeasonSettings& settings, const SeasonRecord& record) {
    static constexpr const char* kLongitudes[] = {"0", "90", "180", "270"};
    const std::string_view season = SeasonName(SeasonIn(settings.hemisphere, record.kind));
    std::string text = "The " + std::string(EventName(record.kind)) + " of " +
                       std::to_string(record.year) + ", when " + std::string(season) +
                       " begins in the " +
                       (settings.hemisphere == Hemisphere::North ? "northern" : "southern") +
                       " hemisphere. ";
    if (settings.model == SeasonModel::True) {
        text += "True model: the instant the Sun's apparent longitude reaches " +
                std::string(kLongitudes[static_cast<std::size_t>(record.kind)]) +
                " degrees, from the VSOP87 theory, " + TrueModelAccuracy(record.year) +
                " (in TT). The UTC time also carries the uncertainty of Delta T, which "
                "grows before 1955.";
    } else {
        text += "Mean model: Meeus's polynomial for the mean " + std::string(EventName(record.kind)) +
                ", within about 20 minutes of the true instant from 1900 to 2100 and less "
                "accurate far from 2000.";
    }
    return text;
}

}  // namespace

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

void BeginCalendar(OutputBuffer& out, const SeasonSettings& settings) {
    PutLine(out, "BEGIN:VCALENDAR");
    PutLine(out, "VERSION:2.0");
    PutLine(out, "PRODID:-//Dunmoral//dunmoral " DUNMORAL_VERSION "//EN");
    PutLine(out, "CALSCALE:GREGORIAN");
    PutLine(out, "METHOD:PUBLISH");
    PutLine(out, std::string("X-WR-CALNAME:Seasons (") +
                     (settings.hemisphere == Hemisphere::North ? "north" : "south") + ")");
}

void EndCalendar(OutputBuffer& out) { PutLine(out, "END:VCALENDAR"); }

void WriteCalendarEvent(OutputBuffer& out, const SeasonSettings& settings,
                        const SeasonRecord& record) {
    const ClockReading& utc = record.instant.clock;
    const std::string_view event = EventName(record.kind);
    const std::string_view season = SeasonHeadingName(SeasonIn(settings.hemisphere, record.kind));
    PutLine(out, "BEGIN:VEVENT");
    PutLine(out, "UID:" + std::to_string(record.year) + "-" + Slug(event) + "@dunmoral");
    PutLine(out, "DTSTAMP:" + UtcDateTimeOfPosixSeconds(settings.stampSeconds));
    PutLine(out, "DTSTART:" + UtcDateTime(utc.dayNumber, std::min(utc.secondOfDay, 86399)));
    PutLine(out, "SUMMARY:" + EscapeText(std::string(season) + " begins (" + std::string(event) + ")"));
    PutLine(out, "DESCRIPTION:" + EscapeText(Description(settings, record)));
    PutLine(out, "TRANSP:TRANSPARENT");
    PutLine(out, "END:VEVENT");
}

}  // namespace dunmoral::cli
