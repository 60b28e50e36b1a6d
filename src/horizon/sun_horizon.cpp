#include "ephemeris/angles.h"
#include "horizon/sun_horizon.h"

#include <cmath>

#include "ephemeris/apparent_sun.h"
#include "ephemeris/nutation.h"
#include "ephemeris/vsop87_earth.h"
#include "timescale/time_scales.h"

namespace dunmoral::horizon {
namespace {

constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kRadiansPerArcsec = kRadiansPerDegree / 3600.0;
constexpr double kSecondsPerDay = 86400.0;
// The Earth's rotation angle turns this many times per UT1 day (IAU 2000).
constexpr double kRotationsPerDay = 1.00273781191135448;

// IAU 2006 mean obliquity of the ecliptic (Capitaine et al. 2003), radians,
// for t Julian centuries of TT from J2000.
double MeanObliquity(double t) {
    const double arcsec =
        84381.406 + t * (-46.836769 + t * (-0.0001831 + t * (0.00200340 + t * (-0.000000576 + t * -0.0000000434))));
    return arcsec * kRadiansPerArcsec;
}

// The nutation in obliquity from its four largest terms (Meeus ch. 22,
// within 0.1"): at the equinox the declination barely depends on it.
double NutationInObliquity(double t) {
    const double node = (125.04452 - 1934.136261 * t) * kRadiansPerDegree;
    const double sun = (280.4665 + 36000.7698 * t) * kRadiansPerDegree;
    const double moon = (218.3165 + 481267.8813 * t) * kRadiansPerDegree;
    return (9.20 * std::cos(node) + 0.57 * std::cos(2.0 * sun) + 0.10 * std::cos(2.0 * moon) -
            0.09 * std::cos(2.0 * node)) * kRadiansPerArcsec;
}

// Greenwich mean sidereal time, IAU 2006: the Earth rotation angle of UT1
// plus the polynomial in TT (Capitaine et al. 2003, eq. 42), radians.
double GreenwichMeanSiderealTime(double jdUt1, double t) {
    const double days = jdUt1 - ephemeris::kJ2000;
    const double era = kTwoPi * (0.7790572732640 + 0.00273781191135448 * days + std::fmod(days, 1.0));
    const double arcsec =
        0.014506 + t * (4612.156534 + t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -0.0000000368))));
    return era + arcsec * kRadiansPerArcsec;
}

struct SunAtInstant {
    double hourAngle;     // radians, west positive
    double setHourAngle;  // the hour angle of the set, radians (NaN: no set)
};

SunAtInstant SunAt(double jdUt1, const GeographicPlace& place) {
    const double jde = jdUt1 + DeltaTSeconds(jdUt1) / kSecondsPerDay;
    const double t = (jde - ephemeris::kJ2000) / ephemeris::kDaysPerCentury;
    const double longitude = ephemeris::ApparentSolarLongitude(jde).longitude;
    const double distanceAu = ephemeris::EarthSunDistance((jde - ephemeris::kJ2000) / ephemeris::kDaysPerMillennium);
    const double nutationLongitude = ephemeris::NutationInLongitude(jde).longitude;
    const double meanObliquity = MeanObliquity(t);
    const double obliquity = meanObliquity + NutationInObliquity(t);
    const double rightAscension = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude));
    const double declination = std::asin(std::sin(obliquity) * std::sin(longitude));
    const double sidereal = GreenwichMeanSiderealTime(jdUt1, t) + nutationLongitude * std::cos(meanObliquity);
    const double latitude = place.latitudeDeg * kRadiansPerDegree;
    // The centre's geocentric altitude when the upper limb's topocentric
    // apparent altitude is 0: refraction and semidiameter below, parallax above.
    const double altitude = -(kHorizonRefractionArcmin * 60.0 + 959.63 / distanceAu - 8.794 / distanceAu) * kRadiansPerArcsec;
    const double cosSet = (std::sin(altitude) - std::sin(latitude) * std::sin(declination)) /
                          (std::cos(latitude) * std::cos(declination));
    return {sidereal + place.eastLongitudeDeg * kRadiansPerDegree - rightAscension,
            std::fabs(cosSet) <= 1.0 ? std::acos(cosSet) : std::nan("")};
}

}  // namespace

double SunsetJde(std::int64_t dayNumber, std::int32_t zoneOffsetSeconds, const GeographicPlace& place) {
    // 18:00 of the zone's day, as a UT1 Julian date (day numbers begin at noon).
    double jdUt1 = static_cast<double>(dayNumber) - 0.5 + (18.0 * 3600.0 - zoneOffsetSeconds) / kSecondsPerDay;
    for (int step = 0; step < 8; ++step) {
        const SunAtInstant sun = SunAt(jdUt1, place);
        if (std::isnan(sun.setHourAngle)) return sun.setHourAngle;
        const double correctionDays =
            std::remainder(sun.setHourAngle - sun.hourAngle, kTwoPi) / (kTwoPi * kRotationsPerDay);
        jdUt1 += correctionDays;
        if (std::fabs(correctionDays) < 1e-8) break;  // about 1 ms
    }
    return jdUt1 + DeltaTSeconds(jdUt1) / kSecondsPerDay;
}

}  // namespace dunmoral::horizon
