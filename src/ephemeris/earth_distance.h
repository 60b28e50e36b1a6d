#pragma once
// The geometric distance between the centres of the Earth and the Sun, with
// no light time, from VSOP87B's radius vector R with the terms the Earth's
// perihelion and aphelion need (earth_distance_table.cpp states the
// truncation; ephemeris/README.md the measurement against DE431).

#include "ephemeris/ephemeris_tables.h"

namespace dunmoral::ephemeris {

// VSOP87B R, truncated for the apsides; the series in tau^0..5.
extern const VsopSeries kEarthDistanceR[kVsopPowers];

struct DistanceAndRate {
    double distanceAu;  // au
    double auPerDay;    // its rate, au per day
};

// GeometricEarthSunDistance: the heliocentric radius vector of the Earth.
//
// Given:   jde, Julian Ephemeris Day (TT, used as TDB); measured against
//          DE431 over 1600..2400, meaningful over the true model's years.
// Returns: the distance in au and its rate, both from every kept term.
DistanceAndRate GeometricEarthSunDistance(double jde);

}  // namespace dunmoral::ephemeris
