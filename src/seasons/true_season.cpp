#include "seasons/true_season.h"

#include "events/solar_longitude.h"

namespace dunmoral {

namespace {

// The season's longitude in degrees; outside 0..3, the December solstice.
double SeasonLongitudeDeg(SeasonKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k >= 0 && k <= 2 ? 90.0 * k : 270.0;
}

}  // namespace

double TheoryTrueSeasonJde(SeasonKind kind, std::int32_t year) {
    return events::TheoryLongitudeJdeOfYear(SeasonLongitudeDeg(kind), year);
}

double TrueSeasonJde(SeasonKind kind, std::int32_t year) {
    if (!InTrueModelRange(year)) return MeanSeasonJde(kind, year);
    return events::LongitudeJdeOfYear(SeasonLongitudeDeg(kind), year);
}

}  // namespace dunmoral
