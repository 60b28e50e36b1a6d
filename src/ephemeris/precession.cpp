#include "ephemeris/angles.h"
#include "ephemeris/precession.h"

#include <cmath>

#include "ephemeris/binary64_trig.h"
#include "ephemeris/lane_series.h"

namespace dunmoral::ephemeris {

namespace {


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

// The two poles' four coordinates, radians: P_A, Q_A (ecliptic), X, Y
// (equator).
struct PoleValues {
    double v[4];
};

PoleValues PolesFromSeries(double centuries) {
    const PolePair pq = PoleCoordinates(kEclipticPolePoly, PackedLaneTables().eclipticPole, centuries);
    const PolePair xy = PoleCoordinates(kEquatorPolePoly, PackedLaneTables().equatorPole, centuries);
    return {{pq.first, pq.second, xy.first, xy.second}};
}

// The same as Chebyshev series over ten-century spans of -6000..10000,
// interpolated at 16 nodes from the series above when first used: the
// shortest period is 241 centuries, so the 16 coefficients hold the
// coordinates to the rounding of their sum (the cubic part exactly), at a
// third of the series' cost.
constexpr double kChebyshevFirstCentury = -80.0;
constexpr double kChebyshevSpanCenturies = 10.0;
constexpr int kChebyshevSpans = 16;
constexpr int kChebyshevNodes = 16;

struct ChebyshevPoles {
    double coefficient[kChebyshevSpans][kChebyshevNodes][4];
    ChebyshevPoles() {
        for (int span = 0; span < kChebyshevSpans; ++span) {
            const double middle = kChebyshevFirstCentury + (span + 0.5) * kChebyshevSpanCenturies;
            double node[kChebyshevNodes][4];
            for (int k = 0; k < kChebyshevNodes; ++k) {
                const double x = Cos(kPi * (k + 0.5) / kChebyshevNodes);
                const PoleValues p = PolesFromSeries(middle + 0.5 * kChebyshevSpanCenturies * x);
                for (int m = 0; m < 4; ++m) node[k][m] = p.v[m];
            }
            for (int j = 0; j < kChebyshevNodes; ++j) {
                for (int m = 0; m < 4; ++m) {
                    double sum = 0.0;
                    for (int k = 0; k < kChebyshevNodes; ++k) {
                        sum += node[k][m] * Cos(kPi * j * (k + 0.5) / kChebyshevNodes);
                    }
                    coefficient[span][j][m] = sum * (2.0 / kChebyshevNodes);
                }
            }
        }
    }
};

// The four coordinates at T centuries: by Clenshaw's recurrence within the
// Chebyshev spans, from the series outside them.
PoleValues PolesAt(double centuries) {
    static const ChebyshevPoles chebyshev;
    const double u = (centuries - kChebyshevFirstCentury) / kChebyshevSpanCenturies;
    if (!(u >= 0.0 && u < kChebyshevSpans)) return PolesFromSeries(centuries);
    const auto span = static_cast<int>(u);
    const double x = 2.0 * (u - span) - 1.0;
    const double(&c)[kChebyshevNodes][4] = chebyshev.coefficient[span];
    double b1[4] = {}, b2[4] = {};
    for (int j = kChebyshevNodes - 1; j >= 1; --j) {
        for (int m = 0; m < 4; ++m) {
            const double b0 = 2.0 * x * b1[m] - b2[m] + c[j][m];
            b2[m] = b1[m];
            b1[m] = b0;
        }
    }
    PoleValues out;
    for (int m = 0; m < 4; ++m) out.v[m] = x * b1[m] - b2[m] + 0.5 * c[0][m];
    return out;
}

// The ecliptic pole from P_A, Q_A, as ERFA's eraLtpecl forms it.
Vec3 EclipticPole(double p, double q) {
    double w = 1.0 - p * p - q * q;
    w = w < 0.0 ? 0.0 : std::sqrt(w);
    const double eps0 = kVondrakEps0Arcsec * kArcsecond;
    const double s = Sin(eps0);
    const double c = Cos(eps0);
    return {p, -q * c - w * s, -q * s + w * c};
}

// The equator pole from X, Y, as eraLtpequ forms it.
Vec3 EquatorPole(double x, double y) {
    const double w = 1.0 - x * x - y * y;
    return {x, y, w < 0.0 ? 0.0 : std::sqrt(w)};
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

namespace {

EclipticOfDate EclipticFromPoles(const PoleValues& poles) {
    const Vec3 pole = EclipticPole(poles.v[0], poles.v[1]);
    // The equinox lies on both planes: along equator pole x ecliptic pole.
    const Vec3 node = Cross(EquatorPole(poles.v[2], poles.v[3]), pole);
    const double norm = std::sqrt(node.x * node.x + node.y * node.y + node.z * node.z);
    const Vec3 equinox = {node.x / norm, node.y / norm, node.z / norm};
    return {equinox, Cross(pole, equinox), pole};
}

}  // namespace

EclipticOfDate MeanEclipticOfDate(double jde) {
    return EclipticFromPoles(PolesAt((jde - kJ2000) / kDaysPerCentury));
}

EclipticOfDate MeanEclipticOfDateFromSeries(double jde) {
    return EclipticFromPoles(PolesFromSeries((jde - kJ2000) / kDaysPerCentury));
}

}  // namespace dunmoral::ephemeris
