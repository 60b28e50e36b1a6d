#include "seasons/true_season.h"

namespace dunmoral {

// Placeholder until the solar theory lands: the mean instant.
double TrueSeasonJde(SeasonKind kind, std::int32_t year) { return MeanSeasonJde(kind, year); }

}  // namespace dunmoral
