#pragma once
// The series of the solar chain laid out for summing in four fixed lanes:
// term i of a block goes to lane i mod 4, the lanes are added as
// (0 + 1) + (2 + 3) at the end of each power, and every operation is written
// out, so that the sum has one order, hence one result, whether the CPU runs
// the four lanes in one AVX2 instruction, in two SSE2 or NEON ones, or one
// by one. The same kernel source is built twice on x86 (SSE2, and AVX2
// without FMA) and chosen at run time; both give the same bits.

#include <memory>

#include "ephemeris/ephemeris_tables.h"

namespace dunmoral::ephemeris {

inline constexpr int kLanes = 4;

// The cosine polynomial a block's terms take (lane_kernel.h gives each one's
// bound): the smaller a term's reach over the model's years, the shorter.
enum CosTier : int { kCosFull = 0, kCosMedium = 1, kCosShort = 2 };
inline constexpr int kCosTiers = 3;

// One block: terms a cos(b + c tau) of one power of tau and one tier, in
// published order, padded with zero terms to a multiple of kLanes. With a
// rate, each term also adds -ac sin(b + c tau), ac = a * c, to the
// derivative.
struct LaneBlock {
    const double* a;
    const double* b;
    const double* c;
    const double* ac;
    int count;
    int tier;
    bool withRate;
};

struct LanePower {
    const LaneBlock* blocks;
    int blockCount;
};

// One coordinate: its blocks, power by power.
struct LaneSeries {
    LanePower powers[kVsopPowers];
};

// IAU 2000B nutation in longitude, as lane arrays of its 77 terms padded to
// 80: multipliers of the five Delaunay arguments, (s + sT T) sin + c cos in
// units of 0.1 microarcsecond, and each argument's rate in radians per
// century. The first largeCount terms take sines and cosines within 1e-12;
// the rest, 0.073" together, the short ones (7e-6), within 5e-7" in all.
struct LaneNutation {
    const double* multiplier[5];
    const double* s;
    const double* sT;
    const double* c;
    const double* argumentRate;
    int largeCount;
    int count;
};

// A pole's periodic terms (Vondrak et al. 2011) as lane arrays padded to a
// multiple of 4: the angle's rate, radians per century (2 pi / period), and
// the cosine and sine coefficients of its two coordinates, arcseconds.
struct LanePeriodic {
    const double* frequency;
    const double* cos1;
    const double* cos2;
    const double* sin1;
    const double* sin2;
    int count;
};

// The series of the true model, packed once from ephemeris_tables.cpp.
struct LaneTables {
    LaneSeries longitude;      // L, every kept term, the 80 largest of each power with rates
    LaneSeries latitude;       // B, likewise
    LaneSeries distance;       // R, the 8 largest terms of each power, no rates
    LaneSeries quickLongitude; // L, the 6 largest terms of each power, with rates
    LaneNutation nutation;
    LanePeriodic eclipticPole, equatorPole;
};
const LaneTables& PackedLaneTables();

// The kernel, one per instruction set.
struct LaneKernel {
    // SumSeries: the coordinate at tau (Julian millennia from J2000) and, in
    // *rate when not null, its derivative per millennium (from the blocks
    // with rates).
    double (*sumSeries)(const LaneSeries& series, double tau, double* rate);
    // SumNutation: Delta psi and its rate per century, both in the table's
    // unit, from the Delaunay arguments (radians) at T centuries.
    void (*sumNutation)(const LaneNutation& nutation, const double (&delaunay)[5], double centuries,
                        double (&psiAndRate)[2]);
    // SumPeriodic: a pole's two periodic sums, arcseconds, at T centuries.
    void (*sumPeriodic)(const LanePeriodic& periodic, double centuries, double (&sums)[2]);
    const char* name;
};

namespace lanes_baseline {
extern const LaneKernel kKernel;  // SSE2 on x86, NEON or scalar elsewhere
}
namespace lanes_avx2 {
extern const LaneKernel kKernel;  // x86 with AVX2 (and no FMA), when built
}

// The kernel in use: AVX2 when the CPU has it (and it is built), else the
// baseline.
const LaneKernel& ActiveLaneKernel();

// UseBaselineLaneKernel: for measuring and checking, make every later call
// take the baseline kernel (true) or the CPU's best again (false). Not for
// use while other threads compute.
void UseBaselineLaneKernel(bool baseline);

// Avx2LaneKernel: the AVX2 kernel if it is built and this CPU runs it, else
// null.
const LaneKernel* Avx2LaneKernel();

// LanePackedSeries: any series of VSOP87's form packed for the lane kernel,
// for callers with series of their own (the apsides' distance): build it
// once (a function-local static), then Sum as often as needed.
//
// Given:   series, the six series of one coordinate; maxTerms, the most
//          terms of each power taken (the first ones); rateTerms, how many
//          of those also give the rate; budgetUnits, what the shorter
//          cosines may cost the whole sum (lane_series.cpp), in the
//          coordinate's unit: 1e-10 keeps every term at full length but the
//          small ones.
// Sum:     the coordinate at tau (Julian millennia from J2000) and its rate
//          per millennium in *rate when not null (the rates' sines within
//          7e-9 of themselves), the same bits on every target.
class LanePackedSeries {
public:
    LanePackedSeries(const VsopSeries (&series)[kVsopPowers], int maxTerms, int rateTerms,
                     double budgetUnits);
    ~LanePackedSeries();
    LanePackedSeries(const LanePackedSeries&) = delete;
    LanePackedSeries& operator=(const LanePackedSeries&) = delete;
    double Sum(double tau, double* rate) const { return ActiveLaneKernel().sumSeries(series_, tau, rate); }

private:
    struct Store;
    std::unique_ptr<Store> store_;
    LaneSeries series_{};
};

}  // namespace dunmoral::ephemeris
