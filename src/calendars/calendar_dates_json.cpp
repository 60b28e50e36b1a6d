#include "calendars/calendar_dates_json.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace dunmoral::calendars {
namespace {

std::string Seconds(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string IsoDate(const GregorianDate& date) {
    char text[48];
    const long long year = static_cast<long long>(date.year);
    std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "", year < 0 ? -year : year,
                  date.month, date.day);
    return text;
}

std::string IsoUtc(const ClockReading& utc) {
    const bool leap = utc.secondOfDay == 86400;
    const std::int32_t s = leap ? 86399 : utc.secondOfDay;
    char text[32];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02dZ", s / 3600, s / 60 % 60, leap ? 60 : s % 60);
    return IsoDate(GregorianDateOfDay(utc.dayNumber)) + text;
}

std::string CalendarDateJson(const CalendarDateRecord& r) {
    std::string o = "{\"calendar\": " + JsonString(CalendarName(r.calendar));
    o += ", \"id\": " + JsonString(r.id) + ", \"name\": " + JsonString(r.name);
    o += ", \"native_name\": " + JsonString(r.nativeName) + ", \"year\": " + std::to_string(r.gregorianYear);
    o += ", \"date\": " + JsonString(IsoDate(r.date));
    if (r.calendarYear != 0) o += ", \"calendar_year\": " + std::to_string(r.calendarYear);
    if (r.yearLengthDays != 0) o += ", \"year_length_days\": " + std::to_string(r.yearLengthDays);
    o += ", \"instant_utc\": " + JsonString(IsoUtc(r.instantUtc.reading));
    o += ", \"boundary_utc\": " + JsonString(IsoUtc(r.boundaryUtc.reading));
    o += ", \"margin_s\": " + Seconds(r.marginSeconds) + ", \"uncertainty_s\": " + Seconds(r.uncertaintySeconds);
    o += std::string(", \"close\": ") + (r.close ? "true" : "false");
    return o + ", \"other_date\": " + JsonString(IsoDate(r.otherDate)) + "}";
}

std::string CalendarDatesJson(std::int32_t year, std::uint32_t calendars) {
    std::vector<CalendarDateRecord> records;
    if (CalendarDates(year, calendars, records) != SeasonStatus::Ok) return "[]";
    std::string array = "[";
    for (const CalendarDateRecord& r : records) array += (array.size() > 1 ? ", " : "") + CalendarDateJson(r);
    return array + "]";
}

}  // namespace dunmoral::calendars
