// The command's decimal writers against std::to_chars: every JDE the mean
// model gives over the years the digest covers, every event of the true
// model, and the edges of the fast path's range, byte for byte.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "astro/mean_season.h"
#include "decimal_text.h"
#include "events/event_catalogue.h"
#include "events/solar_longitude.h"
#include "seasons/true_season.h"
#include "timescale/time_scales.h"

namespace dunmoral::cli {
namespace {

std::string Expected(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Written(double value) {
    char text[32];
    return std::string(text, PutShortestDecimal(text, value));
}

std::string ExpectedFixed(double value, int places) {
    char text[48];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places).ptr);
}

std::string WrittenFixed(double value, int places) {
    char text[48];
    return std::string(text, PutFixed(text, value, places));
}

// Counts the mismatches and keeps the first, so that a fault shows once.
struct Mismatches {
    std::size_t count = 0;
    std::string first;
    void Check(double value) {
        const std::string want = Expected(value);
        const std::string got = Written(value);
        if (got == want) return;
        if (count++ == 0) first = got + " for " + want;
    }
};

// The mean model's years -808252..759189 in four blocks, each its own test
// (so that an emulated target runs them side by side).
class EveryMeanJde : public ::testing::TestWithParam<int> {};

TEST_P(EveryMeanJde, HasToCharsOwnShortestDecimal) {
    constexpr std::int32_t kFirst = -808252, kLast = 759189, kBlockYears = 391861;
    const std::int32_t first = kFirst + GetParam() * kBlockYears;
    const std::int32_t last = first + kBlockYears - 1 < kLast ? first + kBlockYears - 1 : kLast;
    Mismatches m;
    for (std::int32_t year = first; year <= last; ++year) {
        for (const SeasonKind kind : kSeasonKinds) m.Check(MeanSeasonJde(kind, year));
    }
    EXPECT_EQ(m.count, 0u) << m.first;
}

INSTANTIATE_TEST_SUITE_P(Blocks, EveryMeanJde, ::testing::Range(0, 4));

// The true model's years in eight blocks, each its own test: every season
// and term (their JDEs, shortest) and every season's Delta T (to the
// millisecond).
class EveryTrueEvent : public ::testing::TestWithParam<int> {};

TEST_P(EveryTrueEvent, HasToCharsOwnDecimals) {
    constexpr std::int32_t kBlockYears = 1169;
    const std::int32_t first = kTrueModelFirstYear + GetParam() * kBlockYears;
    const std::int32_t last = first + kBlockYears - 1 < kTrueModelLastYear ? first + kBlockYears - 1 : kTrueModelLastYear;
    Mismatches m;
    std::size_t fixedMismatches = 0;
    for (std::int32_t year = first; year <= last; ++year) {
        for (const SeasonKind kind : kSeasonKinds) {
            const double jde = TrueSeasonJde(kind, year);
            m.Check(jde);
            const double deltaT = DeltaTSeconds(jde);
            fixedMismatches += ExpectedFixed(deltaT, 3) != WrittenFixed(deltaT, 3);
        }
        for (std::size_t i = 0; i < events::EventCount(); ++i) {
            const events::EventRow& row = events::EventAt(i);
            if (row.quantity == events::EventQuantity::SolarLongitude) {
                m.Check(events::LongitudeJdeOfYear(row.longitudeDeg, year));
            }
        }
    }
    EXPECT_EQ(m.count, 0u) << m.first;
    EXPECT_EQ(fixedMismatches, 0u);
}

INSTANTIATE_TEST_SUITE_P(Blocks, EveryTrueEvent, ::testing::Range(0, 8));

// The edges: each end of the fast range and the doubles beside them, whole
// numbers (some shorter in scientific form), exact ties, halves of an ulp
// from a short decimal, signs, and what goes straight to std::to_chars.
TEST(DecimalText, ShortestDecimalAtTheEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {
        131072.0, 131072.5, 131071.99999999999, 4503599627370495.5, 4503599627370496.0,
        2000000.0, 1999999.9999999998, 2450000.0, 2451545.0, 2451545.5, 2451545.25,
        2451545.1, 2451545.123456789, 2451544.9999999995, 2451545.0000000005, 1e15 + 0.5,
        -2451545.5, -131072.25, -1e7 - 0.1, 0.0, -0.0, 1.5, 0.1, 5e-324, 1e300, inf, -inf,
    };
    Mismatches m;
    for (const double value : cases) {
        m.Check(value);
        m.Check(std::nextafter(value, inf));
        m.Check(std::nextafter(value, -inf));
    }
    // Every double in a few runs across the range: ulps of 2^-35 to 2^-1.
    for (double start : {131072.0, 2451545.0, 1e9 + 0.375, 3.1e15}) {
        double v = start;
        for (int i = 0; i < 200000; ++i) m.Check(v = std::nextafter(v, inf));
    }
    EXPECT_EQ(m.count, 0u) << m.first;
    EXPECT_EQ(Written(std::nan("")), Expected(std::nan("")));
}

// Delta T to the millisecond at a mean JDE of every 64th year of the
// digest's years, distances to the micro-au, and the edges:
// ties (k / 16 to three places), values that round to zero or carry into
// the whole part, signs, and what goes straight to std::to_chars.
TEST(DecimalText, FixedPlacesAreToCharsOwn) {
    std::size_t mismatches = 0;
    std::string first;
    const auto check = [&](double value, int places) {
        const std::string want = ExpectedFixed(value, places);
        const std::string got = WrittenFixed(value, places);
        if (got != want && mismatches++ == 0) first = got + " for " + want;
    };
    for (std::int32_t year = -808252; year <= 759189; year += 64) {
        check(DeltaTSeconds(MeanSeasonJde(SeasonKind::Spring, year)), 3);
    }
    for (double au = 0.98; au < 1.02; au += 1.2345e-7) check(au, 6);
    const double edges[] = {0.0625, 0.1875, 2.5, 3.5, -0.0625, 0.0, -0.0, 0.0004, -0.0004, 0.9995,
                            9.9995, 999999.9996, -2.7, 1e-5, 1e15 + 0.5, 4503599627370495.5,
                            1e20, 123.456, 0.001, 0.002};
    for (const double value : edges) {
        for (int places = 0; places <= 10; ++places) {
            check(value, places);
            check(std::nextafter(value, 1e308), places);
            check(std::nextafter(value, -1e308), places);
        }
    }
    check(std::numeric_limits<double>::infinity(), 3);
    check(-std::numeric_limits<double>::infinity(), 3);
    EXPECT_EQ(mismatches, 0u) << first;
}

TEST(DecimalText, IntegersTwoDigitsAtATime) {
    const std::int64_t cases[] = {0, 7, 10, 99, 100, 12345, -1, -10, -808252, 759189, 2147483647,
                                  std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t value : cases) {
        char text[24];
        const std::string got(text, PutDecimal(text, value));
        EXPECT_EQ(got, std::to_string(value));
    }
}

}  // namespace
}  // namespace dunmoral::cli
