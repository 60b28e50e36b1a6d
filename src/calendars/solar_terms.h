#pragma once
// The solar terms of a year as the china calendar dates them.

#include <cstdint>
#include <vector>

namespace dunmoral::calendars {

struct SolarTerm {
    const char* id;          // the event catalogue's id
    const char* name;        // English, as the Hong Kong Observatory writes it
    const char* nativeName;  // Simplified Chinese
    double jde;              // the instant, JDE (TT), of the true model
};

// SolarTermsOfYear: the 24 terms of a year in time order, by the year rule
// of the events (Xiaohan in January to the December solstice).
// Given:   year within the true model's years (others give none).
// Returns: each term's catalogue names and its instant (LongitudeJdeOfYear).
std::vector<SolarTerm> SolarTermsOfYear(std::int32_t year);

}  // namespace dunmoral::calendars
