#include "calendars/solar_terms.h"

#include "seasons/true_season.h"

namespace dunmoral::calendars {

std::vector<SolarTerm> SolarTermsOfYear(std::int32_t year) {
    struct Row {
        SeasonKind kind;
        const char* id;
        const char* name;
        const char* nativeName;
    };
    static constexpr Row kRows[] = {
        {SeasonKind::Spring, "march-equinox", "Vernal Equinox", "春分"},
        {SeasonKind::Summer, "june-solstice", "Summer Solstice", "夏至"},
        {SeasonKind::Autumn, "september-equinox", "Autumnal Equinox", "秋分"},
        {SeasonKind::Winter, "december-solstice", "Winter Solstice", "冬至"},
    };
    std::vector<SolarTerm> terms;
    for (const Row& row : kRows) terms.push_back({row.id, row.name, row.nativeName, TrueSeasonJde(row.kind, year)});
    return terms;
}

}  // namespace dunmoral::calendars
