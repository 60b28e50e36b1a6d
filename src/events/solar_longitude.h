#pragma once
// The instants at which the Sun's apparent geocentric ecliptic longitude,
// referred to the true equinox and ecliptic of date, reaches a given value:
// the solar terms, the seasons among them, and any longitude asked for.

#include <cstdint>

namespace dunmoral {

// The years the true model answers for. Outside them it gives no instant.
// They are the years over which the DE431 correction is fitted and checked
// (the Swiss Ephemeris files reach -5400..5399); the errors within them are
// tabulated by century in ephemeris/README.md.
inline constexpr std::int32_t kTrueModelFirstYear = -4000;
inline constexpr std::int32_t kTrueModelLastYear = 5350;

constexpr bool InTrueModelRange(std::int32_t year) {
    return year >= kTrueModelFirstYear && year <= kTrueModelLastYear;
}

namespace events {

// TheoryLongitudeJdeOfYear: the instant of year `year` at which the Sun's
// apparent longitude from the theory alone (no DE431 correction) is
// longitudeDeg; for measuring and fitting the model.
//
// Given:   longitudeDeg, 0 <= L < 360 (others give NaN); year, any int32
//          (measured over -5400..5399; NaN or nonsense far beyond, never
//          undefined behaviour).
// Returns: the JDE (TT) of the crossing that belongs to the year by the
//          year rule: after the December solstice of year - 1, up to and
//          including that of year. A longitude above 270 degrees is crossed
//          early in the calendar year, any other between March and December.
// Method:  from the mean instant of the season at or below L (the one before
//          for L > 270, MeanSeasonJde) moved on at the mean rate, Newton steps
//          on the quick longitude, then one on the full longitude
//          (ephemeris/apparent_sun.h). At the four seasons' longitudes the
//          start is the mean instant itself and one quick step does; other
//          starts lie up to four days off and take a second one. Within 12 ms
//          of the full model's root.
double TheoryLongitudeJdeOfYear(double longitudeDeg, std::int32_t year);

// LongitudeJdeOfYear: the same with the fitted DE431 correction for that
// longitude and year (ephemeris/de431_drift.h); NaN for a year outside
// InTrueModelRange or a longitude outside [0, 360). At 0, 90, 180 and 270
// degrees it is TrueSeasonJde's instant, bit for bit.
double LongitudeJdeOfYear(double longitudeDeg, std::int32_t year);

// SolarLongitudeJdeAfter: the first instant (JDE, TT) later than afterJde
// at which the Sun's apparent longitude (true equinox and ecliptic of date,
// the chain of the true seasons, with the DE431 correction for that
// longitude) reaches longitudeDeg.
//
// Given:   longitudeDeg, 0 <= L < 360; afterJde, any double.
// Returns: LongitudeJdeOfYear(longitudeDeg, Y) for the first year Y whose
//          instant is later than afterJde; NaN when that year is outside
//          InTrueModelRange, for a longitude outside [0, 360), or for a NaN
//          or infinite afterJde.
double SolarLongitudeJdeAfter(double longitudeDeg, double afterJde);

// YearEndJde: the true December solstice of a year, where by the year rule
// its events end and the next year's begin: LongitudeJdeOfYear(270, year),
// and for the years just outside the model's (kTrueModelFirstYear - 1 opens
// the first year) the theory with the correction held at its end value.
// Given any int32 year; NaN more than a year outside the model's years.
double YearEndJde(std::int32_t year);

// ApparentSolarLongitudeDeg: the theory's apparent solar longitude at an
// instant, degrees 0 <= L < 360 (ephemeris/apparent_sun.h; no DE431
// correction). Given jde (TT) within the true model's years.
double ApparentSolarLongitudeDeg(double jde);

}  // namespace events
}  // namespace dunmoral
