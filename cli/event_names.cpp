#include "event_names.h"

#include <charconv>

#include "report/season_report.h"

namespace dunmoral::cli {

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

bool SeasonOfRow(const events::EventRow* row, SeasonKind& kind) {
    if (row == nullptr || row->seasonKind < 0 || row->seasonKind > 3) return false;
    kind = static_cast<SeasonKind>(row->seasonKind);
    return true;
}

std::string LongitudeText(double longitudeDeg) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, longitudeDeg).ptr);
}

std::string EventLabel(const events::EventRow* row, double longitudeDeg) {
    if (SeasonKind kind{}; SeasonOfRow(row, kind)) return std::string(EventName(kind));
    if (row != nullptr) return std::string(events::EventName(*row, events::NameLanguage::English));
    return "Solar longitude " + LongitudeText(longitudeDeg);
}

std::string EventId(const events::EventRow* row, double longitudeDeg) {
    return row != nullptr ? std::string(row->id) : "longitude-" + LongitudeText(longitudeDeg);
}

}  // namespace dunmoral::cli
