#include "ephemeris/angles.h"
#include "ephemeris/nutation.h"

#include "ephemeris/ephemeris_tables.h"
#include "ephemeris/lane_series.h"
#include "ephemeris/series_trig.h"
#include "ephemeris/vsop87_earth.h"

namespace dunmoral::ephemeris {

namespace {

constexpr double kTurnArcsec = 1296000.0;
constexpr double kUnit = 1e-7 * kArcsecond;  // 0.1 microarcsecond, radians

// A Delaunay argument in radians, less the nearest whole number of turns
// before scaling. Exact: the turns are a whole number of arcseconds, on the
// grid of a value of that size, so the difference rounds to itself.
double DelaunayArgument(const double (&poly)[5], double centuries) {
    double a = poly[4];
    for (int i = 3; i >= 0; --i) a = a * centuries + poly[i];
    const double turns = detail::RoundToWhole(a * (1.0 / kTurnArcsec)).value;
    return (a - turns * kTurnArcsec) * kArcsecond;
}

}  // namespace

// The 77 terms in four fixed lanes (lane_series.h); their sines and cosines
// within 7e-11 of themselves, 1e-9 arcsecond of the sum.
Nutation NutationInLongitude(double jde) {
    const double centuries = (jde - kJ2000) / kDaysPerCentury;
    double fa[5];
    for (int i = 0; i < 5; ++i) fa[i] = DelaunayArgument(kDelaunayPoly[i], centuries);
    double psiAndRate[2];
    ActiveLaneKernel().sumNutation(PackedLaneTables().nutation, fa, centuries, psiAndRate);
    return {(psiAndRate[0] + kNutationPsiOffset) * kUnit, psiAndRate[1] * kUnit / kDaysPerCentury};
}

}  // namespace dunmoral::ephemeris
