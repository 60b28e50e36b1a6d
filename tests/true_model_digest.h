#pragma once
// The digest of the true model: FNV-1a over the bits of the JDE of every
// event of every year it answers for. The native tests and the WebAssembly
// build in node (tests/wasm/) reduce the model to it and compare it with the
// one constant below, which every target must reach.

#include <cstdint>

#include "events/apsides.h"
#include "events/event_catalogue.h"
#include "events/solar_longitude.h"
#include "fnv1a64.h"
#include "seasons/true_season.h"

namespace dunmoral {

// The years in eight blocks of 1169 (the last shorter), one digest each, so
// that an emulated target runs them side by side.
inline constexpr int kTrueModelDigestBlocks = 8;
inline constexpr std::int32_t kTrueModelDigestBlockYears = 1169;
inline constexpr std::uint64_t kTrueModelDigests[kTrueModelDigestBlocks] = {
    0xb6b7f9405849ca69u, 0x51ca867632a836f3u, 0x511ec818c57bacedu, 0x69f994b1050d600bu,
    0xd33da817f095b871u, 0x702804987964eb38u, 0x5f4f487dfe9bfb04u, 0x4b0624165729930eu,
};

// TrueModelDigest: year by year over one block of kTrueModelFirstYear..
// kTrueModelLastYear, the four seasons (TrueSeasonJde, in SeasonKind order),
// then every row of the event catalogue in its order: a longitude's instant
// of the year, or each perihelion or aphelion of the year with its distance.
inline std::uint64_t TrueModelDigest(int block) {
    const std::int32_t first = kTrueModelFirstYear + block * kTrueModelDigestBlockYears;
    const std::int32_t last = first + kTrueModelDigestBlockYears - 1 < kTrueModelLastYear
                                  ? first + kTrueModelDigestBlockYears - 1
                                  : kTrueModelLastYear;
    Fnv1a64 digest;
    for (std::int32_t year = first; year <= last; ++year) {        for (const SeasonKind kind : kSeasonKinds) digest.Add(TrueSeasonJde(kind, year));
        for (std::size_t i = 0; i < events::EventCount(); ++i) {
            const events::EventRow& row = events::EventAt(i);
            if (row.quantity == events::EventQuantity::SolarLongitude) {
                digest.Add(events::LongitudeJdeOfYear(row.longitudeDeg, year));
                continue;
            }
            events::Apsis apsides[2];
            const std::size_t n = events::ApsidesOfYear(row.quantity == events::EventQuantity::Aphelion,
                                                        year, apsides, 2);
            for (std::size_t k = 0; k < n; ++k) {
                digest.Add(apsides[k].jde);
                digest.Add(apsides[k].distanceAu);
            }
        }
    }
    return digest.state;
}

}  // namespace dunmoral
