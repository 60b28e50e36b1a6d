#include "ephemeris/angles.h"
#include "events/solar_longitude.h"

#include <cmath>
#include <limits>

#include "astro/mean_season.h"
#include "ephemeris/apparent_sun.h"
#include "ephemeris/de431_drift.h"
#include "ephemeris/vsop87_earth.h"

namespace dunmoral::events {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
// The mean tropical year over 360 degrees, for a start only.
constexpr double kMeanDaysPerDegree = 365.2422 / 360.0;
constexpr double kDaysPerYear = 365.2425;

bool ValidLongitude(double longitudeDeg) { return longitudeDeg >= 0.0 && longitudeDeg < 360.0; }

// The season at or below a longitude, and the year of its mean instant:
// above 270 degrees, the December solstice of the year before.
struct StartSeason {
    int kind;
    std::int32_t year;
};

StartSeason SeasonBelow(double longitudeDeg, std::int32_t year) {
    if (longitudeDeg > 270.0) return {3, year - 1};
    return {static_cast<int>(longitudeDeg / 90.0), year};
}

// One Newton step on the quick longitude from jde towards target radians.
double QuickStep(double target, double jde) {
    const ephemeris::LongitudeAndRate quick =
        ephemeris::QuickApparentSolarLongitude(jde, ephemeris::MeanEclipticOfDate(jde));
    return jde + std::remainder(target - quick.longitude, kTwoPi) / quick.perDay;
}

// The start of the search: a mean instant moved on at the mean rate.
double StartJde(double longitudeDeg, std::int32_t year) {
    const StartSeason season = SeasonBelow(longitudeDeg, year);
    const double offsetDeg = longitudeDeg - 90.0 * season.kind;
    const double meanJde = MeanSeasonJde(static_cast<SeasonKind>(season.kind), season.year);
    return offsetDeg == 0.0 ? meanJde : meanJde + offsetDeg * kMeanDaysPerDegree;
}

}  // namespace

double TheoryLongitudeJdeOfYear(double longitudeDeg, std::int32_t year) {
    if (!ValidLongitude(longitudeDeg)) return std::nan("");
    // (L / 90) pi/2: exactly the seasons' k pi/2 at their longitudes.
    const double target = longitudeDeg / 90.0 * kHalfPi;
    if (year == std::numeric_limits<std::int32_t>::min() && longitudeDeg > 270.0) return std::nan("");
    const double start = StartJde(longitudeDeg, year);
    double jde = QuickStep(target, start);
    if (std::fmod(longitudeDeg, 90.0) != 0.0) jde = QuickStep(target, jde);
    const ephemeris::LongitudeAndRate full = ephemeris::ApparentSolarLongitude(jde);
    return jde + std::remainder(target - full.longitude, kTwoPi) / full.perDay;
}

double LongitudeJdeOfYear(double longitudeDeg, std::int32_t year) {
    if (!ValidLongitude(longitudeDeg) || !InTrueModelRange(year)) return std::nan("");
    return TheoryLongitudeJdeOfYear(longitudeDeg, year) +
           ephemeris::De431LongitudeDriftSeconds(longitudeDeg, year) / kSecondsPerDay;
}

double SolarLongitudeJdeAfter(double longitudeDeg, double afterJde) {
    if (!ValidLongitude(longitudeDeg) || !std::isfinite(afterJde)) return std::nan("");
    const double yearEstimate = 2000.0 + (afterJde - ephemeris::kJ2000) / kDaysPerYear;
    if (!(yearEstimate > kTrueModelFirstYear - 3.0 && yearEstimate < kTrueModelLastYear + 3.0)) {
        return std::nan("");
    }
    // The first year whose start is later than ten days before afterJde:
    // an instant lies within four days of its start, so the year before
    // ends before afterJde and the one after begins after it.
    auto year = static_cast<std::int32_t>(std::floor(yearEstimate)) - 2;
    while (StartJde(longitudeDeg, year) <= afterJde - 10.0) ++year;
    double jde = LongitudeJdeOfYear(longitudeDeg, year);
    if (jde <= afterJde) jde = LongitudeJdeOfYear(longitudeDeg, ++year);
    return jde;
}

double YearEndJde(std::int32_t year) {
    if (year < kTrueModelFirstYear - 1 || year > kTrueModelLastYear + 1) return std::nan("");
    return TheoryLongitudeJdeOfYear(270.0, year) +
           ephemeris::De431LongitudeDriftSeconds(270.0, year) / kSecondsPerDay;
}

double ApparentSolarLongitudeDeg(double jde) {
    const double degrees = ephemeris::ApparentSolarLongitude(jde).longitude * kDegreesPerRadian;
    return degrees < 0.0 ? degrees + 360.0 : (degrees >= 360.0 ? 0.0 : degrees);
}

}  // namespace dunmoral::events
