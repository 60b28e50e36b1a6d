#include "ephemeris/earth_distance.h"

#include "ephemeris/vsop87_earth.h"

namespace dunmoral::ephemeris {

DistanceAndRate GeometricEarthSunDistance(double jde) {
    constexpr int kAllTerms = 1 << 30;
    const double tau = (jde - kJ2000) / kDaysPerMillennium;
    double perMillennium = 0.0;
    const double r = VsopSum(kEarthDistanceR, tau, kAllTerms, &perMillennium);
    return {r, perMillennium / kDaysPerMillennium};
}

}  // namespace dunmoral::ephemeris
