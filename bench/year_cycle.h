#pragma once
// The years a benchmark goes through, round and round, so that each
// iteration works on another year and no answer is left in a cache.

#include <cstdint>

namespace dunmoral::bench {

// YearCycle: the years first .. first + count - 1.
//
// Given:   first and count with first + count within int32, count >= 1.
// Returns: Next(year), the year after year, or first after the last one.
struct YearCycle {
    std::int32_t first;
    std::int32_t count;

    constexpr std::int32_t Next(std::int32_t year) const {
        return year + 1 == first + count ? first : year + 1;
    }
};

}  // namespace dunmoral::bench
