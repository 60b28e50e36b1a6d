// The lane kernel's source, built once per instruction set: included only by
// lane_kernel_baseline.cpp and lane_kernel_avx2.cpp, each defining
// DUNMORAL_LANE_NAMESPACE. Everything here is internal to the including file
// (an unnamed namespace, no C++ library calls): an inline function shared
// between the two would let the linker keep its AVX2 copy for a CPU without
// AVX2.
//
// Four lanes are a GCC vector of four doubles; the compiler maps it onto
// whatever the target has, and since each lane's operations are the same
// IEEE operations in the same order, the bits do not depend on how.

#ifndef DUNMORAL_LANE_NAMESPACE
#error "lane_kernel.h is built through lane_kernel_baseline.cpp or lane_kernel_avx2.cpp"
#endif

#include <cstdint>
#include <cstring>

#include "ephemeris/lane_series.h"

namespace dunmoral::ephemeris::DUNMORAL_LANE_NAMESPACE {

namespace {

typedef double Lanes __attribute__((vector_size(32)));
typedef std::uint64_t LaneBits __attribute__((vector_size(32)));

inline __attribute__((always_inline)) void Load(const double* p, Lanes& out) {
    std::memcpy(&out, p, sizeof out);
}

inline __attribute__((always_inline)) void Splat(double x, Lanes& out) { out = Lanes{x, x, x, x}; }

// One argument reduced by half turns: x = r + k pi, |r| <= pi/2, with k's
// parity as a sign bit (cos and sin of x are (-1)^k those of r). Adding and
// taking away 1.5 * 2^52 rounds x / pi to the nearest whole k and leaves it
// in the low bits; pi is split in a 24-bit head, exact times k, and a tail.
struct HalfTurns {
    Lanes r, u;       // r and r^2
    LaneBits parity;  // the sign bit set where k is odd
};

inline __attribute__((always_inline)) void ReduceByHalfTurns(const Lanes& x, HalfTurns& out) {
    constexpr double kHalfTurn = 3.141592653589793;
    constexpr double kHead = static_cast<double>(static_cast<float>(kHalfTurn));
    constexpr double kTail = kHalfTurn - kHead;
    constexpr double kShift = 6755399441055744.0;
    const Lanes shifted = x * (1.0 / kHalfTurn) + kShift;
    const Lanes k = shifted - kShift;
    out.r = (x - k * kHead) - k * kTail;
    out.u = out.r * out.r;
    out.parity = (LaneBits)shifted << 63;
}

inline __attribute__((always_inline)) void ApplyParity(const HalfTurns& h, Lanes& value) {
    value = (Lanes)((LaneBits)value ^ h.parity);
}

// cos r, |r| <= pi/2, by Taylor's terms in u = r^2 up to u^degree, Horner's
// rule. The first term dropped bounds the error: u^11 (kCosFull, degree 10)
// 2e-17; u^8 (kCosMedium, degree 7) 7e-11; u^6 (kCosShort, degree 5) 5e-7.
template <int Degree>
inline __attribute__((always_inline)) void CosOfReduced(const Lanes& u, Lanes& out) {
    // (-1)^n / (2n)!, n = 0..10.
    constexpr double kCoefficient[] = {1.0,
                                       -1.0 / 2.0,
                                       1.0 / 24.0,
                                       -1.0 / 720.0,
                                       1.0 / 40320.0,
                                       -1.0 / 3628800.0,
                                       1.0 / 479001600.0,
                                       -1.0 / 87178291200.0,
                                       1.0 / 20922789888000.0,
                                       -1.0 / 6402373705728000.0,
                                       1.0 / 2432902008176640000.0};
    Lanes p;
    Splat(kCoefficient[Degree], p);
    for (int n = Degree - 1; n >= 0; --n) p = p * u + kCoefficient[n];
    out = p;
}

// sin r, |r| <= pi/2, Taylor to r^15: within 7e-12 of itself (the next term
// at pi/2), for rates and the nutation's small sum.
inline __attribute__((always_inline)) void SinOfReduced(const HalfTurns& h, Lanes& out) {
    constexpr double kCoefficient[] = {1.0,
                                       -1.0 / 6.0,
                                       1.0 / 120.0,
                                       -1.0 / 5040.0,
                                       1.0 / 362880.0,
                                       -1.0 / 39916800.0,
                                       1.0 / 6227020800.0,
                                       -1.0 / 1307674368000.0};
    Lanes p;
    Splat(kCoefficient[7], p);
    for (int n = 6; n >= 0; --n) p = p * h.u + kCoefficient[n];
    out = p * h.r;
}

// One block into the lanes.
template <int Degree, bool WithRate>
void SumBlock(const LaneBlock& block, double tau, Lanes& value, Lanes& rate) {
    Lanes t;
    Splat(tau, t);
    for (int i = 0; i < block.count; i += kLanes) {
        Lanes a, b, c;
        Load(block.a + i, a);
        Load(block.b + i, b);
        Load(block.c + i, c);
        HalfTurns h;
        ReduceByHalfTurns(b + c * t, h);
        Lanes cosine;
        CosOfReduced<Degree>(h.u, cosine);
        ApplyParity(h, cosine);
        value += a * cosine;
        if (WithRate) {
            Lanes ac, sine;
            Load(block.ac + i, ac);
            SinOfReduced(h, sine);
            ApplyParity(h, sine);
            rate -= ac * sine;
        }
    }
}

template <bool WithRate>
void SumBlockOfTier(const LaneBlock& block, double tau, Lanes& value, Lanes& rate) {
    switch (block.tier) {
        case kCosFull: SumBlock<10, WithRate>(block, tau, value, rate); break;
        case kCosMedium: SumBlock<7, WithRate>(block, tau, value, rate); break;
        default: SumBlock<5, WithRate>(block, tau, value, rate); break;
    }
}

inline __attribute__((always_inline)) double AddLanes(const Lanes& l) {
    return (l[0] + l[1]) + (l[2] + l[3]);
}

// The coordinate and its derivative: each power's blocks into four lanes,
// the lanes added, then Horner's rule in tau from the highest power down.
double SumSeries(const LaneSeries& series, double tau, double* rate) {
    double value = 0.0;
    double derivative = 0.0;
    for (int power = kVsopPowers - 1; power >= 0; --power) {
        const LanePower& p = series.powers[power];
        Lanes sum = {0.0, 0.0, 0.0, 0.0};
        Lanes sumRate = {0.0, 0.0, 0.0, 0.0};
        for (int i = 0; i < p.blockCount; ++i) {
            const LaneBlock& block = p.blocks[i];
            if (block.withRate && rate != nullptr) {
                SumBlockOfTier<true>(block, tau, sum, sumRate);
            } else {
                SumBlockOfTier<false>(block, tau, sum, sumRate);
            }
        }
        derivative = derivative * tau + value + AddLanes(sumRate);
        value = value * tau + AddLanes(sum);
    }
    if (rate != nullptr) *rate = derivative;
    return value;
}

void SumNutation(const LaneNutation& n, const double (&delaunay)[5], double centuries,
                 double (&psiAndRate)[2]) {
    Lanes fa[5];
    for (int k = 0; k < 5; ++k) Splat(delaunay[k], fa[k]);
    Lanes t;
    Splat(centuries, t);
    Lanes psi = {0.0, 0.0, 0.0, 0.0};
    Lanes rate = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < n.count; i += kLanes) {
        Lanes argument = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < 5; ++k) {
            Lanes m;
            Load(n.multiplier[k] + i, m);
            argument += m * fa[k];
        }
        HalfTurns h;
        ReduceByHalfTurns(argument, h);
        Lanes cosine, sine;
        CosOfReduced<7>(h.u, cosine);
        ApplyParity(h, cosine);
        SinOfReduced(h, sine);
        ApplyParity(h, sine);
        Lanes s, sT, c, argumentRate;
        Load(n.s + i, s);
        Load(n.sT + i, sT);
        Load(n.c + i, c);
        Load(n.argumentRate + i, argumentRate);
        s += sT * t;
        psi += s * sine + c * cosine;
        rate += (s * cosine - c * sine) * argumentRate;
    }
    psiAndRate[0] = AddLanes(psi);
    psiAndRate[1] = AddLanes(rate);
}

}  // namespace

extern const LaneKernel kKernel;
const LaneKernel kKernel = {SumSeries, SumNutation, DUNMORAL_LANE_NAME};

}  // namespace dunmoral::ephemeris::DUNMORAL_LANE_NAMESPACE
