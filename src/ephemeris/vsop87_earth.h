#pragma once
// The Earth's heliocentric position from VSOP87B (Bretagnon & Francou 1988),
// truncated as stated in ephemeris_tables.cpp.

#include "ephemeris/ephemeris_tables.h"

namespace dunmoral::ephemeris {

inline constexpr double kJ2000 = 2451545.0;           // JD of J2000.0 (TT)
inline constexpr double kDaysPerMillennium = 365250.0;
inline constexpr double kDaysPerCentury = 36525.0;

// VsopSum: one coordinate, sum over powers of tau of the series terms, in
// published order with the full-length sine and cosine: the plain sum, which
// the lane sums (lane_series.h) are checked against.
//
// Given:   series, the six series of one coordinate;
//          tau, Julian millennia (TDB) from J2000, |tau| <= 10 or so;
//          maxTerms, the most terms taken from each series (the first,
//          largest ones); a large number takes all kept terms.
//          rateTerms, how many of those also give the derivative (the
//          first, largest ones, each with a sine as well as a cosine).
// Returns: the coordinate (radians or AU) and, in *rate, its derivative per
//          millennium when rate is not null.
double VsopSum(const VsopSeries (&series)[kVsopPowers], double tau, int maxTerms,
               double* rate, int rateTerms = 1 << 30);

struct Vec3 {
    double x, y, z;
};

struct HeliocentricEarth {
    double longitude, latitude;  // radians
    double longitudeRate;        // dL/dtau, radians per millennium
    double latitudeRate;         // dB/dtau, radians per millennium
};

// EarthFromSun: the Earth seen from the Sun in the VSOP87 frame (dynamical
// ecliptic and equinox J2000), with every kept term of VSOP87B.
//
// Given:   tau, Julian millennia (TDB) from J2000; -10 <= tau <= 10.
// Returns: the heliocentric longitude and latitude and their rates (the
//          radius vector is not needed for a direction). Far from J2000 the
//          latitude is not small: the orbit is tilted to the J2000 ecliptic
//          by 0.65 degrees at -3000.
HeliocentricEarth EarthFromSun(double tau);

// EarthSunDistance: the radius vector R, AU, from the largest VSOP87B terms.
// Given tau as above; good to about 2e-5 AU, enough for a light time.
double EarthSunDistance(double tau);

// QuickEarthLongitude: the heliocentric longitude from the six largest
// terms of each power of VSOP87B L, and its rate per millennium in *rate
// (not null): within about a minute of arc, for a first Newton step.
double QuickEarthLongitude(double tau, double* rate);

}  // namespace dunmoral::ephemeris
