#include "calendars/solar_terms.h"

#include <algorithm>

#include "events/event_catalogue.h"
#include "events/solar_longitude.h"

namespace dunmoral::calendars {

std::vector<SolarTerm> SolarTermsOfYear(std::int32_t year) {
    std::vector<SolarTerm> terms;
    if (!InTrueModelRange(year)) return terms;
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        const events::EventRow& row = events::EventAt(i);
        if ((row.groups & events::kTerms) == 0) continue;
        terms.push_back({row.id, row.names[static_cast<int>(events::NameLanguage::English)],
                         row.names[static_cast<int>(events::NameLanguage::SimplifiedChinese)],
                         events::LongitudeJdeOfYear(row.longitudeDeg, year)});
    }
    std::sort(terms.begin(), terms.end(), [](const SolarTerm& a, const SolarTerm& b) { return a.jde < b.jde; });
    return terms;
}

}  // namespace dunmoral::calendars
