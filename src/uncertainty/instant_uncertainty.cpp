#include "uncertainty/instant_uncertainty.h"

#include <algorithm>
#include <cmath>

#include "uncertainty/model_error_table.h"

namespace dunmoral::uncertainty {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.25;

// Where the Delta T curve's observed values begin and end (delta_t_table.h).
constexpr double kFirstObservedYear = 1955.5;
constexpr double kLastObservedYear = 2023.7;
constexpr double kObservedSeconds = 0.005;

// The model's figure is a largest error; Delta T's is a standard error,
// taken twice, about the 95% bound, so that the sum is a bound too.
constexpr double kDeltaTSigmas = 2.0;

// Stephenson and Houlden (1986), as Espenak and Meeus (2006, NASA/TP-2006-
// 214141, "Uncertainty in Delta T") reprint them, and Morrison and
// Stephenson's 20 s at 1600, where the telescopic era begins.
struct Knot {
    double year;
    double seconds;
};
constexpr Knot kTelescopicKnots[] = {
    {1600.0, 20.0}, {1700.0, 5.0}, {1800.0, 1.0}, {1900.0, 0.1}, {kFirstObservedYear, kObservedSeconds}};

// Huber (2000): the length of day wanders as a random walk of 1.78 ms per
// root century; Delta T is its integral, 36525 days a century.
constexpr double kLodWalkSecondsPerRootCentury = 1.78e-3;
constexpr double kDaysPerCentury = 36525.0;

// The decade fluctuations the walk smooths over: the RMS error that carrying
// the curve on at its rate of the last five years would have made over
// 1700..2023, L years ahead, is 0.2 L^1.2 s within 15% for L = 3..100
// (measured on this curve by instant_uncertainty_test).
constexpr double kDecadeScaleSeconds = 0.2;
constexpr double kDecadePower = 1.2;

// The century's figure of a table, the nearest century's outside them.
double CenturyFigure(const double (&table)[kModelErrorCenturies], std::int32_t year) {
    const std::int64_t index = (std::int64_t{year} - kModelErrorFirstYear) / 100;
    return table[std::clamp<std::int64_t>(year < kModelErrorFirstYear ? 0 : index, 0, kModelErrorCenturies - 1)];
}

double Geometric(const Knot& a, const Knot& b, double year) {
    const double f = (year - a.year) / (b.year - a.year);
    return a.seconds * std::pow(b.seconds / a.seconds, f);
}

}  // namespace

double ModelErrorSeconds(std::int32_t year) { return CenturyFigure(kModelErrorSeconds, year); }

double ApsisErrorSeconds(std::int32_t year) { return CenturyFigure(kApsisErrorSeconds, year); }

double DeltaTUncertaintySeconds(double jdeTT) {
    const double year = 2000.0 + (jdeTT - kJ2000) / kDaysPerYear;
    if (std::isnan(year)) return year;
    if (year < kTelescopicKnots[0].year) {
        const double t = (year - 1820.0) / 100.0;
        return std::max(0.8 * t * t, kTelescopicKnots[0].seconds);
    }
    if (year < kFirstObservedYear) {
        std::size_t i = 0;
        while (year >= kTelescopicKnots[i + 1].year) ++i;
        return Geometric(kTelescopicKnots[i], kTelescopicKnots[i + 1], year);
    }
    if (year <= kLastObservedYear) return kObservedSeconds;
    const double years = year - kLastObservedYear;
    const double centuries = years / 100.0;
    const double walk =
        kLodWalkSecondsPerRootCentury * kDaysPerCentury * std::sqrt(centuries * centuries * centuries / 3.0);
    return kObservedSeconds + std::max(walk, kDecadeScaleSeconds * std::pow(years, kDecadePower));
}

double InstantUncertaintySeconds(double jdeTT, TimeScale scale, InstantKind kind) {
    const double year = std::floor(2000.0 + (jdeTT - kJ2000) / kDaysPerYear);
    // Clamped before the conversion, so that no double is out of int32's range.
    const auto clamped = static_cast<std::int32_t>(std::clamp(std::isnan(year) ? 0.0 : year, -1e9, 1e9));
    const double model = kind == InstantKind::Apsis ? ApsisErrorSeconds(clamped) : ModelErrorSeconds(clamped);
    if (std::isnan(jdeTT)) return jdeTT;
    return scale == TimeScale::TT ? model : model + kDeltaTSigmas * DeltaTUncertaintySeconds(jdeTT);
}

}  // namespace dunmoral::uncertainty
