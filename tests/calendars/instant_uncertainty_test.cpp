// The uncertainty of an instant: Delta T's standard error against the
// figures its sources publish, its joins, and the forecast law against the
// errors the Delta T curve itself shows when carried on at its rate.

#include <gtest/gtest.h>

#include <cmath>

#include "seasons/true_season.h"
#include "timescale/time_scales.h"
#include "uncertainty/instant_uncertainty.h"
#include "uncertainty/model_error_table.h"

namespace dunmoral::uncertainty {
namespace {

double JdeOfYear(double year) { return 2451545.0 + (year - 2000.0) * 365.25; }

// Espenak and Meeus (2006, NASA/TP-2006-214141), Tables 1 and 2 of their
// "Uncertainty in Delta T": Morrison and Stephenson (2004) before 1300,
// Stephenson and Houlden (1986) for 1700..1900, rounded as printed.
TEST(DeltaTUncertainty, IsThePublishedStandardError) {
    struct Case {
        double year, seconds;
    };
    constexpr Case kPublished[] = {{-1000, 636}, {-500, 431}, {0, 265}, {500, 139}, {1000, 54},
                                   {1200, 31},   {1700, 5},   {1800, 1}, {1900, 0.1}};
    for (const Case& c : kPublished) {
        EXPECT_NEAR(DeltaTUncertaintySeconds(JdeOfYear(c.year)), c.seconds, 0.02 * c.seconds) << c.year;
    }
}

TEST(DeltaTUncertainty, JoinsItsSourcesWithoutSteps) {
    for (const double year : {1320.0, 1600.0, 1700.0, 1800.0, 1900.0, 1955.5, 2023.7}) {
        const double before = DeltaTUncertaintySeconds(JdeOfYear(year) - 1e-3);
        const double after = DeltaTUncertaintySeconds(JdeOfYear(year) + 1e-3);
        EXPECT_NEAR(before, after, 1e-3 * before + 1e-6) << year;
    }
    EXPECT_TRUE(std::isnan(DeltaTUncertaintySeconds(std::nan(""))));
}

// The forecast's decade term is the RMS error that carrying the curve on at
// its rate of the last five years would have made, over start years
// 1700..2023: this measures it on the curve the project uses.
TEST(DeltaTUncertainty, ForecastGrowsAsTheCurvesOwnExtrapolationErrors) {
    auto curve = [](double year) { return DeltaTSeconds(JdeOfYear(year)); };
    for (const double lead : {3.0, 10.0, 30.0, 60.0, 100.0}) {
        double sum = 0.0;
        int count = 0;
        for (double start = 1700.0; start + lead <= 2023.0; start += 1.0) {
            const double rate = (curve(start) - curve(start - 5.0)) / 5.0;
            const double error = curve(start + lead) - (curve(start) + rate * lead);
            sum += error * error;
            ++count;
        }
        const double rms = std::sqrt(sum / count);
        const double law = DeltaTUncertaintySeconds(JdeOfYear(2023.7 + lead));
        EXPECT_NEAR(law, rms, 0.15 * rms) << lead << " years ahead";
    }
}

TEST(InstantUncertainty, IsTheModelErrorInTTAndAddsDeltaTOnTheEarthsClocks) {
    for (const double year : {-3950.0, 1000.5, 2024.2, 2600.0, 5340.0}) {
        const double jde = JdeOfYear(year);
        const double model = ModelErrorSeconds(static_cast<std::int32_t>(std::floor(year)));
        EXPECT_EQ(InstantUncertaintySeconds(jde, TimeScale::TT), model) << year;
        EXPECT_EQ(InstantUncertaintySeconds(jde, TimeScale::TT, InstantKind::Apsis),
                  ApsisErrorSeconds(static_cast<std::int32_t>(std::floor(year))))
            << year;
        for (const TimeScale scale : {TimeScale::UT1, TimeScale::UTC}) {
            EXPECT_DOUBLE_EQ(InstantUncertaintySeconds(jde, scale), model + 2.0 * DeltaTUncertaintySeconds(jde))
                << year;
        }
    }
    // Beyond the model's years, the nearest century's figure; no UB for any double.
    EXPECT_EQ(ModelErrorSeconds(-2147483647 - 1), kModelErrorSeconds[0]);
    EXPECT_EQ(ModelErrorSeconds(2147483647), kModelErrorSeconds[kModelErrorCenturies - 1]);
    EXPECT_EQ(InstantUncertaintySeconds(1e300, TimeScale::TT), kModelErrorSeconds[kModelErrorCenturies - 1]);
    EXPECT_TRUE(std::isnan(InstantUncertaintySeconds(std::nan(""), TimeScale::UTC)));
}

TEST(ModelError, KeepsWithinTheLimitsTheTrueModelIsHeldTo) {
    // true_season_against_de431_test: 60 s over the model's years, 1 s over
    // 1900..2100; the terms' instants share the seasons' chain.
    for (int i = 0; i < kModelErrorCenturies; ++i) {
        EXPECT_GT(kModelErrorSeconds[i], 0.0) << i;
        EXPECT_LE(kModelErrorSeconds[i], 60.0) << i;
    }
    EXPECT_LE(ModelErrorSeconds(1900), 1.0);
    EXPECT_LE(ModelErrorSeconds(2099), 1.0);
}

}  // namespace
}  // namespace dunmoral::uncertainty
