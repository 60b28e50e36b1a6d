#include "ephemeris/de431_drift.h"

namespace dunmoral::ephemeris {

double De431DriftSeconds(int kindIndex, std::int32_t year) {
    const int kind = kindIndex < 0 || kindIndex > 3 ? 3 : kindIndex;
    const double* nodes = kDriftSeconds + kind * kDriftNodes;
    // 64-bit, so that no int32 year overflows.
    const std::int64_t offset = static_cast<std::int64_t>(year) - kDriftFirstYear;
    const std::int64_t last = static_cast<std::int64_t>(kDriftNodes - 1) * kDriftStepYears;
    if (offset <= 0) return nodes[0];
    if (offset >= last) return nodes[kDriftNodes - 1];
    const auto node = static_cast<int>(offset / kDriftStepYears);
    const double fraction = static_cast<double>(offset % kDriftStepYears) / kDriftStepYears;
    return nodes[node] + (nodes[node + 1] - nodes[node]) * fraction;
}

}  // namespace dunmoral::ephemeris
