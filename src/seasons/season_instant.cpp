#include "seasons/season_instant.h"

#include <limits>

#include "seasons/true_season.h"

namespace dunmoral {
namespace {

bool Known(SeasonKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k >= 0 && k <= 3;
}
bool Known(SeasonModel model) { return model == SeasonModel::Mean || model == SeasonModel::True; }
bool Known(TimeScale scale) {
    return scale == TimeScale::TT || scale == TimeScale::UT1 || scale == TimeScale::UTC;
}

}  // namespace

SeasonYearRange ModelYearRange(SeasonModel model, TimeScale scale) {
    if (model == SeasonModel::Mean && scale == TimeScale::TT) {
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {kTrueModelFirstYear, kTrueModelLastYear};
}

SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out) {
    if (!Known(kind) || !Known(model) || !Known(scale)) return SeasonStatus::BadArgument;
    const SeasonYearRange years = ModelYearRange(model, scale);
    if (year < years.firstYear || year > years.lastYear) return SeasonStatus::YearOutOfRange;
    const double jdeTT =
        model == SeasonModel::True ? TrueSeasonJde(kind, year) : MeanSeasonJde(kind, year);
    const bool hasDeltaT = InTrueModelRange(year);
    const ClockReading clock = ReadClock(jdeTT, scale);
    out = {jdeTT, hasDeltaT ? DeltaTSeconds(jdeTT) : 0.0, hasDeltaT, clock, CivilTimeOf(clock)};
    return SeasonStatus::Ok;
}

}  // namespace dunmoral
