// The lane kernel against references: each cosine tier within its bound of
// the C library's long double cosine, and each packed series within its
// budget of the plain sum over the same terms in published order.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ephemeris/lane_series.h"
#include "ephemeris/precession.h"
#include "ephemeris/vsop87_earth.h"

namespace dunmoral::ephemeris {
namespace {

std::vector<const LaneKernel*> Kernels() {
    std::vector<const LaneKernel*> kernels = {&lanes_baseline::kKernel};
    if (const LaneKernel* avx2 = Avx2LaneKernel()) kernels.push_back(avx2);
    return kernels;
}

// One term a = 1, b = x, c = 0 (and a c = 1 for the rate) in lane 0: the
// series is cos x, its rate -sin x.
struct OneTerm {
    double a[4] = {1.0, 0.0, 0.0, 0.0};
    double b[4] = {0.0, 0.0, 0.0, 0.0};
    double c[4] = {0.0, 0.0, 0.0, 0.0};
    double ac[4] = {1.0, 0.0, 0.0, 0.0};
    LaneBlock block{};
    LaneSeries series{};
    OneTerm(double x, int tier) {
        b[0] = x;
        block = {a, b, c, ac, 4, tier, true};
        series.powers[0] = {&block, 1};
    }
};

TEST(LaneSeries, EachCosineTierKeepsItsBound) {
    struct Case {
        int tier;
        double cosBound;
    };
    // The fit's bound, plus 1e-16 of rounding and 5e-17 |x| of the
    // reduction (x here within 200).
    constexpr Case kCases[] = {{kCosFull, 2e-16}, {kCosMedium, 2.4e-10}, {kCosShort, 6.9e-6}};
    constexpr double kRateBound = 7e-9;  // the rates' sine
    for (const LaneKernel* kernel : Kernels()) {
        for (const Case& k : kCases) {
            double worstCos = 0.0;
            double worstSin = 0.0;
            for (int i = -40000; i <= 40000; ++i) {
                const double x = i * 0.00500001;
                const OneTerm term(x, k.tier);
                double rate = 0.0;
                const double value = kernel->sumSeries(term.series, 0.0, &rate);
                const long double lx = x;
                worstCos = std::fmax(worstCos, static_cast<double>(std::fabs(value - std::cos(lx))));
                worstSin = std::fmax(worstSin, static_cast<double>(std::fabs(rate + std::sin(lx))));
            }
            EXPECT_LE(worstCos, k.cosBound + 1e-14) << kernel->name << " tier " << k.tier;
            EXPECT_LE(worstSin, kRateBound) << kernel->name << " tier " << k.tier;
        }
    }
}

// The lane sums of L, B and R against VsopSum over the same terms (the
// published order, Horner in tau, the full-length cosine): the tiers' budget
// is 1e-10 rad; R's eight terms a power against VsopSum's eight.
TEST(LaneSeries, PackedSeriesStayWithinTheirBudgetOfThePlainSum) {
    constexpr int kAll = 1 << 30;
    for (const LaneKernel* kernel : Kernels()) {
        UseBaselineLaneKernel(kernel == &lanes_baseline::kKernel);
        double worst[3] = {};
        for (double tau = -6.0; tau <= 5.4; tau += 0.0137) {
            const HeliocentricEarth e = EarthFromSun(tau);
            worst[0] = std::fmax(worst[0], std::fabs(e.longitude - VsopSum(kEarthL, tau, kAll, nullptr)));
            worst[1] = std::fmax(worst[1], std::fabs(e.latitude - VsopSum(kEarthB, tau, kAll, nullptr)));
            worst[2] = std::fmax(worst[2], std::fabs(EarthSunDistance(tau) - VsopSum(kEarthR, tau, 8, nullptr)));
        }
        UseBaselineLaneKernel(false);
        EXPECT_LE(worst[0], 2e-10) << kernel->name;
        EXPECT_LE(worst[1], 2e-10) << kernel->name;
        EXPECT_LE(worst[2], 2e-10) << kernel->name;
    }
}

// A series packed by a caller, every term with its rate: the value within
// the budget of VsopSum's, the rate within the rates' sine bound.
TEST(LaneSeries, CallersPackedSeriesMatchesThePlainSum) {
    constexpr int kAll = 1 << 30;
    const LanePackedSeries packed(kEarthR, kAll, kAll, 1e-10);
    double worstValue = 0.0;
    double worstRate = 0.0;
    for (double tau = -6.0; tau <= 5.4; tau += 0.0137) {
        double rate = 0.0;
        double plainRate = 0.0;
        const double value = packed.Sum(tau, &rate);
        worstValue = std::fmax(worstValue, std::fabs(value - VsopSum(kEarthR, tau, kAll, &plainRate)));
        worstRate = std::fmax(worstRate, std::fabs(rate - plainRate));
    }
    EXPECT_LE(worstValue, 2e-10);
    EXPECT_LE(worstRate, 1e-6);  // AU per millennium; R moves about 100
}

// The precession's Chebyshev spans against its series, over every span and
// across their joins: the three unit vectors within a few ulp (5e-15 rad,
// 1e-9 arcsecond).
TEST(LaneSeries, ChebyshevPrecessionKeepsToItsSeries) {
    double worst = 0.0;
    for (double jde = -470000.0; jde < 5400000.0; jde += 97.3) {
        const EclipticOfDate fast = MeanEclipticOfDate(jde);
        const EclipticOfDate series = MeanEclipticOfDateFromSeries(jde);
        for (const auto member : {&EclipticOfDate::equinox, &EclipticOfDate::quadrature, &EclipticOfDate::pole}) {
            const Vec3 a = fast.*member;
            const Vec3 b = series.*member;
            worst = std::fmax(worst, std::fmax(std::fabs(a.x - b.x), std::fmax(std::fabs(a.y - b.y), std::fabs(a.z - b.z))));
        }
    }
    EXPECT_LE(worst, 5e-15);
}

}  // namespace
}  // namespace dunmoral::ephemeris
