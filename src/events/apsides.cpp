#include "events/apsides.h"

#include <cmath>

#include "ephemeris/vsop87_earth.h"
#include "events/solar_longitude.h"

namespace dunmoral::events {

namespace {

constexpr int kAllTerms = 1 << 30;

// Meeus's mean perihelion of the Earth, cycle k (k + 0.5: aphelion).
constexpr double kPerihelionEpochJde = 2451547.507;
constexpr double kAnomalisticYearDays = 365.2596358;
constexpr double kPerihelionQuadratic = 0.0000000156;

double MeanApsisJde(double k) {
    return kPerihelionEpochJde + kAnomalisticYearDays * k + kPerihelionQuadratic * k * k;
}

struct DistanceAndRate {
    double distanceAu;
    double auPerDay;
};

DistanceAndRate DistanceAt(double jde) {
    const double tau = (jde - ephemeris::kJ2000) / ephemeris::kDaysPerMillennium;
    double perMillennium = 0.0;
    const double r = ephemeris::VsopSum(ephemeris::kEarthR, tau, kAllTerms, &perMillennium);
    return {r, perMillennium / ephemeris::kDaysPerMillennium};
}

// The sampling: every half day, twelve days either side of the mean instant
// (the true apsis lies within three days of it), moved on while the extreme
// sample is at an end.
constexpr double kSampleDays = 0.5;
constexpr int kSamplesEachSide = 24;

// The extreme of the rate's root between a and b (rate of opposite signs at
// the two), by regula falsi with the Illinois change, to a millisecond.
double RateRoot(double a, double b, double rateA, double rateB) {
    int side = 0;
    for (int i = 0; i < 60 && b - a > 1e-8; ++i) {
        const double c = (a * rateB - b * rateA) / (rateB - rateA);
        const double t = c > a && c < b ? c : 0.5 * (a + b);
        const double rateT = DistanceAt(t).auPerDay;
        if ((rateT < 0.0) == (rateA < 0.0)) {
            a = t, rateA = rateT;
            if (side == -1) rateB *= 0.5;
            side = -1;
        } else {
            b = t, rateB = rateT;
            if (side == 1) rateA *= 0.5;
            side = 1;
        }
        if (rateT == 0.0) return t;
    }
    return 0.5 * (a + b);
}

Apsis RefineApsis(bool aphelion, double meanJde) {
    const double sign = aphelion ? -1.0 : 1.0;  // minimise sign * distance
    double centre = meanJde;
    double best = centre;
    for (int pass = 0; pass < 4; ++pass) {
        double bestValue = INFINITY;
        int bestIndex = 0;
        for (int i = -kSamplesEachSide; i <= kSamplesEachSide; ++i) {
            const double t = centre + i * kSampleDays;
            const double value = sign * DistanceAt(t).distanceAu;
            if (value < bestValue) bestValue = value, best = t, bestIndex = i;
        }
        if (bestIndex > -kSamplesEachSide && bestIndex < kSamplesEachSide) break;
        centre = best;
    }
    const double a = best - kSampleDays;
    const double b = best + kSampleDays;
    const double rateA = sign * DistanceAt(a).auPerDay;
    const double rateB = sign * DistanceAt(b).auPerDay;
    double jde = best;
    if (rateA < 0.0 && rateB > 0.0) jde = RateRoot(a, b, rateA, rateB);
    return {jde, DistanceAt(jde).distanceAu};
}

}  // namespace

double EarthSunDistanceAu(double jde) { return DistanceAt(jde).distanceAu; }

std::size_t ApsidesBetween(bool aphelion, double afterJde, double untilJde, Apsis* out,
                           std::size_t capacity) {
    if (!(afterJde < untilJde) || !std::isfinite(afterJde) || !std::isfinite(untilJde)) return 0;
    const double phase = aphelion ? 0.5 : 0.0;
    // Every cycle whose mean instant lies within 15 days of the span.
    const double firstK = std::ceil((afterJde - 15.0 - kPerihelionEpochJde) / kAnomalisticYearDays - phase) - 1.0;
    std::size_t found = 0;
    for (double k = firstK; found < capacity; k += 1.0) {
        const double meanJde = MeanApsisJde(k + phase);
        if (meanJde > untilJde + 15.0) break;
        if (meanJde < afterJde - 15.0) continue;
        const Apsis apsis = RefineApsis(aphelion, meanJde);
        if (apsis.jde > afterJde && apsis.jde <= untilJde) out[found++] = apsis;
    }
    return found;
}

std::size_t ApsidesOfYear(bool aphelion, std::int32_t year, Apsis* out, std::size_t capacity) {
    if (!InTrueModelRange(year)) return 0;
    return ApsidesBetween(aphelion, YearEndJde(year - 1), YearEndJde(year), out, capacity);
}

}  // namespace dunmoral::events
