// The Sun's yearly events against JPL's DE431 through the Swiss Ephemeris:
// every term of every year of the true model and, every fifth year, the
// longitudes half-way between the terms (swe_solcross, apparent longitude of
// date), within the seasons' limits; the perihelia and aphelia of 1600..2400
// (the extrema of DE431's geometric Earth-Sun distance, tools/de431_apsis.h)
// within theirs. What is reached is printed for the record.

#include <gtest/gtest.h>

extern "C" {
#include "de431_apsis.h"
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "events/apsides.h"
#include "events/solar_longitude.h"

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
};

double De431CrossingJde(double longitudeDeg, double nearJde) {
    char error[AS_MAXCH] = {};
    const double jde = swe_solcross(longitudeDeg, nearJde - 1.0, SEFLG_SWIEPH, error);
    if (!(std::fabs(jde - nearJde) < 1.0)) {
        ADD_FAILURE() << "no DE431 crossing near JDE " << nearJde << ": " << error;
        return std::nan("");
    }
    return jde;
}

TEST(SolarEventsAgainstDe431, EveryLongitudeWithinTheSeasonsLimits) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    ASSERT_FALSE(std::isnan(de431_distance_au(2451545.0))) << "not from the DE431 files";
    double worst[std::size(kBands)] = {};
    double worstBetween[std::size(kBands)] = {};
    for (std::int32_t year = kTrueModelFirstYear; year <= kTrueModelLastYear; ++year) {
        const bool between = year % 5 == 0;
        for (int step = 0; step < (between ? 48 : 24); ++step) {
            const double longitudeDeg = 7.5 * (step < 24 ? 2 * step : 2 * (step - 24) + 1);
            const double jde = events::LongitudeJdeOfYear(longitudeDeg, year);
            const double seconds = std::fabs(jde - De431CrossingJde(longitudeDeg, jde)) * 86400.0;
            for (std::size_t i = 0; i < std::size(kBands); ++i) {
                if (year < kBands[i].firstYear || year > kBands[i].lastYear) continue;
                EXPECT_LE(seconds, kBands[i].allowedSeconds) << year << " at " << longitudeDeg;
                double& record = step < 24 ? worst[i] : worstBetween[i];
                record = std::fmax(record, seconds);
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        std::printf("%5d..%-5d terms %.2f s, between them %.2f s (limit %.0f)\n", kBands[i].firstYear,
                    kBands[i].lastYear, worst[i], worstBetween[i], kBands[i].allowedSeconds);
    }
}

TEST(SolarEventsAgainstDe431, ApsidesOf1600To2400WithinTheirLimits) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    for (const bool aphelion : {false, true}) {
        std::vector<double> minutes;
        double worstDistanceAu = 0.0, worstExcessAu = 0.0;
        for (std::int32_t year = 1600; year <= 2400; ++year) {
            events::Apsis apsis[2];
            ASSERT_EQ(events::ApsidesOfYear(aphelion, year, apsis, 2), 1u) << year;
            double distanceAu = 0.0;
            const double jde = de431_apsis(apsis[0].jde, 3.0, aphelion ? 1 : 0, &distanceAu);
            minutes.push_back(std::fabs(apsis[0].jde - jde) * 1440.0);
            const double distanceError = std::fabs(apsis[0].distanceAu - distanceAu);
            EXPECT_LE(distanceError, 1e-6) << year;
            worstDistanceAu = std::fmax(worstDistanceAu, distanceError);
            if (aphelion) {
                EXPECT_LE(minutes.back(), 2.0) << year;
            } else {
                // DE431's own distance at the instant, above its least.
                const double excessAu = de431_distance_au(apsis[0].jde) - distanceAu;
                EXPECT_LE(excessAu, 1e-8) << year;
                worstExcessAu = std::fmax(worstExcessAu, excessAu);
            }
        }
        std::sort(minutes.begin(), minutes.end());
        const double p99 = minutes[minutes.size() * 99 / 100];
        if (!aphelion) {
            EXPECT_LE(p99, 5.0);
        }
        std::printf("%s 1600..2400: median %.2f min, 99%% within %.2f min, largest %.2f min; "
                    "distance within %.1e au%s",
                    aphelion ? "aphelia" : "perihelia", minutes[minutes.size() / 2], p99,
                    minutes.back(), worstDistanceAu, aphelion ? "\n" : "");
        if (!aphelion) std::printf("; DE431's distance there within %.1e au of its least\n", worstExcessAu);
    }
}

}  // namespace
}  // namespace dunmoral
