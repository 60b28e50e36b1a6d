// How far the mean season instants lie from the true ones, year by year: the
// measurement behind the command's range of meaningful years
// (cli/meaningful_years.h). The true instant is where the Sun's apparent
// geocentric longitude reaches 0, 90, 180 or 270 degrees, in TT, from the
// Swiss Ephemeris's planetary files (5400 BC to 5400 AD); the Swiss Ephemeris
// is used here to measure only and is linked into nothing shipped.
//
// Given FIRST LAST SPAN, prints for each SPAN years from FIRST the difference
// (mean minus true, hours) of largest magnitude over the span's seasons.
//
// From the top of the tree (libswe-dev and swe-standard-data installed):
//   g++ -std=c++17 -O1 -Isrc tools/mean_model_range/measure.cpp src/astro/mean_season.cpp -lswe -lm -o measure
//   ./measure -2400 -1000 100 && ./measure -1000 5400 400

#include <cmath>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <swephexp.h>
}

#include "astro/mean_season.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: measure FIRST LAST SPAN\n");
        return 2;
    }
    const int first = std::atoi(argv[1]), last = std::atoi(argv[2]), span = std::atoi(argv[3]);
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double kLongitudes[4] = {0, 90, 180, 270};
    char error[AS_MAXCH];
    for (int start = first; start < last; start += span) {
        double worst = 0;
        for (int year = start; year < start + span; ++year) {
            for (int kind = 0; kind < 4; ++kind) {
                const double mean = dunmoral::MeanSeasonJde(static_cast<dunmoral::SeasonKind>(kind), year);
                // The next crossing after a start well before the mean instant.
                const double jde = swe_solcross(kLongitudes[kind], mean - 100, SEFLG_SWIEPH, error);
                if (jde < mean - 100) {
                    std::fprintf(stderr, "measure: %d: %s\n", year, error);
                    return 1;
                }
                const double hours = (mean - jde) * 24;
                if (std::fabs(hours) > std::fabs(worst)) worst = hours;
            }
        }
        std::printf("%6d..%6d %8.2f h\n", start, start + span - 1, worst);
    }
    return 0;
}
