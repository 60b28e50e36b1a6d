#pragma once
// The years where the mean model's instants mean something.

#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"

namespace dunmoral::cli {

// Meeus fitted the mean polynomials to the true instants of +1000..+3000,
// but the same polynomials serve every int32 year, and far away they lose
// all sense: the first spring outside March comes in 15196, the first season
// in another calendar year in 20557, and past that the seasons leave their
// order. The years below are those where the mean instants stay within an
// hour of the true ones (the Sun's apparent longitude a multiple of 90
// degrees, in TT), measured against the Swiss Ephemeris, whose planetary
// files reach from 5400 BC to 5400 AD (tools/mean_model_range/). The worst
// difference in a year of each span is 0.32 hours in 1800..2199, 0.81 in
// -1500..-1401, 0.98 in -1600..-1501 and 2.2 in -2400..-2301; 0.45 in
// 4600..4999 and 0.72 in 5000..5399, where the reference ends. The bounds
// are round years inside those, with a margin.
constexpr std::int32_t kMeanModelFirstMeaningfulYear = -1500;
constexpr std::int32_t kMeanModelLastMeaningfulYear = 5000;

// What the command says, once, after the output, when any year asked lies
// outside those years. The output itself is the same either way.
inline std::string MeanModelRangeNote() {
    return "dunmoral: note: years outside " + std::to_string(kMeanModelFirstMeaningfulYear) + ".." +
           std::to_string(kMeanModelLastMeaningfulYear) +
           " were asked; there the mean instants\n"
           "may lie over an hour from the true seasons, and days or months off far away.\n";
}

// AnyYearOutsideMeaningfulYears: true if any range reaches outside
// kMeanModelFirstMeaningfulYear..kMeanModelLastMeaningfulYear.
inline bool AnyYearOutsideMeaningfulYears(const std::vector<YearRange>& ranges) {
    for (const YearRange& range : ranges) {
        if (range.first < kMeanModelFirstMeaningfulYear || range.last > kMeanModelLastMeaningfulYear) {
            return true;
        }
    }
    return false;
}

}  // namespace dunmoral::cli
