#pragma once
// A fitted correction of the true model's instants to JPL's DE431: VSOP87
// and DE431 part slowly over the millennia (about 20 s at -3000 and at
// 5000, differently for each season), and that slow part is removed here.
// It is fitted, not theory: tools/fit_de431_drift.cpp makes the table from
// the DE431 instants of the Swiss Ephemeris, every year of the fitted range,
// least squares on a broken line with a node every kDriftStepYears years per
// season. Faster changes (from the series left out and VSOP87's own periodic
// errors) stay.

#include <cstdint>

namespace dunmoral::ephemeris {

extern const std::int32_t kDriftFirstYear;
extern const std::int32_t kDriftStepYears;
extern const int kDriftNodes;
extern const double kDriftSeconds[];  // seconds, season by season, node by node

// De431DriftSeconds: DE431 minus the theory, for one season of one year.
//
// Given:   kindIndex 0..3 (March equinox .. December solstice); year, within
//          the fitted range (outside, the end value is held).
// Returns: seconds to add to the theory's instant.
double De431DriftSeconds(int kindIndex, std::int32_t year);

}  // namespace dunmoral::ephemeris
