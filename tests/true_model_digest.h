#pragma once
// The digest of the true model: FNV-1a over the bits of the JDE of every
// event of every year it answers for. The native tests and the WebAssembly
// build in node (tests/wasm/) reduce the model to it and compare it with the
// one constant below, which every target must reach.

#include <cstdint>

#include "fnv1a64.h"
#include "seasons/true_season.h"

namespace dunmoral {

inline constexpr std::uint64_t kTrueModelDigest = 0x5a357c365828dbd3u;

// TrueModelDigest: the four seasons of each year of kTrueModelFirstYear..
// kTrueModelLastYear, year by year, in SeasonKind order.
inline std::uint64_t TrueModelDigest() {
    Fnv1a64 jdes;
    for (std::int32_t year = kTrueModelFirstYear; year <= kTrueModelLastYear; ++year) {
        for (const SeasonKind kind : kSeasonKinds) jdes.Add(TrueSeasonJde(kind, year));
    }
    return jdes.state;
}

}  // namespace dunmoral
