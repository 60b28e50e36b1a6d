#include "dates_command.h"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "calendars/calendar_dates.h"
#include "calendars/calendar_dates_json.h"
#include "command_line.h"
#include "icalendar/icalendar_writer.h"
#include "line_ends.h"
#include "season_settings.h"
#include "terminal_quote.h"

namespace dunmoral::cli {
namespace {

using calendars::CalendarDateRecord;
using calendars::IsoDate;
using calendars::IsoUtc;

// The options that take their value as the next argument: a "dates" there
// is that value, not the form.
bool TakesSeparateValue(const std::string& argument) {
    for (const char* option : {"--format", "--calendar", "--model", "--zone", "--hemisphere", "--events",
                               "--longitude", "--after", "--count"}) {
        if (argument == option) return true;
    }
    return false;
}

// Where the word "dates" names the form: anywhere before "--" but as an
// option's value; arguments.size() if nowhere.
std::size_t DatesWordAt(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i] == "dates" && (i == 0 || !TakesSeparateValue(arguments[i - 1]))) return i;
    }
    return arguments.size();
}

// A run's choices: what ParseCommandLine reads for it, and the calendars.
struct DatesRequest {
    Command command;
    std::uint32_t calendars = calendars::kAllCalendars;
};

// ParseDates: the season report's parser reads the years, --format and
// "--"; --calendar is taken out first, and the season options it also knows
// are refused here, where they mean nothing.
bool ParseDates(const std::vector<std::string>& arguments, DatesRequest& request, std::string& error) {
    std::vector<std::string> rest;
    bool optionsEnded = false;
    const std::size_t word = DatesWordAt(arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i == word) continue;
        std::string list;
        if (!optionsEnded && arguments[i] == "--") optionsEnded = true;
        if (!optionsEnded && OptionValue(arguments, i, "--calendar", list, error)) {
            if (!error.empty() || !calendars::ParseCalendars(list, request.calendars, error)) return false;
            continue;
        }
        rest.push_back(arguments[i]);
    }
    const ParseResult parsed = ParseCommandLine(rest);
    if (!parsed.ok) {
        error = parsed.error;
        return false;
    }
    const Command& c = parsed.command;
    if (c.action != Command::Action::Report || c.model || c.zone || c.hemisphere || c.events ||
        !c.longitudesDeg.empty() || c.after || c.count) {
        error = "'dunmoral dates' takes years, --calendar and --format only";
        return false;
    }
    request.command = c;
    return true;
}

bool CheckDateYears(const DatesRequest& request, const std::vector<YearRange>& ranges, std::string& error) {
    const bool ics = request.command.format == OutputFormat::Ics;
    const std::int32_t first = ics ? kIcsFirstYear : kTrueModelFirstYear;
    const std::int32_t last = ics ? kIcsLastYear : kTrueModelLastYear;
    for (const YearRange& range : ranges) {
        if (range.first < first || range.last > last) {
            error = "the calendar dates are given for the years " + std::to_string(first) + ".." +
                    std::to_string(last) + (ics ? " in ics" : "") + "; " +
                    std::to_string(range.first < first ? range.first : range.last) + " is outside them";
            return false;
        }
    }
    return true;
}

std::string Seconds(double seconds, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, seconds);
    return text;
}

// The calendar's own year, as the text and the summary name it.
std::string CalendarYearText(const CalendarDateRecord& r) {
    switch (r.calendar) {
        case calendars::CalendarId::Persian:
            return "Solar Hijri year " + std::to_string(r.calendarYear) +
                   (r.yearLengthDays > 0 ? " (" + std::to_string(r.yearLengthDays) + " days)" : "");
        case calendars::CalendarId::Bahai: return "Bahá'í year " + std::to_string(r.calendarYear) + " B.E.";
        default: return {};
    }
}

std::string_view BoundaryRule(calendars::CalendarId calendar) {
    switch (calendar) {
        case calendars::CalendarId::Persian: return "12:00 at UTC+03:30";
        case calendars::CalendarId::Bahai: return "sunset at Tehran";
        case calendars::CalendarId::Japan: return "midnight at UTC+09:00";
        case calendars::CalendarId::China: return "midnight at UTC+08:00";
    }
    return {};
}

// The warning when the instant lies nearer the boundary than it is known.
std::string CloseNote(const CalendarDateRecord& r) {
    return "too close to call: the model leans to " + IsoDate(r.date) + ", but " + Seconds(r.marginSeconds, 1) +
           " s " + (r.instantJde < r.boundaryJde ? "later" : "earlier") + " the date would be " +
           IsoDate(r.otherDate);
}

void WriteText(OutputBuffer& out, const CalendarDateRecord& r, bool first) {
    std::string text = first ? "" : std::string(kPlatformLineEnd);
    const std::string year = CalendarYearText(r);
    text += IsoDate(r.date) + "  " + r.name + " (" + std::string(calendars::CalendarName(r.calendar)) + ")" +
            (year.empty() ? "" : ", " + year) + std::string(kPlatformLineEnd);
    text += "  Instant:     " + IsoUtc(r.instantUtc.reading) + std::string(kPlatformLineEnd);
    text += "  Boundary:    " + IsoUtc(r.boundaryUtc.reading) + " (" + std::string(BoundaryRule(r.calendar)) + ")" +
            std::string(kPlatformLineEnd);
    text += "  Margin:      " + Seconds(r.marginSeconds, 1) + " s, uncertainty " + Seconds(r.uncertaintySeconds, 1) +
            " s" + std::string(kPlatformLineEnd);
    if (r.close) text += "  Note:        " + CloseNote(r) + std::string(kPlatformLineEnd);
    Append(out, text);
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

constexpr std::string_view kCsvHeader =
    "calendar,id,name,native_name,year,date,calendar_year,year_length_days,instant_utc,boundary_utc,"
    "margin_s,uncertainty_s,close,other_date";

void WriteCsv(OutputBuffer& out, const CalendarDateRecord& r) {
    const std::string fields[] = {std::string(calendars::CalendarName(r.calendar)), r.id, CsvField(r.name),
                                  CsvField(r.nativeName), std::to_string(r.gregorianYear), IsoDate(r.date),
                                  r.calendarYear != 0 ? std::to_string(r.calendarYear) : "",
                                  r.yearLengthDays != 0 ? std::to_string(r.yearLengthDays) : "",
                                  IsoUtc(r.instantUtc.reading), IsoUtc(r.boundaryUtc.reading),
                                  Seconds(r.marginSeconds, 3), Seconds(r.uncertaintySeconds, 3),
                                  r.close ? "true" : "false", IsoDate(r.otherDate)};
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
    Append(out, line + "\r\n");
}

void WriteJson(OutputBuffer& out, const CalendarDateRecord& r, bool first) {
    Append(out, (first ? "\n  " : ",\n  ") + calendars::CalendarDateJson(r));
}

// One all-day VEVENT; the UID names the year, the calendar and the date's
// id, so that importing a later file updates the same events.
void WriteIcs(std::string& ics, const CalendarDateRecord& r, std::int64_t stampSeconds) {
    icalendar::CalendarEvent event;
    event.uid = std::to_string(r.gregorianYear) + "-" + std::string(calendars::CalendarName(r.calendar)) + "-" +
                r.id + "@dunmoral";
    event.startUtc = {GregorianDayNumber(r.date), 0};
    event.allDay = true;
    const std::string year = CalendarYearText(r);
    event.summary = std::string(r.name) + (year.empty() ? "" : ", " + year);
    event.description = "The instant " + IsoUtc(r.instantUtc.reading) + ", " + Seconds(r.marginSeconds, 1) +
                        " s from the boundary (" + std::string(BoundaryRule(r.calendar)) + ") at " +
                        IsoUtc(r.boundaryUtc.reading) + "; uncertainty " + Seconds(r.uncertaintySeconds, 1) +
                        " s (Dunmoral's true model)." + (r.close ? " Note: " + CloseNote(r) + "." : "");
    icalendar::AppendEvent(ics, event, stampSeconds);
}

}  // namespace

bool IsDatesCommand(const std::vector<std::string>& arguments) {
    return DatesWordAt(arguments) < arguments.size();
}

bool WriteDates(const std::vector<std::string>& arguments, OutputBuffer& out, std::int32_t currentYear,
                std::string& error) {
    DatesRequest request;
    SeasonSettings settings;
    if (!ParseDates(arguments, request, error)) return false;
    // Of the season report's settings the dates use only the ics stamp.
    if (request.command.format == OutputFormat::Ics && !PrepareSettings(request.command, settings, error)) {
        return false;
    }
    std::vector<YearRange> ranges = request.command.years;
    if (ranges.empty()) ranges.push_back({currentYear, currentYear});
    if (!CheckDateYears(request, ranges, error)) return false;
    const OutputFormat format = request.command.format;
    std::string ics;
    if (format == OutputFormat::Csv) Append(out, std::string(kCsvHeader) + "\r\n");
    if (format == OutputFormat::Json) Append(out, "[");
    if (format == OutputFormat::Ics) icalendar::AppendCalendarStart(ics, "Calendar dates");
    bool first = true;
    std::vector<CalendarDateRecord> records;
    for (const YearRange& range : ranges) {
        for (std::int64_t year = range.first; year <= range.last && !out.failed; ++year) {
            records.clear();
            calendars::CalendarDates(static_cast<std::int32_t>(year), request.calendars, records);
            for (const CalendarDateRecord& r : records) {
                switch (format) {
                    case OutputFormat::Text: WriteText(out, r, first); break;
                    case OutputFormat::Csv: WriteCsv(out, r); break;
                    case OutputFormat::Json: WriteJson(out, r, first); break;
                    case OutputFormat::Ics: WriteIcs(ics, r, settings.stampSeconds); break;
                }
                first = false;
            }
            if (format == OutputFormat::Ics) {
                Append(out, ics);
                ics.clear();
            }
        }
    }
    if (format == OutputFormat::Json) Append(out, first ? "]\n" : "\n]\n");
    if (format == OutputFormat::Ics) {
        icalendar::AppendCalendarEnd(ics);
        Append(out, ics);
    }
    return true;
}

}  // namespace dunmoral::cli
