#include "season_formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"
#include "report/season_report.h"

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
    SeasonKind kind;
    Calendar calendar;
    CalendarInstant instant;
    double jde;
};

SeasonRecord RecordOf(std::int32_t year, SeasonKind kind) {
    const double jde = MeanSeasonJde(kind, year);
    const JulianDaySplit split = SplitJulianDay(jde);
    return {year, kind, CalendarForDay(split.dayNumber), CalendarInstantOf(split), jde};
}

std::string_view CalendarName(Calendar calendar) {
    return calendar == Calendar::Julian ? "julian" : "gregorian";
}

// Writers below format a whole record in place, within these bounds (a JSON
// record of the longest numbers is under 240 bytes).
constexpr std::size_t kMaxRecordLength = 512;

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutInteger(char* at, std::int32_t value) { return AppendZeroPadded(at, value, 1); }

// The shortest decimal that reads back as the same double (at most 24 chars).
char* PutShortestDouble(char* at, double value) { return std::to_chars(at, at + 32, value).ptr; }

void WriteText(OutputBuffer& out, std::int32_t year, bool first) {
    // The report's line ends are CR LF, which is this platform's line end, or
    // else become LF by dropping the CRs.
    constexpr bool kDropCarriageReturns = kLineEnd.size() == 1;
    const SeasonReport report = ComposeSeasonReport(year);
    char* at = Reserve(out, kLineEnd.size() + report.length);
    if (!first) at = Put(at, kLineEnd);
    for (std::size_t i = 0; i < report.length; ++i) {
        *at = report.text[i];
        at += !(kDropCarriageReturns && report.text[i] == '\r');
    }
    Commit(out, at);
}

// ",<season>,<event>,<calendar>": the same for every year, so joined once.
std::string_view CsvNameFields(const SeasonRecord& r) {
    static const auto kFields = [] {
        std::array<std::string, 8> fields;
        for (const SeasonKind kind : kSeasonKinds) {
            const SeasonNames names = NamesOf(kind);
            for (const Calendar calendar : {Calendar::Julian, Calendar::Gregorian}) {
                fields[static_cast<std::size_t>(kind) * 2 + (calendar == Calendar::Julian)] =
                    "," + std::string(names.season) + "," + std::string(names.event) + "," +
                    std::string(CalendarName(calendar));
            }
        }
        return fields;
    }();
    return kFields[static_cast<std::size_t>(r.kind) * 2 + (r.calendar == Calendar::Julian)];
}

void WriteCsv(OutputBuffer& out, const SeasonRecord& r) {
    // No field needs quoting: none holds a comma, quote or line break.
    char* at = Reserve(out, kMaxRecordLength);
    at = PutInteger(at, r.year);
    at = Put(at, CsvNameFields(r));
    for (const std::int32_t field : {r.instant.year, r.instant.month, r.instant.day,
                                     r.instant.hour, r.instant.minute}) {
        *at++ = ',';
        at = PutInteger(at, field);
    }
    *at++ = ',';
    at = PutShortestDouble(at, r.jde);
    Commit(out, Put(at, "\r\n"));
}

// The name and value of a JSON member; every name and string value here is
// plain ASCII that needs no escaping.
char* PutMember(char* at, std::string_view prefix, std::int32_t value) {
    return PutInteger(Put(at, prefix), value);
}

char* PutMember(char* at, std::string_view prefix, std::string_view value) {
    at = Put(Put(at, prefix), value);
    *at++ = '"';  // the closing quote; the prefix holds the opening one
    return at;
}

void WriteJson(OutputBuffer& out, const SeasonRecord& r, bool first) {
    char* at = Reserve(out, kMaxRecordLength);
    at = PutMember(at, first ? "\n{\"year\":" : ",\n{\"year\":", r.year);
    const SeasonNames names = NamesOf(r.kind);
    at = PutMember(at, ",\"season\":\"", names.season);
    at = PutMember(at, ",\"event\":\"", names.event);
    at = PutMember(at, ",\"calendar\":\"", CalendarName(r.calendar));
    at = PutMember(at, ",\"date_year\":", r.instant.year);
    at = PutMember(at, ",\"month\":", r.instant.month);
    at = PutMember(at, ",\"day\":", r.instant.day);
    at = PutMember(at, ",\"hour\":", r.instant.hour);
    at = PutMember(at, ",\"minute\":", r.instant.minute);
    at = PutShortestDouble(Put(at, ",\"jde\":"), r.jde);
    *at++ = '}';
    Commit(out, at);
}

}  // namespace

void BeginSeasons(OutputBuffer& out, OutputFormat format) {
    if (format == OutputFormat::Csv) {
        Append(out, "year,season,event,calendar,date_year,month,day,hour,minute,jde\r\n");
    } else if (format == OutputFormat::Json) {
        Append(out, "[");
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
