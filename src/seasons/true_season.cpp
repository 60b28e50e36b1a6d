#include "seasons/true_season.h"

#include <cmath>

#include "ephemeris/apparent_sun.h"
#include "ephemeris/de431_drift.h"

namespace dunmoral {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSecondsPerDay = 86400.0;

int KindIndex(SeasonKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    return k >= 0 && k <= 2 ? static_cast<int>(k) : 3;
}

}  // namespace

// Newton's method from the mean instant. One step on the quick longitude (six
// terms of each series, precession held at the mean instant, no nutation)
// comes within about a minute of arc; one step on the full longitude, with
// its own rate, then lands within 12 ms of the full model's root (the step's
// second-order term): one full evaluation per event.
double TheoryTrueSeasonJde(SeasonKind kind, std::int32_t year) {
    const double meanJde = MeanSeasonJde(kind, year);
    const double target = static_cast<double>(KindIndex(kind)) * kHalfPi;
    const ephemeris::LongitudeAndRate quick =
        ephemeris::QuickApparentSolarLongitude(meanJde, ephemeris::MeanEclipticOfDate(meanJde));
    const double jde = meanJde + std::remainder(target - quick.longitude, kTwoPi) / quick.perDay;
    const ephemeris::LongitudeAndRate full = ephemeris::ApparentSolarLongitude(jde);
    return jde + std::remainder(target - full.longitude, kTwoPi) / full.perDay;
}

double TrueSeasonJde(SeasonKind kind, std::int32_t year) {
    if (!InTrueModelRange(year)) return MeanSeasonJde(kind, year);
    return TheoryTrueSeasonJde(kind, year) +
           ephemeris::De431DriftSeconds(KindIndex(kind), year) / kSecondsPerDay;
}

}  // namespace dunmoral
