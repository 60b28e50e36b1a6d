#pragma once
// Mean equinoxes and solstices: the Julian Ephemeris Day at which each season
// of a year begins, from Meeus's polynomials in millennia from 2000.

#include <cstdint>

namespace dunmoral {

// The four seasons in report order. The values are part of the contract:
// Spring = 0 is the March equinox, and so on round the year.
enum class SeasonKind : std::int32_t {
    Spring = 0,  // mean March equinox
    Summer = 1,  // mean June solstice
    Autumn = 2,  // mean September equinox
    Winter = 3,  // mean December solstice
};

inline constexpr SeasonKind kSeasonKinds[] = {
    SeasonKind::Spring, SeasonKind::Summer, SeasonKind::Autumn, SeasonKind::Winter};

// MillenniaFrom2000: Y = (year - 2000.0) * 0.001.
//
// Given:   year, astronomical numbering (0 is the year before 1); any int32.
// Returns: Y in millennia, binary64. The subtraction and the multiplication
//          by the double nearest 0.001 are rounded separately; this is not a
//          division by 1000, whose rounding would differ.
double MillenniaFrom2000(std::int32_t year);

// MeanSeasonJde: the JDE of the mean equinox or solstice of a year.
//
// Given:   kind, one of the four SeasonKind values;
//          year, astronomical numbering; any int32.
// Returns: the Julian Ephemeris Day (dynamical time, TT), binary64, finite
//          for every int32 year.
// Method:  Meeus, Astronomical Algorithms, 2nd ed., ch. 27, Table 27.B
//          (mean instants for +1000..+3000), applied to every year without a
//          range check; no periodic terms, no Delta T. Each operation is
//          rounded once, in the order written, so that the bits are the same
//          on every CPU; see the note in mean_season.cpp.
// Outside: a kind outside 0..3 gives the winter solstice.
double MeanSeasonJde(SeasonKind kind, std::int32_t year);

}  // namespace dunmoral
