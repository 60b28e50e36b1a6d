#pragma once
// Sine and cosine for summing trigonometric series: a reduction by quarter
// turns and Taylor polynomials on [-pi/4, pi/4], in plain binary64
// arithmetic. Several times faster than the C library for the large
// arguments of VSOP87 terms, and the same bits on every CPU, since no libm
// is involved.

#include <cstdint>
#include <cstring>

namespace dunmoral::ephemeris {

struct SinCos {
    double sin, cos;
};

namespace detail {

// The nearest whole number to q, |q| < 2^51, and its low bits: adding and
// taking away 1.5 * 2^52 rounds q to an integer in the current (nearest)
// rounding, and leaves that integer in the low bits of the sum. Pure
// floating-point adds: no conversion to and from an integer register on the
// way, which was the slow part of each term.
struct NearestWhole {
    double value;
    std::uint64_t lowBits;
};

inline NearestWhole RoundToWhole(double q) {
    constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
    const double shifted = q + kShift;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &shifted, sizeof bits);
    return {shifted - kShift, bits};
}

struct Reduced {
    double r;      // x less a whole number of quarter turns, |r| <= pi/4
    int quadrant;  // that number modulo 4
};

inline Reduced ReduceByQuarterTurns(double x) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    constexpr double kHead = static_cast<double>(static_cast<float>(kQuarterTurn));
    constexpr double kTail = kQuarterTurn - kHead;
    const NearestWhole k = RoundToWhole(x * (1.0 / kQuarterTurn));
    return {(x - k.value * kHead) - k.value * kTail, static_cast<int>(k.lowBits & 3U)};
}

// The Taylor polynomials are summed by Estrin's scheme, in powers of r^2
// paired, rather than by Horner's: the same few operations with a third of
// the latency, which is what bounds a long series of independent terms.

// Taylor terms to r^15: the next is under 1e-16 at pi/4.
inline double SinOfReduced(double r) {
    const double u = r * r;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double p01 = 1.0 - u * (1.0 / 6.0);
    const double p23 = 1.0 / 120.0 - u * (1.0 / 5040.0);
    const double p45 = 1.0 / 362880.0 - u * (1.0 / 39916800.0);
    const double p67 = 1.0 / 6227020800.0 - u * (1.0 / 1307674368000.0);
    const double low = p01 + u2 * p23;
    const double high = p45 + u2 * p67;
    return r * (low + u4 * high);
}

// Taylor terms to r^14: the next is under 1e-16 at pi/4.
inline double CosOfReduced(double r) {
    const double u = r * r;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double p01 = 1.0 - u * 0.5;
    const double p23 = 1.0 / 24.0 - u * (1.0 / 720.0);
    const double p45 = 1.0 / 40320.0 - u * (1.0 / 3628800.0);
    const double p67 = 1.0 / 479001600.0 - u * (1.0 / 87178291200.0);
    const double low = p01 + u2 * p23;
    const double high = p45 + u2 * p67;
    return low + u4 * high;
}

}  // namespace detail

// SeriesSinCos: sin x and cos x.
//
// Given:   x, radians, |x| < 1e8 (the largest VSOP87 argument over +-10
//          millennia is about 1e7).
// Returns: both, within 2e-16 plus |x| * 5e-17 of the true values (the
//          binary64 quarter turn is off by 4e-17 of itself; it is split in a
//          24-bit head, so that k times it is exact, and a tail). The large
//          arguments of VSOP87 belong to its small terms, where that is
//          far below the series' own precision.
inline SinCos SeriesSinCos(double x) {
    const detail::Reduced a = detail::ReduceByQuarterTurns(x);
    const double both[2] = {detail::SinOfReduced(a.r), detail::CosOfReduced(a.r)};
    // The quadrant picks and signs them without branches, which the varied
    // arguments of a series would mispredict.
    const int swap = a.quadrant & 1;
    const double sinSign = 1.0 - static_cast<double>(a.quadrant & 2);
    const double cosSign = 1.0 - static_cast<double>((a.quadrant + 1) & 2);
    return {sinSign * both[swap], cosSign * both[1 - swap]};
}

// SeriesCos: cos x alone, as accurate as SeriesSinCos. Reduced by half
// turns, cos(r + k pi) = (-1)^k cos r with |r| <= pi/2, so that one
// polynomial (Taylor to r^20, the next term under 2e-17 at pi/2: the terms of
// CosOfReduced and three more) and a sign do, with no branch.
inline double SeriesCos(double x) {
    constexpr double kHalfTurn = 3.141592653589793;
    constexpr double kHead = static_cast<double>(static_cast<float>(kHalfTurn));
    constexpr double kTail = kHalfTurn - kHead;
    const detail::NearestWhole k = detail::RoundToWhole(x * (1.0 / kHalfTurn));
    const double r = (x - k.value * kHead) - k.value * kTail;
    const double u = r * r;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double u8 = u4 * u4;
    const double p89 = 1.0 / 20922789888000.0 - u * (1.0 / 6402373705728000.0);
    const double p10 = 1.0 / 2432902008176640000.0;
    const double c = detail::CosOfReduced(r) + u8 * (p89 + u2 * p10);
    return (1.0 - 2.0 * static_cast<double>(k.lowBits & 1U)) * c;
}

}  // namespace dunmoral::ephemeris
