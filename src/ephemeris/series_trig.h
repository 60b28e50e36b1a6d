#pragma once
// Sine and cosine for summing trigonometric series: a reduction by quarter
// turns and Taylor polynomials on [-pi/4, pi/4], in plain binary64
// arithmetic. Several times faster than the C library for the large
// arguments of VSOP87 terms, and the same bits on every CPU, since no libm
// is involved.

namespace dunmoral::ephemeris {

struct SinCos {
    double sin, cos;
};

// SeriesSinCos: sin x and cos x.
//
// Given:   x, radians, |x| < 1e8 (the largest VSOP87 argument over +-10
//          millennia is about 1e7).
// Returns: both, within 2e-16 plus |x| * 1e-17 of the true values: the
//          quarter turn is split in a 24-bit head, so that k times it is
//          exact, and a tail.
inline SinCos SeriesSinCos(double x) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    constexpr double kHead = static_cast<double>(static_cast<float>(kQuarterTurn));
    constexpr double kTail = kQuarterTurn - kHead;
    // The nearest whole number of quarter turns, through an integer
    // conversion, which compilers inline, unlike nearbyint.
    const double q = x * (1.0 / kQuarterTurn);
    const long long n = static_cast<long long>(q < 0.0 ? q - 0.5 : q + 0.5);
    const double k = static_cast<double>(n);
    const double r = (x - k * kHead) - k * kTail;
    const double r2 = r * r;
    // Taylor terms to r^15 and r^14: the next ones are under 1e-16 at pi/4.
    double s = 1.0 / 1307674368000.0;  // 1/15!
    s = s * -r2 + 1.0 / 6227020800.0;
    s = s * -r2 + 1.0 / 39916800.0;
    s = s * -r2 + 1.0 / 362880.0;
    s = s * -r2 + 1.0 / 5040.0;
    s = s * -r2 + 1.0 / 120.0;
    s = s * -r2 + 1.0 / 6.0;
    s = r - (r * r2) * s;
    double c = 1.0 / 87178291200.0;  // 1/14!
    c = c * -r2 + 1.0 / 479001600.0;
    c = c * -r2 + 1.0 / 3628800.0;
    c = c * -r2 + 1.0 / 40320.0;
    c = c * -r2 + 1.0 / 720.0;
    c = c * -r2 + 1.0 / 24.0;
    c = c * -r2 + 0.5;
    c = 1.0 - r2 * c;
    // The quadrant picks and signs them without branches, which the varied
    // arguments of a series would mispredict.
    const int quadrant = static_cast<int>(n & 3);
    const double both[2] = {s, c};
    const int swap = quadrant & 1;
    const double sinSign = 1.0 - static_cast<double>(quadrant & 2);
    const double cosSign = 1.0 - static_cast<double>((quadrant + 1) & 2);
    return {sinSign * both[swap], cosSign * both[1 - swap]};
}

}  // namespace dunmoral::ephemeris
