#pragma once
// The one place a season start is computed for every caller (the command, the
// C API, the page): the instant in TT under either model, Delta T, and the
// clock reading and civil date and time in a chosen scale.

#include <cstdint>

#include "astro/mean_season.h"
#include "timescale/time_scales.h"

namespace dunmoral {

enum class SeasonModel { Mean, True };

struct SeasonInstant {
    double jdeTT;        // the instant, Julian Ephemeris Day in TT
    double deltaT;       // TT - UT1 at that instant, seconds
    ClockReading clock;  // in the scale asked
    CivilTime civil;     // the same as a date and time
};

enum class SeasonStatus {
    Ok,
    YearOutOfRange,  // outside the true model's years, or where no Delta T is defined
};

// ComputeSeasonInstant: the start of a season in a model and scale.
// The mean model in TT answers for every int32 year.
SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out);

}  // namespace dunmoral
