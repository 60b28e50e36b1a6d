#pragma once
// The Sun at the horizon: when its upper limb sets at a place, from the
// apparent Sun of the true model (ephemeris/), Delta T and the Earth's
// rotation angle.

#include <cstdint>

namespace dunmoral::horizon {

// A place on the Earth: geodetic latitude, north positive, and longitude,
// east positive, in degrees.
struct GeographicPlace {
    double latitudeDeg;
    double eastLongitudeDeg;
};

// The altitude of the Sun's centre at its rising and setting, beyond the
// distance-dependent semidiameter and parallax: the standard refraction at
// the horizon, 34 minutes of arc (the Astronomical Almanac's convention).
inline constexpr double kHorizonRefractionArcmin = 34.0;

// SunsetJde: the sunset at a place on a civil day: the instant the Sun's
// upper limb is at apparent altitude 0, with the standard refraction, the
// semidiameter 959.63" / r and the horizontal parallax 8.794" / r (r in au).
//
// Given:   dayNumber, the Julian day number of the civil day in a zone
//          zoneOffsetSeconds ahead of UT (12600 for UTC+03:30); place, with
//          |latitudeDeg| < 60, where the Sun sets every day; years within
//          the true model's (Delta T and the apparent Sun are defined there).
// Returns: the JDE (TT) of the sunset on that day, to a few ms of this
//          model's own root; NaN if the Sun does not set that day.
// Method:  the Sun's apparent longitude of date (ApparentSolarLongitude), its
//          latitude taken as 0 (under 1.2", 0.1 s); right ascension and
//          declination with the IAU 2006 mean obliquity and the nutation in
//          obliquity's four largest terms (Meeus, Astronomical Algorithms,
//          ch. 22); Greenwich apparent sidereal time from the IAU 2006 Earth
//          rotation angle and GMST polynomial (Capitaine et al. 2003) in UT1
//          = TT - Delta T, plus the equation of the equinoxes; Newton steps
//          on the hour angle from 18:00 of the zone's day.
// Reference: checked against the Swiss Ephemeris's swe_rise_trans
//          (tests/calendars/sunset_against_swe_test.cpp).
double SunsetJde(std::int64_t dayNumber, std::int32_t zoneOffsetSeconds, const GeographicPlace& place);

}  // namespace dunmoral::horizon
