#pragma once
// The catalogue of the Sun's yearly events: the 24 solar terms (the four
// seasons among them) and the Earth's perihelion and aphelion. Each row says
// what defines the event and what it is called; every caller (the command,
// the C API, the page) iterates over these rows, so a new event is a new row.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "astro/mean_season.h"

namespace dunmoral::events {

// What defines an event: a solar longitude, or an extremum of the geometric
// Earth-Sun distance.
enum class EventQuantity { SolarLongitude, Perihelion, Aphelion };

// Groups, as the command's --events words: seasons, terms, cross-quarter,
// apsides, all.
enum EventGroup : std::uint32_t {
    kSeasons = 1,
    kTerms = 2,
    kCrossQuarter = 4,
    kApsides = 8,
    kAllGroups = 15,
};

// The languages of the names, in the order of EventRow::names.
enum class NameLanguage { English, Pinyin, SimplifiedChinese, TraditionalChinese, Japanese, Vietnamese };
inline constexpr int kNameLanguages = 6;

struct EventRow {
    const char* id;             // stable: "march-equinox", "lichun", "perihelion", ...
    EventQuantity quantity;
    double longitudeDeg;        // apparent solar longitude, 0 <= L < 360; NaN for apsides
    std::uint32_t groups;       // EventGroup bits; the four seasons are also terms
    int seasonKind;             // 0..3 for the four seasons (SeasonKind), -1 otherwise
    const char* names[kNameLanguages];  // UTF-8; English as the Hong Kong Observatory writes
                                        // the terms; the English name where no source gives
                                        // one (the apsides), so never nullptr
};

// EventCount: the number of rows, 26: the 24 terms in the order of a year
// (Xiaohan at 285 degrees first, the December solstice last), then the
// perihelion and the aphelion.
std::size_t EventCount();

// EventAt: the row at an index. Given index < EventCount() (a larger index
// gives the last row); returns a row that lives as long as the program.
const EventRow& EventAt(std::size_t index);

// FindEvent: the row with an id; nullptr for an id not in the catalogue.
const EventRow* FindEvent(std::string_view id);

// SeasonEvent: the row of one of the four seasons (outside 0..3: the
// December solstice, as MeanSeasonJde takes it).
const EventRow& SeasonEvent(SeasonKind kind);

// ParseEventGroups: a comma-separated list of the words seasons, terms,
// cross-quarter, apsides and all, to EventGroup bits.
//
// Given:   list, any bytes.
// Returns: true and groups set for a list of known words (repeats allowed);
//          false, groups untouched and error a message for the user, naming
//          the bad word, for an empty list, an empty word ("seasons,,terms",
//          ",") or an unknown one.
bool ParseEventGroups(std::string_view list, std::uint32_t& groups, std::string& error);

// EventName: a row's name in a language, UTF-8. A language outside the
// enumerators gives the English name, as do the apsides in every language.
std::string_view EventName(const EventRow& row, NameLanguage language);

}  // namespace dunmoral::events
