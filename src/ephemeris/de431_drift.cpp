#include "ephemeris/de431_drift.h"

#include <cmath>

namespace dunmoral::ephemeris {

namespace {

// One column's broken line at a year.
double ColumnSeconds(int column, std::int32_t year) {
    const double* nodes = kDriftSeconds + column * kDriftNodes;
    // 64-bit, so that no int32 year overflows.
    const std::int64_t offset = static_cast<std::int64_t>(year) - kDriftFirstYear;
    const std::int64_t last = static_cast<std::int64_t>(kDriftNodes - 1) * kDriftStepYears;
    if (offset <= 0) return nodes[0];
    if (offset >= last) return nodes[kDriftNodes - 1];
    const auto node = static_cast<int>(offset / kDriftStepYears);
    const double fraction = static_cast<double>(offset % kDriftStepYears) / kDriftStepYears;
    return nodes[node] + (nodes[node + 1] - nodes[node]) * fraction;
}

}  // namespace

double De431DriftSeconds(int kindIndex, std::int32_t year) {
    const int kind = kindIndex < 0 || kindIndex > 3 ? 3 : kindIndex;
    return ColumnSeconds(kind * (kDriftColumns / 4), year);
}

double De431LongitudeDriftSeconds(double longitudeDeg, std::int32_t year) {
    if (std::isnan(longitudeDeg)) return longitudeDeg;
    double turn = std::fmod(longitudeDeg, 360.0);
    if (turn < 0.0) turn += 360.0;
    const double position = turn * kDriftColumns / 360.0;  // exact at every column
    int column = static_cast<int>(position);
    if (column >= kDriftColumns) column = kDriftColumns - 1;
    const double fraction = position - column;
    const double here = ColumnSeconds(column, year);
    if (fraction == 0.0) return here;
    const double next = ColumnSeconds((column + 1) % kDriftColumns, year);
    return here + (next - here) * fraction;
}

}  // namespace dunmoral::ephemeris
