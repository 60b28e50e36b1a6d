#include "ephemeris/apparent_sun.h"

#include "ephemeris/binary64_trig.h"

#include "ephemeris/nutation.h"

namespace dunmoral::ephemeris {

namespace {

// The general precession in longitude at J2000, 5028.796195" per Julian
// century (IAU 2006, Capitaine et al. 2003), in radians per day: only ever
// part of a derivative, where its slow change over millennia (about 1%)
// does not matter.
constexpr double kGeneralPrecessionPerDay = 5028.796195 * 4.84813681109536e-06 / kDaysPerCentury;

Vec3 ToFk5(const Vec3& v) {
    const double(&m)[3][3] = kVsopToFk5;
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Millennia(double jde) { return (jde - kJ2000) / kDaysPerMillennium; }

}  // namespace

SolarFrame SolarFrameAt(double jde) {
    const Nutation nutation = NutationInLongitude(jde);
    return {MeanEclipticOfDate(jde), nutation.longitude, nutation.perDay};
}

LongitudeAndRate EclipticLongitudeOfDate(const Vec3& direction, const Vec3& motion,
                                         const SolarFrame& frame) {
    const Vec3 v = ToFk5(direction);
    const Vec3 dv = ToFk5(motion);
    const double x = Dot(v, frame.ecliptic.equinox);
    const double y = Dot(v, frame.ecliptic.quadrature);
    const double dx = Dot(dv, frame.ecliptic.equinox);
    const double dy = Dot(dv, frame.ecliptic.quadrature);
    // The true equinox lies Delta psi back along the ecliptic from the mean
    // one, so true longitudes are mean ones plus Delta psi. The rate is
    // taken in the frame of date: the J2000 ecliptic is tilted to it by up
    // to a degree over these millennia, which changes it by 1e-4.
    return {TurnToHalfTurns(Atan2(y, x) + frame.nutationLongitude),
            (x * dy - y * dx) / (x * x + y * y)};
}

namespace {

// The Sun seen from the Earth, opposite the Earth's heliocentric direction
// (l, b), moving as that direction's derivative for rates dl, db per day.
LongitudeAndRate SolarLongitude(double l, double b, double dl, double db, const SolarFrame& frame) {
    const SinCos latitude = SeriesSinCos(b);
    const SinCos longitude = SeriesSinCos(l);
    const double cb = latitude.cos;
    const double sb = latitude.sin;
    const double cl = longitude.cos;
    const double sl = longitude.sin;
    const Vec3 sun = {-cb * cl, -cb * sl, -sb};
    const Vec3 motion = {sb * cl * db + cb * sl * dl, sb * sl * db - cb * cl * dl, -cb * db};
    const LongitudeAndRate seen = EclipticLongitudeOfDate(sun, motion, frame);
    return {seen.longitude, seen.perDay + kGeneralPrecessionPerDay + frame.nutationPerDay};
}

}  // namespace

LongitudeAndRate ApparentSolarLongitude(double jde) {
    const double tau = Millennia(jde);
    const double lightDays = EarthSunDistance(tau) * kAuLightDays;
    const HeliocentricEarth earth = EarthFromSun(tau - lightDays / kDaysPerMillennium);
    return SolarLongitude(earth.longitude, earth.latitude, earth.longitudeRate / kDaysPerMillennium,
                          earth.latitudeRate / kDaysPerMillennium, SolarFrameAt(jde));
}

LongitudeAndRate QuickApparentSolarLongitude(double jde, const EclipticOfDate& ecliptic) {
    const double tau = Millennia(jde) - kAuLightDays / kDaysPerMillennium;
    double ratePerMillennium = 0.0;
    const double l = QuickEarthLongitude(tau, &ratePerMillennium);
    return SolarLongitude(l, 0.0, ratePerMillennium / kDaysPerMillennium, 0.0, {ecliptic, 0.0, 0.0});
}

}  // namespace dunmoral::ephemeris
