#include "astro/mean_season.h"

#include <gtest/gtest.h>

namespace dunmoral {
namespace {

TEST(MillenniaFrom2000, MultipliesByTheDoubleNearestOneThousandth) {
    EXPECT_EQ(MillenniaFrom2000(2000), 0.0);
    EXPECT_EQ(MillenniaFrom2000(1000), -1.0);
    // 9 * 0.001 and 9 / 1000 are different doubles; the product is meant.
    EXPECT_EQ(MillenniaFrom2000(2009), 0.009000000000000001);
    EXPECT_NE(MillenniaFrom2000(2009), 0.009);
}

struct JdeCase {
    std::int32_t year;
    double spring, summer, autumn, winter;  // shortest round-trip decimals
};

// Compared exactly: each value is the one binary64 result of the steps.
constexpr JdeCase kJdeCases[] = {
    {2000, 2451623.80984, 2451716.56767, 2451810.21715, 2451900.05952},
    {2022, 2459659.142093854, 2459751.8834443274, 2459845.541482753, 2459935.3997805733},
    {1000, 2086381.49103, 2086474.9357099999, 2086568.08114, 2086657.2653500002},
};

TEST(MeanSeasonJde, GivesTheSameBitsAsTheWrittenSteps) {
    for (const JdeCase& c : kJdeCases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(MeanSeasonJde(SeasonKind::Spring, c.year), c.spring);
        EXPECT_EQ(MeanSeasonJde(SeasonKind::Summer, c.year), c.summer);
        EXPECT_EQ(MeanSeasonJde(SeasonKind::Autumn, c.year), c.autumn);
        EXPECT_EQ(MeanSeasonJde(SeasonKind::Winter, c.year), c.winter);
    }
}

TEST(MeanSeasonJde, MatchesMeeusWorkedExampleForTheJuneSolsticeOf1962) {
    // Astronomical Algorithms, example 27.a: JDE0 = 2437837.38589.
    EXPECT_NEAR(MeanSeasonJde(SeasonKind::Summer, 1962), 2437837.38589, 0.5e-5);
}

TEST(MeanSeasonJde, AppliesTheSamePolynomialFarFromItsRange) {
    EXPECT_NEAR(MeanSeasonJde(SeasonKind::Spring, 0), 1721139.29, 0.01);
    EXPECT_NEAR(MeanSeasonJde(SeasonKind::Spring, -4712), 119.41, 0.01);
}

}  // namespace
}  // namespace dunmoral
