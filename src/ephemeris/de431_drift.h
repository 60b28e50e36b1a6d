#pragma once
// A fitted correction of the true model's instants to JPL's DE431: VSOP87
// and DE431 part slowly over the millennia (about 20 s at -3000 and at
// 5000, differently for each longitude of the Sun), and that slow part is
// removed here. It is fitted, not theory: tools/fit_de431_drift.cpp makes
// the table from the DE431 instants of the Swiss Ephemeris, every year of
// the fitted range, least squares on a broken line with a node every
// kDriftStepYears years, one line per column: the Sun at 0, 360/n, ...
// degrees, n = kDriftColumns. Between the columns the correction is
// interpolated linearly in longitude, round the circle. Faster changes
// (from the series left out and VSOP87's own periodic errors) stay.

#include <cstdint>

namespace dunmoral::ephemeris {

extern const std::int32_t kDriftFirstYear;
extern const std::int32_t kDriftStepYears;
extern const int kDriftNodes;
extern const int kDriftColumns;       // a multiple of 4: the seasons are columns
extern const double kDriftSeconds[];  // seconds, column by column, node by node

// De431DriftSeconds: DE431 minus the theory, for one season of one year.
//
// Given:   kindIndex 0..3 (March equinox .. December solstice; others: the
//          December solstice); year, within the fitted range (outside, the
//          end value is held).
// Returns: seconds to add to the theory's instant.
double De431DriftSeconds(int kindIndex, std::int32_t year);

// De431LongitudeDriftSeconds: the same for the Sun at any longitude.
//
// Given:   longitudeDeg, 0 <= L < 360 (others are taken modulo 360; NaN
//          gives NaN); year as above.
// Returns: seconds to add; at a column's longitude exactly that column's
//          value, so De431DriftSeconds(k, year) at 90 k degrees.
double De431LongitudeDriftSeconds(double longitudeDeg, std::int32_t year);

}  // namespace dunmoral::ephemeris
