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

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ephemeris/lane_polynomials.h"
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

// The polynomials (lane_polynomials.h, made by
// tools/fit_lane_polynomials.py): lane_series_test checks each against the C
// library's long double functions within its bound. Their lengths are the
// kernel's cost: the series' terms take the shortest their reach allows
// (lane_series.cpp).
using namespace lane_polynomials;

// p(u) by Horner's rule.
template <std::size_t N>
inline __attribute__((always_inline)) void Polynomial(const double (&coefficient)[N], const Lanes& u,
                                                      Lanes& out) {
    Lanes p;
    Splat(coefficient[N - 1], p);
    for (std::size_t n = N - 1; n-- > 0;) p = p * u + coefficient[n];
    out = p;
}

// cos x and sin x from the reduced argument: the polynomial, then the sign.
template <std::size_t N>
inline __attribute__((always_inline)) void CosOf(const double (&coefficient)[N], const HalfTurns& h,
                                                 Lanes& out) {
    Polynomial(coefficient, h.u, out);
    ApplyParity(h, out);
}

template <std::size_t N>
inline __attribute__((always_inline)) void SinOf(const double (&coefficient)[N], const HalfTurns& h,
                                                 Lanes& out) {
    Polynomial(coefficient, h.u, out);
    out *= h.r;
    ApplyParity(h, out);
}

// One block into the lanes.
template <bool WithRate, std::size_t N>
void SumBlock(const double (&cosCoefficient)[N], const LaneBlock& block, double tau, Lanes& value,
              Lanes& rate) {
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
        CosOf(cosCoefficient, h, cosine);
        value += a * cosine;
        if (WithRate) {
            Lanes ac, sine;
            Load(block.ac + i, ac);
            SinOf(kSinRatePoly, h, sine);
            rate -= ac * sine;
        }
    }
}

template <bool WithRate>
void SumBlockOfTier(const LaneBlock& block, double tau, Lanes& value, Lanes& rate) {
    switch (block.tier) {
        case kCosFull: SumBlock<WithRate>(kCosFullPoly, block, tau, value, rate); break;
        case kCosMedium: SumBlock<WithRate>(kCosMediumPoly, block, tau, value, rate); break;
        default: SumBlock<WithRate>(kCosShortPoly, block, tau, value, rate); break;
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

// Nutation terms [first, last) into the lanes, with the given polynomials.
template <std::size_t NC, std::size_t NS>
void SumNutationTerms(const double (&cosCoefficient)[NC], const double (&sinCoefficient)[NS],
                      const LaneNutation& n, int first, int last, const Lanes (&fa)[5],
                      const Lanes& t, Lanes& psi, Lanes& rate) {
    for (int i = first; i < last; i += kLanes) {
        Lanes argument = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < 5; ++k) {
            Lanes m;
            Load(n.multiplier[k] + i, m);
            argument += m * fa[k];
        }
        HalfTurns h;
        ReduceByHalfTurns(argument, h);
        Lanes cosine, sine;
        CosOf(cosCoefficient, h, cosine);
        SinOf(sinCoefficient, h, sine);
        Lanes s, sT, c, argumentRate;
        Load(n.s + i, s);
        Load(n.sT + i, sT);
        Load(n.c + i, c);
        Load(n.argumentRate + i, argumentRate);
        s += sT * t;
        psi += s * sine + c * cosine;
        rate += (s * cosine - c * sine) * argumentRate;
    }
}

void SumNutation(const LaneNutation& n, const double (&delaunay)[5], double centuries,
                 double (&psiAndRate)[2]) {
    Lanes fa[5];
    for (int k = 0; k < 5; ++k) Splat(delaunay[k], fa[k]);
    Lanes t;
    Splat(centuries, t);
    Lanes psi = {0.0, 0.0, 0.0, 0.0};
    Lanes rate = {0.0, 0.0, 0.0, 0.0};
    SumNutationTerms(kCosNutationPoly, kSinNutationPoly, n, 0, n.largeCount, fa, t, psi, rate);
    SumNutationTerms(kCosShortPoly, kSinRatePoly, n, n.largeCount, n.count, fa, t, psi, rate);
    psiAndRate[0] = AddLanes(psi);
    psiAndRate[1] = AddLanes(rate);
}

void SumPeriodic(const LanePeriodic& periodic, double centuries, double (&sums)[2]) {
    Lanes t;
    Splat(centuries, t);
    Lanes first = {0.0, 0.0, 0.0, 0.0};
    Lanes second = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < periodic.count; i += kLanes) {
        Lanes frequency, cos1, cos2, sin1, sin2;
        Load(periodic.frequency + i, frequency);
        Load(periodic.cos1 + i, cos1);
        Load(periodic.cos2 + i, cos2);
        Load(periodic.sin1 + i, sin1);
        Load(periodic.sin2 + i, sin2);
        HalfTurns h;
        ReduceByHalfTurns(frequency * t, h);
        Lanes cosine, sine;
        CosOf(kCosFullPoly, h, cosine);
        SinOf(kSinFullPoly, h, sine);
        first += cosine * cos1 + sine * sin1;
        second += cosine * cos2 + sine * sin2;
    }
    sums[0] = AddLanes(first);
    sums[1] = AddLanes(second);
}

}  // namespace

extern const LaneKernel kKernel;
const LaneKernel kKernel = {SumSeries, SumNutation, SumPeriodic, DUNMORAL_LANE_NAME};

}  // namespace dunmoral::ephemeris::DUNMORAL_LANE_NAMESPACE
