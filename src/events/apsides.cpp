#include "events/apsides.h"

#include <cmath>
#include <utility>

#include "ephemeris/earth_distance.h"
#include "events/solar_longitude.h"

namespace dunmoral::events {

namespace {

// Meeus's mean perihelion of the Earth, cycle k (k + 0.5: aphelion).
constexpr double kPerihelionEpochJde = 2451547.507;
constexpr double kAnomalisticYearDays = 365.2596358;
constexpr double kPerihelionQuadratic = 0.0000000156;

double MeanApsisJde(double k) {
    return kPerihelionEpochJde + kAnomalisticYearDays * k + kPerihelionQuadratic * k * k;
}

ephemeris::DistanceAndRate DistanceAt(double jde) { return ephemeris::GeometricEarthSunDistance(jde); }

// The rate is sampled every kStepDays from the mean instant until its sign
// changes (the true apsis lies within a few days of the mean one), then its
// root refined between the two samples.
constexpr double kStepDays = 2.0;
constexpr int kMostSteps = 16;

// The root of sign times the distance's rate between a and b, where it is
// negative at a and positive at b, by regula falsi with the Illinois
// change, to a millisecond.
double RateRoot(double sign, double a, double b, double rateA, double rateB) {
    int side = 0;
    for (int i = 0; i < 60 && b - a > 1e-8; ++i) {
        const double c = (a * rateB - b * rateA) / (rateB - rateA);
        const double t = c > a && c < b ? c : 0.5 * (a + b);
        const double rateT = sign * DistanceAt(t).auPerDay;
        if (rateT == 0.0) return t;
        if (rateT < 0.0) {
            a = t, rateA = rateT;
            if (side == -1) rateB *= 0.5;
            side = -1;
        } else {
            b = t, rateB = rateT;
            if (side == 1) rateA *= 0.5;
            side = 1;
        }
    }
    return 0.5 * (a + b);
}

Apsis RefineApsis(bool aphelion, double meanJde) {
    const double sign = aphelion ? -1.0 : 1.0;  // sign * distance has a minimum
    double a = meanJde;
    double rateA = sign * DistanceAt(a).auPerDay;
    const double direction = rateA < 0.0 ? 1.0 : -1.0;  // towards the minimum
    double b = a;
    double rateB = rateA;
    for (int i = 0; i < kMostSteps && (rateB < 0.0) == (rateA < 0.0); ++i) {
        a = b, rateA = rateB;
        b = a + direction * kStepDays;
        rateB = sign * DistanceAt(b).auPerDay;
    }
    if (direction < 0.0) std::swap(a, b), std::swap(rateA, rateB);
    const double jde = rateA < 0.0 && rateB >= 0.0 ? RateRoot(sign, a, b, rateA, rateB) : a;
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
