#include "season_settings.h"

#include <cstdlib>
#include <ctime>

#include "zone/zone_location.h"
#include "zone/zone_names.h"
#include "zone_messages.h"

namespace dunmoral::cli {
namespace {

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

// The options that belong to "next" alone.
bool CheckNextOptions(const Command& command, std::string& error) {
    for (const auto& [given, name] : {std::pair{command.after.has_value(), "--after"},
                                      {command.count.has_value(), "--count"}}) {
        if (given && command.action != Command::Action::Next) {
            error = std::string("option '") + name + "' belongs to 'dunmoral next'";
            return false;
        }
    }
    return true;
}

// The events asked for, and whether the model has them.
bool ChooseEvents(const Command& command, SeasonSettings& settings, std::string& error) {
    if (command.events && !events::ParseEventGroups(*command.events, settings.groups, error)) {
        error = "option '--events': " + error;
        return false;
    }
    settings.longitudesDeg = command.longitudesDeg;
    if (settings.model == SeasonModel::Mean &&
        (settings.groups != events::kSeasons || !settings.longitudesDeg.empty())) {
        error = "the mean model gives only the four seasons: leave out --model mean for "
                "--events other than seasons and for --longitude";
        return false;
    }
    return true;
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

Hemisphere HemisphereOf(const Zone& zone) {
    // A local zone names itself where the zone code knows its name.
    const std::string name = zone.kind == ZoneKind::Named ? zone.name
                             : zone.kind != ZoneKind::Local ? ""
                             : zone.name.empty()            ? LocalZoneName()
                                                            : zone.name;
    if (name.empty()) return Hemisphere::North;
    const ZoneLocation location = FindZoneLocation(ZoneInfoDirectory(), name);
    const bool placed = location.status == ZoneLocationStatus::Found ||
                        location.status == ZoneLocationStatus::FoundBuiltIn;
    return placed && location.latitudeDeg < 0 ? Hemisphere::South : Hemisphere::North;
}

bool PrepareSettings(const Command& command, SeasonSettings& settings, std::string& error) {
    settings.format = command.format;
    settings.model = command.model && *command.model == "mean" ? SeasonModel::Mean : SeasonModel::True;
    if (!CheckNextOptions(command, error) || !ChooseEvents(command, settings, error)) return false;
    if (command.format == OutputFormat::Ics && command.zone) {
        // The file holds UTC instants; each calendar program shows them in
        // its own zone, so a zone here would change nothing.
        error = "option '--zone' does not apply to --format ics, whose times are UTC";
        return false;
    }
    settings.zoneText = command.format == OutputFormat::Ics ? "UTC"
                        : command.zone                      ? *command.zone
                        : kHasZoneDatabase                  ? "local"
                                                            : "UTC";
    if (!ChooseZoneOrSay(settings.zoneText, settings.zone, error)) return false;
    if (command.hemisphere) {
        settings.hemisphere = *command.hemisphere;
    } else {
        // ics is in UTC, but its reader lives in the local zone.
        Zone local;
        local.kind = ZoneKind::Local;
        const bool icsLocal = command.format == OutputFormat::Ics && kHasZoneDatabase;
        settings.hemisphere = HemisphereOf(icsLocal ? local : settings.zone);
    }
    settings.stampSeconds = StampSeconds();
    return true;
}

bool CheckYears(const SeasonSettings& settings, const std::vector<YearRange>& ranges,
                std::string& error) {
    const SeasonYearRange years = ModelYearRange(settings.model, settings.zone.scale);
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
            if (year < years.firstYear || year > years.lastYear) {
                error = YearRangeError(settings, year);
                return false;
            }
        }
    }
    return true;
}

}  // namespace dunmoral::cli
