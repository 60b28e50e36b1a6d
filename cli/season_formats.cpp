#include "season_formats.h"

#include <charconv>
#include <string_view>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"
#include "dunmoral.h"

namespace dunmoral::cli {
namespace {

#if defined(_WIN32)
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

struct SeasonNames {
    std::string_view season;
    std::string_view event;
};

SeasonNames NamesOf(SeasonKind kind) {
    switch (kind) {
        case SeasonKind::Spring: return {"spring", "March equinox"};
        case SeasonKind::Summer: return {"summer", "June solstice"};
        case SeasonKind::Autumn: return {"autumn", "September equinox"};
        case SeasonKind::Winter: break;
    }
    return {"winter", "December solstice"};
}

// One season as a program wants it: computed by the same functions the
// report is composed from, so the two always agree.
struct SeasonRecord {
    std::int32_t year;
    SeasonNames names;
    std::string_view calendar;
    CalendarInstant instant;
    double jde;
};

SeasonRecord RecordOf(std::int32_t year, SeasonKind kind) {
    const double jde = MeanSeasonJde(kind, year);
    const bool julian = CalendarForDay(SplitJulianDay(jde).dayNumber) == Calendar::Julian;
    return {year, NamesOf(kind), julian ? "julian" : "gregorian", JdeToCalendarInstant(jde), jde};
}

void AppendInteger(OutputBuffer& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Append(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The shortest decimal that reads back as the same double.
void AppendShortestDouble(OutputBuffer& out, double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Append(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void WriteText(OutputBuffer& out, std::int32_t year, bool first) {
    if (!first) Append(out, kLineEnd);
    for (const char16_t* unit = SeasonYear(year); *unit != u'\0'; ++unit) {
        if (*unit == u'\r') continue;
        if (*unit == u'\n') Append(out, kLineEnd);
        else Append(out, static_cast<char>(*unit));  // the report is ASCII
    }
}

void WriteCsv(OutputBuffer& out, const SeasonRecord& r) {
    // No field needs quoting: none holds a comma, quote or line break.
    AppendInteger(out, r.year);
    Append(out, ',');
    Append(out, r.names.season);
    Append(out, ',');
    Append(out, r.names.event);
    Append(out, ',');
    Append(out, r.calendar);
    for (const std::int32_t field : {r.instant.year, r.instant.month, r.instant.day,
                                     r.instant.hour, r.instant.minute}) {
        Append(out, ',');
        AppendInteger(out, field);
    }
    Append(out, ',');
    AppendShortestDouble(out, r.jde);
    Append(out, "\r\n");
}

void WriteJson(OutputBuffer& out, const SeasonRecord& r, bool first) {
    Append(out, first ? "\n{\"year\":" : ",\n{\"year\":");
    AppendInteger(out, r.year);
    Append(out, ",\"season\":\"");
    Append(out, r.names.season);
    Append(out, "\",\"event\":\"");
    Append(out, r.names.event);
    Append(out, "\",\"calendar\":\"");
    Append(out, r.calendar);
    Append(out, "\",\"date_year\":");
    AppendInteger(out, r.instant.year);
    Append(out, ",\"month\":");
    AppendInteger(out, r.instant.month);
    Append(out, ",\"day\":");
    AppendInteger(out, r.instant.day);
    Append(out, ",\"hour\":");
    AppendInteger(out, r.instant.hour);
    Append(out, ",\"minute\":");
    AppendInteger(out, r.instant.minute);
    Append(out, ",\"jde\":");
    AppendShortestDouble(out, r.jde);
    Append(out, '}');
}

}  // namespace

void BeginSeasons(OutputBuffer& out, OutputFormat format) {
    if (format == OutputFormat::Csv) {
        Append(out, "year,season,event,calendar,date_year,month,day,hour,minute,jde\r\n");
    } else if (format == OutputFormat::Json) {
        Append(out, '[');
    }
}

void EndSeasons(OutputBuffer& out, OutputFormat format) {
    if (format == OutputFormat::Json) Append(out, "\n]\n");
}

void WriteSeasonYear(OutputBuffer& out, OutputFormat format, std::int32_t year, bool first) {
    if (format == OutputFormat::Text) {
        WriteText(out, year, first);
        return;
    }
    for (const SeasonKind kind : kSeasonKinds) {
        const SeasonRecord record = RecordOf(year, kind);
        if (format == OutputFormat::Csv) WriteCsv(out, record);
        else WriteJson(out, record, first && kind == SeasonKind::Spring);
    }
}

}  // namespace dunmoral::cli
