#include "season_settings.h"
#include "terminal_quote.h"

#include <cstdlib>
#include <ctime>

#include "report/season_report.h"
#include "seasons/true_season.h"
#include "timescale/time_scales.h"
#include "zone/utc_offset.h"
#include "zone/zone_names.h"

namespace dunmoral::cli {
namespace {

constexpr const char* kListZones = "'dunmoral --list-zones' lists the zone names";

// The zone name TZ gives, as the messages about "local" show it.
std::string TzText() {
    const char* const tz = std::getenv("TZ");
    return "TZ=" + QuoteForTerminal(tz != nullptr ? tz : "");
}

std::string DidYouMean(const std::string& suggestion) {
    return suggestion.empty() ? "" : " (did you mean " + QuoteForTerminal(suggestion) + "?)";
}

std::string ZoneError(ZoneChoice choice, const std::string& text, const std::string& suggestion) {
    // For "local", the name at fault is TZ's.
    const std::string named = text == "local" ? TzText() : QuoteForTerminal(text);
    switch (choice) {
        case ZoneChoice::UnknownName:
            return "unknown time zone " + named + DidYouMean(suggestion) + "; " + kListZones;
        case ZoneChoice::MissingZoneFile:
            return "the zone file of " + named + " is missing from " + ZoneInfoDirectory() +
                   ", or is no zone file; " + kListZones;
        case ZoneChoice::NotAName:
            return named + " is not a time zone name such as Europe/Berlin; " + kListZones;
        case ZoneChoice::PathLike:
            return named + " is a path, not a time zone name such as Europe/Berlin; " + kListZones;
        case ZoneChoice::UnknownLocal:
            return "the local zone cannot be used: " + named + " names no time zone" +
                   DidYouMean(suggestion) +
                   "; set TZ to a zone name such as Europe/Berlin, or unset it for /etc/localtime; " +
                   kListZones;
        case ZoneChoice::MalformedOffset:
            return named + " is not an offset from UTC: write +HH:MM or -HH:MM, such as "
                   "+05:30; " + kListZones;
        case ZoneChoice::OffsetOutOfRange:
            return "the offset " + named + " is out of range: offsets lie within " +
                   FormatUtcOffset(-kMaxUtcOffsetSeconds) + ".." +
                   FormatUtcOffset(kMaxUtcOffsetSeconds) + "; " + kListZones;
        case ZoneChoice::NoDatabase:
            if (!kHasZoneDatabase) {
                return "this build has no time zone database, so " + QuoteForTerminal(text) +
                       " cannot be used: give an offset such as +01:00, or TT, UT1 or UTC";
            }
            return "the time zone database cannot be read (" + ZoneInfoDirectory() + "/tzdata.zi" +
                   "), so " + named + " cannot be used: give an offset such as +01:00";
        case ZoneChoice::Ok: break;
    }
    return {};
}

std::int64_t StampSeconds() {
    // SOURCE_DATE_EPOCH, as reproducible builds set it, makes the file the same
    // on every run.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (*end == '\0' && seconds >= 0 && seconds < 253402300800LL) return seconds;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string YearRangeError(const SeasonSettings& settings, std::int64_t year) {
    const std::string range =
        std::to_string(kTrueModelFirstYear) + ".." + std::to_string(kTrueModelLastYear);
    if (settings.model == SeasonModel::True) {
        return "year " + std::to_string(year) + " is outside the years of the true model, " +
               range;
    }
    return "year " + std::to_string(year) + " is outside " + range +
           ", the years where Delta T is defined, which " + settings.zoneText +
           " needs (only TT takes any year)";
}

}  // namespace

SeasonSettings DefaultSettings(OutputFormat format) {
    SeasonSettings settings;
    settings.format = format;
    return settings;
}

bool IsReportForm(const SeasonSettings& settings) {
    return settings.model == SeasonModel::Mean && settings.zone.kind == ZoneKind::Scale &&
           settings.zone.scale == TimeScale::TT && settings.hemisphere == Hemisphere::North;
}

bool PrepareSettings(const Command& command, SeasonSettings& settings, std::string& error) {
    const bool next = command.action == Command::Action::Next;
    settings.format = command.format;
    settings.hemisphere = command.hemisphere;
    const bool trueByDefault = next || command.format == OutputFormat::Ics;
    settings.model = !command.model ? (trueByDefault ? SeasonModel::True : SeasonModel::Mean)
                     : *command.model == "true" ? SeasonModel::True
                                                : SeasonModel::Mean;
    for (const auto& [given, name] : {std::pair{command.after.has_value(), "--after"},
                                      {command.count.has_value(), "--count"}}) {
        if (given && !next) {
            error = std::string("option '") + name + "' belongs to 'dunmoral next'";
            return false;
        }
    }
    if (command.format == OutputFormat::Ics && command.zone) {
        // The file holds UTC instants; each calendar program shows them in
        // its own zone, so a zone here would change nothing.
        error = "option '--zone' does not apply to --format ics, whose times are UTC";
        return false;
    }
    settings.zoneText = command.format == OutputFormat::Ics ? "UTC"
                        : command.zone                      ? *command.zone
                        : !next                             ? "TT"
                        : kHasZoneDatabase                  ? "local"
                                                            : "UTC";
    if (!ChooseZoneOrSay(settings.zoneText, settings.zone, error)) return false;
    settings.stampSeconds = StampSeconds();
    return true;
}

bool ChooseZoneOrSay(const std::string& text, Zone& zone, std::string& error) {
    std::string suggestion;
    const ZoneChoice choice = ChooseZone(text, zone, suggestion);
    if (choice == ZoneChoice::Ok) return true;
    error = ZoneError(choice, text, suggestion);
    return false;
}

bool CheckYears(const SeasonSettings& settings, const std::vector<YearRange>& ranges,
                std::string& error) {
    for (const YearRange& range : ranges) {
        if (settings.format == OutputFormat::Ics &&
            (range.first < kIcsFirstYear || range.last > kIcsLastYear)) {
            // Said for ics, whose zone the user did not choose.
            const std::int32_t year = range.first < kIcsFirstYear ? range.first : range.last;
            error = "year " + std::to_string(year) + " cannot be written as ics: it holds the years " +
                    std::to_string(kIcsFirstYear) + ".." + std::to_string(kIcsLastYear) +
                    ", iCalendar's 1..9999 where Delta T, which its UTC times need, is defined";
            return false;
        }
        // The supported years are one interval, so its ends decide.
        for (const std::int32_t year : {range.first, range.last}) {
            SeasonRecord record;
            if (!MakeRecord(settings, year, SeasonKind::Spring, record)) {
                error = YearRangeError(settings, year);
                return false;
            }
        }
    }
    return true;
}

bool MakeRecord(const SeasonSettings& settings, std::int32_t year, SeasonKind kind,
                SeasonRecord& record) {
    record.year = year;
    record.kind = kind;
    const Zone& zone = settings.zone;
    if (ComputeSeasonInstant(year, kind, settings.model, zone.scale, record.instant) !=
        SeasonStatus::Ok) {
        return false;
    }
    if (zone.kind == ZoneKind::Scale) {
        record.civil = record.instant.civil;
        return true;
    }
    if (!OffsetAt(zone, record.instant.clock, record.offset)) {
        record.offset = {0, "?"};  // not for any year of the true model's range
    }
    record.civil = CivilTimeAtOffset(record.instant.clock, record.offset.seconds);
    return true;
}

SeasonKind SeasonIn(Hemisphere hemisphere, SeasonKind event) {
    if (hemisphere == Hemisphere::North) return event;
    return kSeasonKinds[(static_cast<std::size_t>(event) + 2) % 4];
}

std::string_view SeasonName(SeasonKind season) {
    switch (season) {
        case SeasonKind::Spring: return "spring";
        case SeasonKind::Summer: return "summer";
        case SeasonKind::Autumn: return "autumn";
        case SeasonKind::Winter: break;
    }
    return "winter";
}

std::string_view SeasonHeadingName(SeasonKind season) {
    // The report's own heading, without its CR LF.
    std::string_view heading = SeasonHeading(season);
    heading.remove_suffix(2);
    return heading;
}

std::string_view EventName(SeasonKind event) {
    switch (event) {
        case SeasonKind::Spring: return "March equinox";
        case SeasonKind::Summer: return "June solstice";
        case SeasonKind::Autumn: return "September equinox";
        case SeasonKind::Winter: break;
    }
    return "December solstice";
}

std::string_view ModelName(SeasonModel model) { return model == SeasonModel::True ? "true" : "mean"; }

std::string ZoneLabel(const SeasonSettings& settings, const SeasonRecord& record) {
    switch (settings.zone.kind) {
        case ZoneKind::Scale: return settings.zone.scale == TimeScale::TT    ? "TT"
                                     : settings.zone.scale == TimeScale::UT1 ? "UT1"
                                                                             : "UTC";
        case ZoneKind::FixedOffset: return FormatUtcOffset(record.offset.seconds);
        case ZoneKind::Named:
        case ZoneKind::Local: break;
    }
    // A TZ rule may give no abbreviation: then the offset alone.
    if (record.offset.abbreviation.empty()) return FormatUtcOffset(record.offset.seconds);
    return record.offset.abbreviation + " (" + FormatUtcOffset(record.offset.seconds) + ")";
}

}  // namespace dunmoral::cli
