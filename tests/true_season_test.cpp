// The true model of the seasons: against DE431 instants from a small
// fixture, Meeus's worked example read rightly, the ends of its years, and
// the shortcut it takes for light time and aberration.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>

#include "ephemeris/angles.h"
#include "ephemeris/apparent_sun.h"
#include "ephemeris/vsop87_earth.h"
#include "seasons/true_season.h"

namespace dunmoral {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// tests/fixtures/de431_seasons.txt, compiled in (see tests/CMakeLists.txt),
// so that every target reads it alike.
constexpr char kDe431Seasons[] =
#include "de431_seasons.inc"
    ;

// The largest error allowed for an event of a year, seconds.
double AllowedSeconds(std::int32_t year) {
    if (year >= 1900 && year <= 2100) return 1.0;
    if (year >= 1600 && year <= 2400) return 5.0;
    if (year >= 1000 && year <= 3000) return 10.0;
    return 60.0;
}

TEST(TrueSeasonJde, KeepsWithinTheLimitsOfDe431InstantsFromTheFixture) {
    std::istringstream lines(kDe431Seasons);
    std::string line;
    int events = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::int32_t year = 0;
        std::int32_t kind = 0;
        double de431Jde = 0.0;
        ASSERT_TRUE(fields >> year >> kind >> de431Jde) << line;
        const double seconds = (TrueSeasonJde(static_cast<SeasonKind>(kind), year) - de431Jde) * kSecondsPerDay;
        EXPECT_LE(std::fabs(seconds), AllowedSeconds(year)) << "year " << year << " kind " << kind;
        ++events;
    }
    EXPECT_GT(events, 100);
}

TEST(TrueSeasonJde, LandsOnDe431NotOnMeeusApproximationForTheJuneSolsticeOf1962) {
    // Meeus, Astronomical Algorithms, example 27.a: his approximate method
    // gives JDE 2437837.39245 (21:25:07.7 TD), and he notes that the exact
    // instant is at 21h24m TD. DE431 puts it at 2437837.39212 (21:24:39.2).
    const double jde = TrueSeasonJde(SeasonKind::Summer, 1962);
    EXPECT_NEAR(jde, 2437837.39212, 1.0 / kSecondsPerDay);
    EXPECT_GT(std::fabs(jde - 2437837.39245) * kSecondsPerDay, 25.0);
}

TEST(TrueSeasonJde, AnswersForItsYearsOnly) {
    EXPECT_TRUE(InTrueModelRange(kTrueModelFirstYear));
    EXPECT_TRUE(InTrueModelRange(kTrueModelLastYear));
    EXPECT_FALSE(InTrueModelRange(kTrueModelFirstYear - 1));
    EXPECT_FALSE(InTrueModelRange(kTrueModelLastYear + 1));
    EXPECT_LE(kTrueModelFirstYear, -3000);
    EXPECT_GE(kTrueModelLastYear, 5000);
    constexpr std::int32_t kOutside[] = {kTrueModelFirstYear - 1, kTrueModelLastYear + 1,
                                         std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t year : kOutside) {
        for (const SeasonKind kind : kSeasonKinds) {
            EXPECT_EQ(TrueSeasonJde(kind, year), MeanSeasonJde(kind, year)) << year;
        }
    }
}

TEST(TrueSeasonJde, RefinesTheMeanInstantOfTheSameYearAtBothEnds) {
    // The true event of a year is the one nearest its mean instant: hours
    // away (ten at -4000), never a neighbouring season or year; and the
    // solver lands on the theory's own crossing.
    for (const std::int32_t year : {kTrueModelFirstYear, kTrueModelLastYear}) {
        for (const SeasonKind kind : kSeasonKinds) {
            const double hours = (TrueSeasonJde(kind, year) - MeanSeasonJde(kind, year)) * 24.0;
            EXPECT_LT(std::fabs(hours), 12.0) << year;
            const double theory = TheoryTrueSeasonJde(kind, year);
            const double longitude = ephemeris::ApparentSolarLongitude(theory).longitude;
            const double target = 1.5707963267948966 * static_cast<double>(static_cast<int>(kind));
            EXPECT_NEAR(std::remainder(longitude - target, 6.283185307179586), 0.0, 0.001 * kArcsecond);
        }
    }
}

// Light time and annual aberration, one by one: the Sun's geometric
// direction from the Earth, -E(t), moved by the aberration of the Earth's
// heliocentric velocity v, u + v/c - u (u.v/c) to first order (the light
// time of the Sun's own barycentric motion and the barycentric part of the
// aberration cancel). The model takes -E(t - tau) for both: the same to
// first order in v/c.
TEST(ApparentSolarLongitude, EqualsLightTimeAndAberrationAppliedOneByOne) {
    using namespace ephemeris;
    const auto position = [](double jde) {
        const double tau = (jde - kJ2000) / kDaysPerMillennium;
        const HeliocentricEarth e = EarthFromSun(tau);
        const double r = EarthSunDistance(tau);
        return Vec3{r * std::cos(e.latitude) * std::cos(e.longitude),
                    r * std::cos(e.latitude) * std::sin(e.longitude), r * std::sin(e.latitude)};
    };
    constexpr double kAuPerDayOfLight = 1.0 / kAuLightDays;
    for (const double jde : {2451545.0, 2437837.39212, 1000000.5, 3500000.5}) {
        SCOPED_TRACE(jde);
        const Vec3 e = position(jde);
        const double h = 0.01;  // days: the velocity by central differences
        const Vec3 later = position(jde + h);
        const Vec3 earlier = position(jde - h);
        const Vec3 v = {(later.x - earlier.x) / (2 * h), (later.y - earlier.y) / (2 * h),
                        (later.z - earlier.z) / (2 * h)};
        const double r = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
        const Vec3 u = {-e.x / r, -e.y / r, -e.z / r};
        const Vec3 beta = {v.x / kAuPerDayOfLight, v.y / kAuPerDayOfLight, v.z / kAuPerDayOfLight};
        const double ub = u.x * beta.x + u.y * beta.y + u.z * beta.z;
        const Vec3 apparent = {u.x + beta.x - u.x * ub, u.y + beta.y - u.y * ub, u.z + beta.z - u.z * ub};
        const SolarFrame frame = SolarFrameAt(jde);
        const Vec3 still = {0.0, 0.0, 0.0};
        const double geometric = EclipticLongitudeOfDate(u, still, frame).longitude;
        const double oneByOne = EclipticLongitudeOfDate(apparent, still, frame).longitude;
        const double model = ApparentSolarLongitude(jde).longitude;
        // The aberration is about 20.5", the two routes within 0.005".
        EXPECT_NEAR(std::remainder(oneByOne - geometric, 6.283185307179586) / kArcsecond, -20.5, 0.5);
        EXPECT_NEAR(std::remainder(model - oneByOne, 6.283185307179586) / kArcsecond, 0.0, 0.005);
    }
}

}  // namespace
}  // namespace dunmoral
