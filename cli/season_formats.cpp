#include "season_formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"
#include "ics_format.h"
#include "line_ends.h"
#include "report/season_report.h"
#include "zone/utc_offset.h"

namespace dunmoral::cli {
namespace {

constexpr std::string_view kCsvHeader =
    "year,season,event,calendar,date_year,month,day,hour,minute,jde,"
    "model,zone,second,utc_offset,delta_t";

std::string_view CalendarName(Calendar calendar) {
    return calendar == Calendar::Julian ? "julian" : "gregorian";
}

// Writers below format a whole record in place, within these bounds (a JSON
// record of the longest numbers and zone names is under 400 bytes).
constexpr std::size_t kMaxRecordLength = 768;

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutInteger(char* at, std::int32_t value) { return AppendZeroPadded(at, value, 1); }

// The shortest decimal that reads back as the same double (at most 24 chars).
char* PutShortestDouble(char* at, double value) { return std::to_chars(at, at + 32, value).ptr; }

// Delta T to the millisecond: a stable, short form of the value used.
char* PutDeltaT(char* at, double seconds) {
    return std::to_chars(at, at + 48, seconds, std::chars_format::fixed, 3).ptr;
}

// The clock time in the long form: "HH:MM:SS".
char* PutClockTime(char* at, const CivilTime& civil) {
    at = AppendZeroPadded(at, civil.hour, 2);
    *at++ = ':';
    at = AppendZeroPadded(at, civil.minute, 2);
    *at++ = ':';
    return AppendZeroPadded(at, civil.second, 2);
}

bool HasDeltaT(const SeasonSettings& settings) {
    return settings.model == SeasonModel::True || settings.zone.scale != TimeScale::TT;
}

bool HasUtcOffset(const SeasonSettings& settings) {
    return settings.zone.kind != ZoneKind::Scale || settings.zone.scale == TimeScale::UTC;
}

std::string UtcOffsetText(const SeasonSettings& settings, const SeasonRecord& record) {
    return settings.zone.kind == ZoneKind::Scale ? "+00:00" : FormatUtcOffset(record.offset.seconds);
}

void WriteReportText(OutputBuffer& out, std::int32_t year, bool first) {
    // The report's line ends are CR LF, which is this platform's line end, or
    // else become LF by dropping the CRs.
    constexpr bool kDropCarriageReturns = kPlatformLineEnd.size() == 1;
    const SeasonReport report = ComposeSeasonReport(year);
    char* at = Reserve(out, kPlatformLineEnd.size() + report.length);
    if (!first) at = Put(at, kPlatformLineEnd);
    for (std::size_t i = 0; i < report.length; ++i) {
        *at = report.text[i];
        at += !(kDropCarriageReturns && report.text[i] == '\r');
    }
    Commit(out, at);
}

void WriteText(OutputBuffer& out, const SeasonSettings& settings, std::int32_t year, bool first) {
    if (IsReportForm(settings)) {
        WriteReportText(out, year, first);
        return;
    }
    for (const SeasonKind kind : kSeasonKinds) {
        SeasonRecord record;
        if (!MakeRecord(settings, year, kind, record)) return;
        if (!first || kind != SeasonKind::Spring) Append(out, kPlatformLineEnd);
        WriteTextBlock(out, settings, record);
    }
}

void WriteCsv(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record) {
    WriteCsvFields(out, settings, record);
    Append(out, "\r\n");
}

// The name and value of a JSON member; every name and string value here is
// plain ASCII that needs no escaping (zone names and offsets included: the
// names of the tz database hold letters, digits and "/_+-." only).
char* PutMember(char* at, std::string_view prefix, std::int32_t value) {
    return PutInteger(Put(at, prefix), value);
}

char* PutMember(char* at, std::string_view prefix, std::string_view value) {
    at = Put(Put(at, prefix), value);
    *at++ = '"';  // the closing quote; the prefix holds the opening one
    return at;
}

}  // namespace

std::string_view CsvHeader() { return kCsvHeader; }

void WriteTextBlock(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record) {
    const CivilTime& civil = record.civil;
    char* at = Reserve(out, kMaxRecordLength);
    at = Put(at, SeasonHeadingName(SeasonIn(settings.hemisphere, record.kind)));
    at = Put(Put(at, kPlatformLineEnd), "Date: ");
    at = AppendZeroPadded(at, civil.date.year, 4);
    *at++ = '-';
    at = AppendZeroPadded(at, civil.date.month, 2);
    *at++ = '-';
    at = AppendZeroPadded(at, civil.date.day, 2);
    at = Put(Put(at, kPlatformLineEnd), "Time: ");
    if (settings.model == SeasonModel::Mean && settings.zone.kind == ZoneKind::Scale &&
        settings.zone.scale == TimeScale::TT) {
        // The first release's form, which only the hemisphere changed.
        at = AppendZeroPadded(at, civil.hour, 2);
        *at++ = ':';
        at = AppendZeroPadded(at, civil.minute, 2);
    } else {
        at = PutClockTime(at, civil);
        *at++ = ' ';
        at = Put(at, ZoneLabel(settings, record));
    }
    Commit(out, Put(at, kPlatformLineEnd));
}

void WriteCsvFields(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record) {
    // No field needs quoting: none holds a comma, quote or line break.
    const CivilTime& civil = record.civil;
    char* at = Reserve(out, kMaxRecordLength);
    at = PutInteger(at, record.year);
    *at++ = ',';
    at = Put(at, SeasonName(SeasonIn(settings.hemisphere, record.kind)));
    *at++ = ',';
    at = Put(at, EventName(record.kind));
    *at++ = ',';
    at = Put(at, CalendarName(civil.calendar));
    for (const std::int32_t field :
         {civil.date.year, civil.date.month, civil.date.day, civil.hour, civil.minute}) {
        *at++ = ',';
        at = PutInteger(at, field);
    }
    *at++ = ',';
    at = PutShortestDouble(at, record.instant.jdeTT);
    at = Put(Put(Put(at, ","), ModelName(settings.model)), ",");
    at = Put(at, settings.zoneText);
    *at++ = ',';
    at = PutInteger(at, civil.second);
    *at++ = ',';
    if (HasUtcOffset(settings)) at = Put(at, UtcOffsetText(settings, record));
    *at++ = ',';
    if (HasDeltaT(settings)) at = PutDeltaT(at, record.instant.deltaT);
    Commit(out, at);
}

void WriteJsonMembers(OutputBuffer& out, const SeasonSettings& settings,
                      const SeasonRecord& record, std::string_view opening) {
    const CivilTime& civil = record.civil;
    char* at = Reserve(out, kMaxRecordLength);
    at = PutMember(Put(at, opening), "{\"year\":", record.year);
    at = PutMember(at, ",\"season\":\"", SeasonName(SeasonIn(settings.hemisphere, record.kind)));
    at = PutMember(at, ",\"event\":\"", EventName(record.kind));
    at = PutMember(at, ",\"calendar\":\"", CalendarName(civil.calendar));
    at = PutMember(at, ",\"date_year\":", civil.date.year);
    at = PutMember(at, ",\"month\":", civil.date.month);
    at = PutMember(at, ",\"day\":", civil.date.day);
    at = PutMember(at, ",\"hour\":", civil.hour);
    at = PutMember(at, ",\"minute\":", civil.minute);
    at = PutShortestDouble(Put(at, ",\"jde\":"), record.instant.jdeTT);
    at = PutMember(at, ",\"model\":\"", ModelName(settings.model));
    at = PutMember(at, ",\"zone\":\"", settings.zoneText);
    at = PutMember(at, ",\"second\":", civil.second);
    at = HasUtcOffset(settings) ? PutMember(at, ",\"utc_offset\":\"", UtcOffsetText(settings, record))
                                : Put(at, ",\"utc_offset\":null");
    at = Put(at, ",\"delta_t\":");
    at = HasDeltaT(settings) ? PutDeltaT(at, record.instant.deltaT) : Put(at, "null");
    Commit(out, at);
}

void BeginSeasons(OutputBuffer& out, const SeasonSettings& settings) {
    switch (settings.format) {
        case OutputFormat::Csv:
            Append(out, kCsvHeader);
            Append(out, "\r\n");
            break;
        case OutputFormat::Json: Append(out, "["); break;
        case OutputFormat::Ics: BeginCalendar(out, settings); break;
        case OutputFormat::Text: break;
    }
}

void EndSeasons(OutputBuffer& out, const SeasonSettings& settings) {
    if (settings.format == OutputFormat::Json) Append(out, "\n]\n");
    if (settings.format == OutputFormat::Ics) EndCalendar(out);
}

void WriteSeasonYear(OutputBuffer& out, const SeasonSettings& settings, std::int32_t year,
                     bool first) {
    if (settings.format == OutputFormat::Text) {
        WriteText(out, settings, year, first);
        return;
    }
    for (const SeasonKind kind : kSeasonKinds) {
        SeasonRecord record;
        if (!MakeRecord(settings, year, kind, record)) return;
        switch (settings.format) {
            case OutputFormat::Csv: WriteCsv(out, settings, record); break;
            case OutputFormat::Json:
                WriteJsonMembers(out, settings, record,
                                 first && kind == SeasonKind::Spring ? "\n" : ",\n");
                Append(out, "}");
                break;
            case OutputFormat::Ics: WriteCalendarEvent(out, settings, record); break;
            case OutputFormat::Text: break;
        }
    }
}

void BeginSeasons(OutputBuffer& out, OutputFormat format) {
    BeginSeasons(out, DefaultSettings(format));
}

void EndSeasons(OutputBuffer& out, OutputFormat format) { EndSeasons(out, DefaultSettings(format)); }

void WriteSeasonYear(OutputBuffer& out, OutputFormat format, std::int32_t year, bool first) {
    static const SeasonSettings kSettings[] = {
        DefaultSettings(OutputFormat::Text), DefaultSettings(OutputFormat::Csv),
        DefaultSettings(OutputFormat::Json), DefaultSettings(OutputFormat::Ics)};
    WriteSeasonYear(out, kSettings[static_cast<std::size_t>(format)], year, first);
}

}  // namespace dunmoral::cli
