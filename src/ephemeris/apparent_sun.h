#pragma once
// The Sun's apparent geocentric ecliptic longitude, referred to the true
// equinox and ecliptic of date, from VSOP87B Earth through the VSOP87-to-FK5
// tie, Vondrak 2011 precession and IAU 2000B nutation.

#include "ephemeris/precession.h"

namespace dunmoral::ephemeris {

// Light time for one AU, days: the IAU 2012 au over c.
inline constexpr double kAuLightDays = 149597870700.0 / 299792458.0 / 86400.0;

// The slowly turning part of the chain, for one instant.
struct SolarFrame {
    EclipticOfDate ecliptic;   // mean ecliptic and equinox of date
    double nutationLongitude;  // Delta psi, radians
    double nutationPerDay;     // its rate, radians per day
};

// SolarFrameAt: precession and nutation at an instant.
// Given jde (TT); returns them for that instant.
SolarFrame SolarFrameAt(double jde);

struct LongitudeAndRate {
    double longitude;  // radians, -pi..pi
    double perDay;     // radians per day
};

// ApparentSolarLongitude: the Sun's apparent longitude, true equinox and
// ecliptic of date, and its rate.
//
// Given:   jde, Julian Ephemeris Day (TT, used as TDB: they differ by under
//          2 ms); measured over -5400..5399 (README.md).
// Returns: the longitude in radians, -pi..pi; the rate is the heliocentric
//          VSOP87 one plus the general precession and the nutation's rate,
//          right to about 1e-6 of itself, enough for a Newton step.
// Method:  light time and annual aberration together, to first order in v/c,
//          turn the geometric Sun into minus the heliocentric Earth at
//          t - tau, tau the light time for the Sun-Earth distance: the light
//          left the Sun at t - tau, and aberration adds the Earth's velocity
//          times tau, which brings the Earth back to where it was then (the
//          Sun's own barycentric motion cancels). The terms dropped are of
//          order (v/c)^2, about 0.002". true_season_test checks this
//          against the two effects applied one by one.
LongitudeAndRate ApparentSolarLongitude(double jde);

// QuickApparentSolarLongitude: the same from the few largest VSOP87B terms,
// with the light time of 1 AU and a given mean ecliptic, without nutation:
// within about a minute of arc, for the solver's first step.
LongitudeAndRate QuickApparentSolarLongitude(double jde, const EclipticOfDate& ecliptic);

// EclipticLongitudeOfDate: the longitude, true equinox of date, of an
// apparent direction given in the VSOP87 frame, and the rate that the
// direction's own motion gives it (the frame held still).
//
// Given:   direction, any length; motion, its derivative per day.
// Returns: the longitude, radians, -pi..pi, and its rate per day.
LongitudeAndRate EclipticLongitudeOfDate(const Vec3& direction, const Vec3& motion,
                                         const SolarFrame& frame);

}  // namespace dunmoral::ephemeris
