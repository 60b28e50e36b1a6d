#pragma once
// Sine, cosine and arctangent in plain binary64 arithmetic, for the parts of
// the solar chain that are not series (precession, the turn to the ecliptic
// of date): every operation is an IEEE add, multiply, divide or square root,
// rounded once in the order written, so that every CPU and C library gives
// the same bits. The C libraries' own functions differ by an ulp from one
// another, and glibc picks FMA variants at run time.

#include <cmath>

#include "ephemeris/angles.h"

#include "ephemeris/series_trig.h"

namespace dunmoral::ephemeris {

// Sin, Cos: sin x, cos x for |x| < 1e8, as SeriesSinCos (within 2e-16 plus
// |x| * 5e-17 of the true values).
inline double Sin(double x) { return SeriesSinCos(x).sin; }
inline double Cos(double x) { return SeriesSinCos(x).cos; }

namespace detail {

// atan t for |t| <= tan(pi/16) = 0.199: Taylor to t^23, the next term under
// 2e-19 there.
inline double AtanOfSmall(double t) {
    const double u = t * t;
    double p = -1.0 / 23.0;
    constexpr double kOdd[] = {1.0 / 21.0, -1.0 / 19.0, 1.0 / 17.0, -1.0 / 15.0, 1.0 / 13.0,
                               -1.0 / 11.0, 1.0 / 9.0,  -1.0 / 7.0, 1.0 / 5.0,   -1.0 / 3.0};
    for (const double k : kOdd) p = p * u + k;
    return t + t * (u * p);
}

// Halves an angle's tangent: tan(a/2) = tan a / (1 + sqrt(1 + tan^2 a)).
inline double HalfAngleTangent(double t) { return t / (1.0 + std::sqrt(1.0 + t * t)); }

}  // namespace detail

// Atan2: the angle of the point (x, y) from the x axis.
//
// Given:   y, x, finite, not both zero (both zero gives 0).
// Returns: radians, -pi..pi, within about 4 ulp of pi of the true angle.
// Method:  the smaller of |x|, |y| over the larger is the tangent of an angle
//          of 0..pi/4; two half-angle steps (square roots, which IEEE rounds
//          exactly) bring it within pi/16, where a short series holds; the
//          octant then gives the angle. No C library function is called.
inline double Atan2(double y, double x) {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    if (!(ax > 0.0 || ay > 0.0)) return ax == 0.0 && ay == 0.0 ? 0.0 : x + y;
    const bool steep = ay > ax;
    const double t = steep ? ax / ay : ay / ax;
    double a = 4.0 * detail::AtanOfSmall(detail::HalfAngleTangent(detail::HalfAngleTangent(t)));
    if (steep) a = kHalfPi - a;
    if (x < 0.0) a = kPi - a;
    return y < 0.0 ? -a : a;
}

// TurnToHalfTurns: an angle within (-3 pi, 3 pi) brought to -pi..pi by one
// whole turn at most; exact (Sterbenz: the angle and the turn are within a
// factor of two of each other whenever the turn is taken).
inline double TurnToHalfTurns(double radians) {
    if (radians > kPi) return radians - kTwoPi;
    if (radians < -kPi) return radians + kTwoPi;
    return radians;
}

}  // namespace dunmoral::ephemeris
