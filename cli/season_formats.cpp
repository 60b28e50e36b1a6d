#include "season_formats.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "astro/calendar_instant.h"
#include "decimal_text.h"
#include "astro/mean_season.h"
#include "event_names.h"
#include "event_records.h"
#include "ics_format.h"
#include "line_ends.h"
#include "report/season_report.h"
#include "zone/utc_offset.h"

namespace dunmoral::cli {
namespace {

constexpr std::string_view kCsvHeader =
    "year,season,event,calendar,date_year,month,day,hour,minute,jde,"
    "model,zone,second,utc_offset,delta_t,id,longitude,distance_au,"
    "name_en,name_pinyin,name_zh_hans,name_zh_hant,name_ja,name_vi,uncertainty_s";

// The names' columns, in the catalogue's languages' order.
constexpr std::string_view kNameMembers[events::kNameLanguages] = {
    "name_en", "name_pinyin", "name_zh_hans", "name_zh_hant", "name_ja", "name_vi"};

std::string_view CalendarName(Calendar calendar) {
    return calendar == Calendar::Julian ? "julian" : "gregorian";
}

// Writers below format a whole record in place, within these bounds (a JSON
// record of the longest numbers, zone names and event names is under 900
// bytes).
constexpr std::size_t kMaxRecordLength = 1536;

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutInteger(char* at, std::int32_t value) { return PutDecimal(at, value); }

// The shortest decimal that reads back as the same double (at most 24 chars).
char* PutShortestDouble(char* at, double value) { return PutShortestDecimal(at, value); }

// Seconds to the millisecond, as Delta T and the uncertainty are written: a
// stable, short form of the value used.
char* PutMilliseconds(char* at, double seconds) {
    return PutFixed(at, seconds, 3);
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

// SeasonYear's Time lines, which only the hemisphere changes: the
// mean model in TT, to the minute, headed by the season.
bool IsSeasonHeadedForm(const SeasonSettings& settings) {
    return settings.model == SeasonModel::Mean && settings.zone.kind == ZoneKind::Scale &&
           settings.zone.scale == TimeScale::TT;
}

// The year's records, in a buffer kept from year to year.
const std::vector<SeasonRecord>* YearRecords(const SeasonSettings& settings, std::int32_t year) {
    static std::vector<SeasonRecord> records;
    if (!MakeYearRecords(settings, year, records)) return nullptr;
    return &records;
}

void WriteText(OutputBuffer& out, const SeasonSettings& settings, std::int32_t year, bool first) {
    if (IsReportForm(settings)) {
        WriteReportText(out, year, first);
        return;
    }
    const std::vector<SeasonRecord>* records = YearRecords(settings, year);
    if (records == nullptr) return;
    for (const SeasonRecord& record : *records) {
        if (!first || &record != &records->front()) Append(out, kPlatformLineEnd);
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

// A number, or where it is NaN (no such value) the text for none: "" in
// CSV, "null" in JSON.
char* PutNumberOr(char* at, double value, std::string_view none) {
    return std::isnan(value) ? Put(at, none) : PutShortestDouble(at, value);
}

// PutMilliseconds, or none for NaN.
char* PutSecondsOr(char* at, double seconds, std::string_view none) {
    return std::isnan(seconds) ? Put(at, none) : PutMilliseconds(at, seconds);
}

// A JSON string of UTF-8 text, with '"', '\\' and control characters escaped.
char* PutJsonString(char* at, std::string_view text) {
    *at++ = '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') *at++ = '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            at = Put(at, "\\u00");
            *at++ = "0123456789abcdef"[(c >> 4) & 15];
            *at++ = "0123456789abcdef"[c & 15];
            continue;
        }
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

// A CSV field, quoted where it holds a comma, quote or line break.
char* PutCsvField(char* at, std::string_view text) {
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(text.begin(), text.end(), special)) return Put(at, text);
    *at++ = '"';
    for (const char c : text) {
        if (c == '"') *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

// The event's name in a column's language: the catalogue's (English where a
// language has none), and for a longitude asked for its label in English in
// every column, as the catalogue does for the apsides.
std::string_view NameIn(const SeasonRecord& record, int column, const std::string& label) {
    if (record.event == nullptr) return label;
    return events::EventName(*record.event, static_cast<events::NameLanguage>(column));
}

// "spring", or none for an event that begins no season.
const char* SeasonText(const SeasonSettings& settings, const SeasonRecord& record) {
    SeasonKind season{};
    return RecordSeason(settings, record, season) ? SeasonName(season).data() : nullptr;
}

bool IsApsis(const SeasonRecord& record) {
    return record.event != nullptr && record.event->quantity != events::EventQuantity::SolarLongitude;
}

}  // namespace

std::string_view CsvHeader() { return kCsvHeader; }

void WriteTextBlock(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record) {
    const CivilTime& civil = record.civil;
    const bool seasonHeaded = IsSeasonHeadedForm(settings);
    SeasonKind season{};
    const bool beginsSeason = RecordSeason(settings, record, season);
    char* at = Reserve(out, kMaxRecordLength);
    at = seasonHeaded && beginsSeason ? Put(at, SeasonHeadingName(season))
                                      : Put(at, EventLabel(record.event, record.longitudeDeg));
    at = Put(Put(at, kPlatformLineEnd), "Date: ");
    at = AppendZeroPadded(at, civil.date.year, 4);
    *at++ = '-';
    at = AppendZeroPadded(at, civil.date.month, 2);
    *at++ = '-';
    at = AppendZeroPadded(at, civil.date.day, 2);
    at = Put(Put(at, kPlatformLineEnd), "Time: ");
    if (settings.model == SeasonModel::Mean) {
        // The mean model is good to minutes, not seconds.
        at = AppendZeroPadded(at, civil.hour, 2);
        *at++ = ':';
        at = AppendZeroPadded(at, civil.minute, 2);
        if (!seasonHeaded) at = Put(Put(Put(at, " "), ZoneLabel(settings, record)), ", mean model");
    } else {
        at = PutClockTime(at, civil);
        *at++ = ' ';
        at = Put(at, ZoneLabel(settings, record));
    }
    if (beginsSeason && !seasonHeaded) {
        at = Put(Put(Put(at, kPlatformLineEnd), "Season: "), SeasonName(season));
        at = Put(at, settings.hemisphere == Hemisphere::North ? " begins in the northern hemisphere"
                                                              : " begins in the southern hemisphere");
    }
    if (IsApsis(record) && !std::isnan(record.distanceAu)) {
        at = Put(Put(at, kPlatformLineEnd), "Distance: ");
        at = PutFixed(at, record.distanceAu, 6);
        at = Put(at, " au");
    }
    Commit(out, Put(at, kPlatformLineEnd));
}

void WriteCsvFields(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record) {
    const CivilTime& civil = record.civil;
    const std::string label = EventLabel(record.event, record.longitudeDeg);
    const char* const season = SeasonText(settings, record);
    char* at = Reserve(out, kMaxRecordLength);
    at = PutInteger(at, record.year);
    *at++ = ',';
    if (season != nullptr) at = Put(at, season);
    *at++ = ',';
    at = PutCsvField(at, label);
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
    if (HasDeltaT(settings)) at = PutMilliseconds(at, record.instant.deltaT);
    at = Put(Put(at, ","), EventId(record.event, record.longitudeDeg));
    at = PutNumberOr(Put(at, ","), record.longitudeDeg, "");
    at = PutNumberOr(Put(at, ","), record.distanceAu, "");
    for (int column = 0; column < events::kNameLanguages; ++column) {
        *at++ = ',';
        at = PutCsvField(at, NameIn(record, column, label));
    }
    at = PutSecondsOr(Put(at, ","), record.uncertaintySeconds, "");
    Commit(out, at);
}

void WriteJsonMembers(OutputBuffer& out, const SeasonSettings& settings,
                      const SeasonRecord& record, std::string_view opening) {
    const CivilTime& civil = record.civil;
    const std::string label = EventLabel(record.event, record.longitudeDeg);
    const char* const season = SeasonText(settings, record);
    char* at = Reserve(out, kMaxRecordLength);
    at = PutMember(Put(at, opening), "{\"year\":", record.year);
    at = season != nullptr ? PutMember(at, ",\"season\":\"", season) : Put(at, ",\"season\":null");
    at = PutJsonString(Put(at, ",\"event\":"), label);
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
    at = HasDeltaT(settings) ? PutMilliseconds(at, record.instant.deltaT) : Put(at, "null");
    at = PutJsonString(Put(at, ",\"id\":"), EventId(record.event, record.longitudeDeg));
    at = PutNumberOr(Put(at, ",\"longitude\":"), record.longitudeDeg, "null");
    at = PutNumberOr(Put(at, ",\"distance_au\":"), record.distanceAu, "null");
    for (int column = 0; column < events::kNameLanguages; ++column) {
        at = Put(Put(Put(at, ",\""), kNameMembers[column]), "\":");
        at = PutJsonString(at, NameIn(record, column, label));
    }
    at = PutSecondsOr(Put(at, ",\"uncertainty_s\":"), record.uncertaintySeconds, "null");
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
    const std::vector<SeasonRecord>* records = YearRecords(settings, year);
    if (records == nullptr) return;
    for (const SeasonRecord& record : *records) {
        switch (settings.format) {
            case OutputFormat::Csv: WriteCsv(out, settings, record); break;
            case OutputFormat::Json:
                WriteJsonMembers(out, settings, record,
                                 first && &record == &records->front() ? "\n" : ",\n");
                Append(out, "}");
                break;
            case OutputFormat::Ics: {
                // A year may hold a perihelion twice: the second one's UID says so.
                const int occurrence = 1 + static_cast<int>(std::count_if(
                    records->data(), &record, [&](const SeasonRecord& r) { return r.event == record.event; }));
                WriteCalendarEvent(out, settings, record, occurrence);
                break;
            }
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
