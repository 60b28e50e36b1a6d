// Every year of each band against JPL's DE431 through the Swiss Ephemeris
// (swe_solcross on its DE431 files, apparent longitude of date): the limits
// the true model keeps, and what it reaches, printed for the record.

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <cstdio>

#include "seasons/true_season.h"

namespace dunmoral {
namespace {

struct Band {
    std::int32_t firstYear, lastYear;
    double allowedSeconds;
};

constexpr Band kBands[] = {
    {1900, 2100, 1.0},
    {1600, 2400, 5.0},
    {1000, 3000, 10.0},
    {-3000, 5000, 60.0},
    {kTrueModelFirstYear, kTrueModelLastYear, 60.0},
};

// The DE431 crossing nearest an instant, or NaN with the library's message.
double De431Jde(SeasonKind kind, double nearJde) {
    char error[AS_MAXCH] = {};
    const double longitude = 90.0 * static_cast<double>(static_cast<std::int32_t>(kind));
    const double jde = swe_solcross(longitude, nearJde - 1.0, SEFLG_SWIEPH, error);
    if (!(std::fabs(jde - nearJde) < 1.0)) {
        ADD_FAILURE() << "no DE431 crossing near JDE " << nearJde << ": " << error;
        return std::nan("");
    }
    return jde;
}

TEST(TrueSeasonAgainstDe431, KeepsEveryYearOfEachBandWithinItsLimit) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    double xx[6];
    char error[AS_MAXCH] = {};
    // The Sun must come from the DE431 files, not the library's fallback.
    for (const double jde : {260500.0, 2451545.0, 3675000.0}) {  // -4000, 2000, 5350
        const std::int32_t used = swe_calc(jde, SE_SUN, SEFLG_SWIEPH, xx, error);
        ASSERT_TRUE(used >= 0 && (used & SEFLG_SWIEPH) != 0) << error;
    }
    double worst[std::size(kBands)] = {};
    for (std::int32_t year = kTrueModelFirstYear; year <= kTrueModelLastYear; ++year) {
        for (const SeasonKind kind : kSeasonKinds) {
            const double jde = TrueSeasonJde(kind, year);
            const double seconds = std::fabs(jde - De431Jde(kind, jde)) * 86400.0;
            for (std::size_t i = 0; i < std::size(kBands); ++i) {
                if (year < kBands[i].firstYear || year > kBands[i].lastYear) continue;
                worst[i] = std::fmax(worst[i], seconds);
            }
        }
    }
    swe_close();
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        const Band& b = kBands[i];
        std::printf("%6d..%-5d largest error %6.2f s (limit %g s)\n", b.firstYear, b.lastYear, worst[i],
                    b.allowedSeconds);
        EXPECT_LE(worst[i], b.allowedSeconds) << b.firstYear << ".." << b.lastYear;
    }
}

}  // namespace
}  // namespace dunmoral
