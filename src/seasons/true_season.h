#pragma once
// True equinoxes and solstices: the instants at which the Sun's apparent
// geocentric ecliptic longitude, referred to the true equinox and ecliptic of
// date, is 0, 90, 180 or 270 degrees.

#include <cstdint>

#include "astro/mean_season.h"

namespace dunmoral {

// The years the true model answers for. Outside them it gives no instant.
inline constexpr std::int32_t kTrueModelFirstYear = -3000;
inline constexpr std::int32_t kTrueModelLastYear = 5000;

constexpr bool InTrueModelRange(std::int32_t year) {
    return year >= kTrueModelFirstYear && year <= kTrueModelLastYear;
}

// TrueSeasonJde: the JDE (TT) of the true equinox or solstice of a year.
//
// Given:   kind, one of the four SeasonKind values (outside 0..3: winter);
//          year, astronomical numbering, InTrueModelRange(year).
// Returns: the Julian Ephemeris Day of the event that refines the mean
//          instant of the same kind and year. A year outside the range gives
//          the mean instant unchanged; callers check the range first.
double TrueSeasonJde(SeasonKind kind, std::int32_t year);

}  // namespace dunmoral
