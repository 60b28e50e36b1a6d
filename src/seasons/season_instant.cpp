#include "seasons/season_instant.h"

#include "seasons/true_season.h"

namespace dunmoral {

SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out) {
    const bool needsRange = model == SeasonModel::True || scale != TimeScale::TT;
    if (needsRange && !InTrueModelRange(year)) return SeasonStatus::YearOutOfRange;
    out.jdeTT = model == SeasonModel::True ? TrueSeasonJde(kind, year) : MeanSeasonJde(kind, year);
    out.deltaT = needsRange ? DeltaTSeconds(out.jdeTT) : 0.0;
    out.clock = ReadClock(out.jdeTT, scale);
    out.civil = CivilTimeOf(out.clock);
    return SeasonStatus::Ok;
}

}  // namespace dunmoral
