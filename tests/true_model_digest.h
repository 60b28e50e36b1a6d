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
    0xe171e92dd4db138fu, 0x2f2273e9b14e56beu, 0xc3a4632d48b41fccu, 0xdad54bdffc11764du,
    0xd24adb26714dd83cu, 0x984f244edf981467u, 0x7320b9132be5aba8u, 0xa7d19ae6997ad0a5u,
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
