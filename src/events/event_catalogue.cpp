#include "events/event_catalogue.h"

#include <limits>

#include "events/event_names_table.h"

namespace dunmoral::events {
namespace {

constexpr double kNoLongitude = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kSeasonTerm = kSeasons | kTerms;
constexpr std::uint32_t kQuarterTerm = kTerms | kCrossQuarter;

// A solar term: the Sun at 15 n degrees, its names from the generated table.
constexpr EventRow Term(const char* id, int n, std::uint32_t groups, int seasonKind,
                        const char* english) {
    const char* const(&other)[kTermNameColumns] = kTermNames[n];
    return {id, EventQuantity::SolarLongitude, 15.0 * n, groups, seasonKind,
            {english, other[0], other[1], other[2], other[3], other[4]}};
}

constexpr EventRow Apsis(const char* id, EventQuantity quantity, const char* english) {
    // No source names them in the other languages: English in every column.
    return {id, quantity, kNoLongitude, kApsides, -1, {english, english, english, english, english, english}};
}

// The year's order: from Xiaohan, the first term after the December solstice
// of the year before, to the December solstice (see the year rule in
// seasons/season_instant.h); then the apsides.
constexpr EventRow kEvents[] = {
    Term("xiaohan", 19, kTerms, -1, "Moderate Cold"),
    Term("dahan", 20, kTerms, -1, "Severe Cold"),
    Term("lichun", 21, kQuarterTerm, -1, "Spring Commences"),
    Term("yushui", 22, kTerms, -1, "Spring Showers"),
    Term("jingzhe", 23, kTerms, -1, "Insects Waken"),
    Term("march-equinox", 0, kSeasonTerm, 0, "Vernal Equinox"),
    Term("qingming", 1, kTerms, -1, "Bright and Clear"),
    Term("guyu", 2, kTerms, -1, "Corn Rain"),
    Term("lixia", 3, kQuarterTerm, -1, "Summer Commences"),
    Term("xiaoman", 4, kTerms, -1, "Corn Forms"),
    Term("mangzhong", 5, kTerms, -1, "Corn on Ear"),
    Term("june-solstice", 6, kSeasonTerm, 1, "Summer Solstice"),
    Term("xiaoshu", 7, kTerms, -1, "Moderate Heat"),
    Term("dashu", 8, kTerms, -1, "Great Heat"),
    Term("liqiu", 9, kQuarterTerm, -1, "Autumn Commences"),
    Term("chushu", 10, kTerms, -1, "End of Heat"),
    Term("bailu", 11, kTerms, -1, "White Dew"),
    Term("september-equinox", 12, kSeasonTerm, 2, "Autumnal Equinox"),
    Term("hanlu", 13, kTerms, -1, "Cold Dew"),
    Term("shuangjiang", 14, kTerms, -1, "Frost"),
    Term("lidong", 15, kQuarterTerm, -1, "Winter Commences"),
    Term("xiaoxue", 16, kTerms, -1, "Light Snow"),
    Term("daxue", 17, kTerms, -1, "Heavy Snow"),
    Term("december-solstice", 18, kSeasonTerm, 3, "Winter Solstice"),
    Apsis("perihelion", EventQuantity::Perihelion, "Perihelion"),
    Apsis("aphelion", EventQuantity::Aphelion, "Aphelion"),
};
constexpr std::size_t kEventCount = sizeof kEvents / sizeof kEvents[0];
static_assert(kEventCount == 26);

// The rows of the seasons, by SeasonKind.
constexpr std::size_t kSeasonRows[4] = {5, 11, 17, 23};

// A word the user gave, quoted for a message when it is printable ASCII
// (anything else could move a terminal's cursor): the command quotes
// arguments its own way.
std::string Quoted(std::string_view word) {
    for (const char c : word) {
        if (c < 0x20 || c > 0x7e) return "";
    }
    return " '" + std::string(word) + "'";
}

struct GroupWord {
    std::string_view word;
    std::uint32_t bits;
};
constexpr GroupWord kGroupWords[] = {
    {"seasons", kSeasons}, {"terms", kTerms}, {"cross-quarter", kCrossQuarter},
    {"apsides", kApsides}, {"all", kAllGroups},
};

}  // namespace

std::size_t EventCount() { return kEventCount; }

const EventRow& EventAt(std::size_t index) {
    return kEvents[index < kEventCount ? index : kEventCount - 1];
}

const EventRow* FindEvent(std::string_view id) {
    for (const EventRow& row : kEvents) {
        if (id == row.id) return &row;
    }
    return nullptr;
}

const EventRow& SeasonEvent(SeasonKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return kEvents[kSeasonRows[k >= 0 && k <= 2 ? k : 3]];
}

bool ParseEventGroups(std::string_view list, std::uint32_t& groups, std::string& error) {
    const std::string known = "seasons, terms, cross-quarter, apsides or all";
    if (list.empty()) {
        error = "no events given: choose from " + known;
        return false;
    }
    std::uint32_t bits = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view word =
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::uint32_t found = 0;
        for (const GroupWord& g : kGroupWords) {
            if (word == g.word) found = g.bits;
        }
        if (found == 0) {
            error = word.empty() ? "an empty word in the events list: choose from " + known
                                 : "unknown events" + Quoted(word) + ": choose from " + known;
            return false;
        }
        bits |= found;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    groups = bits;
    return true;
}

std::string_view EventName(const EventRow& row, NameLanguage language) {
    const auto column = static_cast<int>(language);
    if (column > 0 && column < kNameLanguages && row.names[column] != nullptr) return row.names[column];
    // A language outside the enumerators, or a row made elsewhere without it.
    return row.names[0];
}

}  // namespace dunmoral::events
