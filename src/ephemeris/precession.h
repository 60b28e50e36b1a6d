#pragma once
// Long-term precession: the mean ecliptic and equinox of date, from the
// ecliptic and equator poles of Vondrak, Capitaine & Wallace (2011, A&A 534,
// A22; corrigendum 2012, A&A 541, C1).

#include "ephemeris/vsop87_earth.h"

namespace dunmoral::ephemeris {

// The mean ecliptic of date as three unit vectors in the J2000 mean equator
// and equinox: towards the mean equinox of date, 90 degrees on along the
// ecliptic, and the ecliptic pole.
struct EclipticOfDate {
    Vec3 equinox, quadrature, pole;
};

// MeanEclipticOfDate: the mean ecliptic and equinox of date.
//
// Given:   jde, Julian Ephemeris Day (TT); the model is fitted for 200000
//          years about J2000 and used here within +-10000.
// Returns: the three unit vectors, J2000 mean equatorial frame.
// Method:  Chebyshev series over ten-century spans of -6000..10000, fitted
//          when first used to the model's own series; outside them, and in
//          MeanEclipticOfDateFromSeries (for checking), the series.
EclipticOfDate MeanEclipticOfDate(double jde);
EclipticOfDate MeanEclipticOfDateFromSeries(double jde);

}  // namespace dunmoral::ephemeris
