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
    double deltaT;       // TT - UT1 at that instant, seconds; 0 if !hasDeltaT
    bool hasDeltaT;      // the year is one Delta T is given for (see below)
    ClockReading clock;  // in the scale asked
    CivilTime civil;     // the same as a date and time
};

enum class SeasonStatus {
    Ok,
    YearOutOfRange,  // outside the years the model and scale answer for
    BadArgument,     // kind, model or scale not one of their enumerators
};

// The years a model answers for in a scale. The mean model in TT takes every
// int32 year; UT1 and UTC need Delta T, which is given for the true model's
// years (kTrueModelFirstYear..kTrueModelLastYear), and the true model answers
// only for those in any scale.
struct SeasonYearRange {
    std::int32_t firstYear;
    std::int32_t lastYear;
};
SeasonYearRange ModelYearRange(SeasonModel model, TimeScale scale);

// ComputeSeasonInstant: the start of a season in a model and scale.
//
// Given:   year, astronomical numbering (0 is 1 BC); any int32.
//          kind, model, scale: any value of their types.
// Returns: Ok and out filled: jdeTT from MeanSeasonJde or TrueSeasonJde;
//          deltaT, Delta T at jdeTT, whenever the year is in the true model's
//          range (also in TT, where it is not applied; hasDeltaT says so);
//          clock, ReadClock(jdeTT, scale); civil, CivilTimeOf(clock).
//          YearOutOfRange for a year outside ModelYearRange(model, scale);
//          BadArgument for a kind, model or scale outside its enumerators.
//          On an error out is left as it was.
// Note:    the true event of a year is the one that refines the mean instant
//          of that year, so its date can fall in the next or previous
//          calendar year, as can any reading in UT1 or UTC.
SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out);

}  // namespace dunmoral
