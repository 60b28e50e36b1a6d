#pragma once
// True equinoxes and solstices: the instants at which the Sun's apparent
// geocentric ecliptic longitude, referred to the true equinox and ecliptic of
// date, is 0, 90, 180 or 270 degrees.

#include <cstdint>

#include "astro/mean_season.h"
#include "events/solar_longitude.h"

namespace dunmoral {

// The years the true model answers for (kTrueModelFirstYear,
// kTrueModelLastYear, InTrueModelRange) are those of the solar-longitude
// solver, events/solar_longitude.h.

// TrueSeasonJde: the JDE (TT) of the true equinox or solstice of a year.
//
// Given:   kind, one of the four SeasonKind values (outside 0..3: winter);
//          year, astronomical numbering, InTrueModelRange(year).
// Returns: the Julian Ephemeris Day of the event that refines the mean
//          instant of the same kind and year. A year outside the range gives
//          the mean instant unchanged; callers check the range first.
// Method:  the solar-longitude solver at 90 kind degrees
//          (events::LongitudeJdeOfYear): Newton steps from the mean instant
//          on the Sun's apparent longitude from VSOP87
//          (ephemeris/apparent_sun.h), then the fitted slow correction to
//          DE431 (ephemeris/de431_drift.h).
double TrueSeasonJde(SeasonKind kind, std::int32_t year);

// TheoryTrueSeasonJde: the same instant from the theory alone, without the
// DE431 correction; for measuring and fitting the model.
//
// Given:   kind as above; year, measured against DE431 over -5400..5399
//          (VSOP87 is built for a few millennia about J2000 and parts from
//          the truth beyond); any int32 year gives a result (NaN at the
//          extremes) without undefined behaviour.
double TheoryTrueSeasonJde(SeasonKind kind, std::int32_t year);

}  // namespace dunmoral
