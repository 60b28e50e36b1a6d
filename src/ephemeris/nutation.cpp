#include "ephemeris/nutation.h"

#include <cmath>

#include "ephemeris/ephemeris_tables.h"
#include "ephemeris/series_trig.h"
#include "ephemeris/vsop87_earth.h"

namespace dunmoral::ephemeris {

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;  // radians
constexpr double kTurnArcsec = 1296000.0;
constexpr double kUnit = 1e-7 * kArcsecond;  // 0.1 microarcsecond, radians

// A Delaunay argument in radians, reduced to one turn before scaling.
double DelaunayArgument(const double (&poly)[5], double centuries) {
    double a = poly[4];
    for (int i = 3; i >= 0; --i) a = a * centuries + poly[i];
    return std::fmod(a, kTurnArcsec) * kArcsecond;
}

}  // namespace

Nutation NutationInLongitude(double jde) {
    const double centuries = (jde - kJ2000) / kDaysPerCentury;
    double fa[5];
    for (int i = 0; i < 5; ++i) fa[i] = DelaunayArgument(kDelaunayPoly[i], centuries);
    double dpsi = 0.0;
    double rate = 0.0;  // per century, times the unit
    // Smallest terms first, so that they are not lost against the largest.
    for (int i = 76; i >= 0; --i) {
        const NutationTerm& t = kNutationPsi[i];
        double arg = 0.0;
        double argRate = 0.0;  // arcseconds per century
        for (int k = 0; k < 5; ++k) {
            const double m = static_cast<double>(t.multiplier[k]);
            arg += m * fa[k];
            argRate += m * kDelaunayPoly[k][1];
        }
        const SinCos sc = SeriesSinCos(arg);
        const double s = t.s + t.sT * centuries;
        dpsi += s * sc.sin + t.c * sc.cos;
        rate += (s * sc.cos - t.c * sc.sin) * (argRate * kArcsecond);
    }
    return {(dpsi + kNutationPsiOffset) * kUnit, rate * kUnit / kDaysPerCentury};
}

}  // namespace dunmoral::ephemeris
