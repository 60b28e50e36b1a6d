#include "ephemeris/precession.h"

#include <cmath>

#include "ephemeris/binary64_trig.h"
#include "ephemeris/lane_series.h"

namespace dunmoral::ephemeris {

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;  // radians

struct PolePair {
    double first, second;  // radians
};

// A pole's two coordinates: polynomial plus periodic terms in T centuries,
// the periodic ones summed in four fixed lanes (lane_series.h).
PolePair PoleCoordinates(const double (&poly)[2][kVondrakPowers], const LanePeriodic& periodic,
                         double centuries) {
    double sums[2];
    ActiveLaneKernel().sumPeriodic(periodic, centuries, sums);
    double first = sums[0];
    double second = sums[1];
    double power = 1.0;
    for (int i = 0; i < kVondrakPowers; ++i) {
        first += poly[0][i] * power;
        second += poly[1][i] * power;
        power *= centuries;
    }
    return {first * kArcsecond, second * kArcsecond};
}

// The ecliptic pole from P_A, Q_A, as ERFA's eraLtpecl forms it.
Vec3 EclipticPole(double centuries) {
    const PolePair pq = PoleCoordinates(kEclipticPolePoly, PackedLaneTables().eclipticPole, centuries);
    double w = 1.0 - pq.first * pq.first - pq.second * pq.second;
    w = w < 0.0 ? 0.0 : std::sqrt(w);
    const double eps0 = kVondrakEps0Arcsec * kArcsecond;
    const double s = Sin(eps0);
    const double c = Cos(eps0);
    return {pq.first, -pq.second * c - w * s, -pq.second * s + w * c};
}

// The equator pole from X, Y, as eraLtpequ forms it.
Vec3 EquatorPole(double centuries) {
    const PolePair xy = PoleCoordinates(kEquatorPolePoly, PackedLaneTables().equatorPole, centuries);
    const double w = 1.0 - xy.first * xy.first - xy.second * xy.second;
    return {xy.first, xy.second, w < 0.0 ? 0.0 : std::sqrt(w)};
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

EclipticOfDate MeanEclipticOfDate(double jde) {
    const double centuries = (jde - kJ2000) / kDaysPerCentury;
    const Vec3 pole = EclipticPole(centuries);
    // The equinox lies on both planes: along equator pole x ecliptic pole.
    const Vec3 node = Cross(EquatorPole(centuries), pole);
    const double norm = std::sqrt(node.x * node.x + node.y * node.y + node.z * node.z);
    const Vec3 equinox = {node.x / norm, node.y / norm, node.z / norm};
    return {equinox, Cross(pole, equinox), pole};
}

}  // namespace dunmoral::ephemeris
