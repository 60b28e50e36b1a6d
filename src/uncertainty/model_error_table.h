#pragma once
// The true model's largest error against DE431 in each century of its years,
// as tools/measure_model_error.cpp measures it (model_error_table.cpp).

#include <cstdint>

namespace dunmoral::uncertainty {

// The centuries run from kModelErrorFirstYear in steps of 100 years; the
// last one ends at the true model's last year.
inline constexpr std::int32_t kModelErrorFirstYear = -4000;
inline constexpr std::int32_t kModelErrorCenturies = 94;  // -4000..-3901 .. 5300..5350

// Seconds of TT, the largest |model - DE431| of any year of the century,
// rounded up to the hundredth: of the 24 solar terms' instants (the seasons
// among them), and of the perihelia and aphelia.
extern const double kModelErrorSeconds[kModelErrorCenturies];
extern const double kApsisErrorSeconds[kModelErrorCenturies];

}  // namespace dunmoral::uncertainty
