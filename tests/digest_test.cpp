// One number that every CPU must reach: a digest of every report, and of the
// bits of every season's JDE, for all the years the published calendar steps
// cover in 32 bits. It proves only sameness: that the text is right is shown
// by the other tests, on one target, and the digest carries it to the rest.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "astro/mean_season.h"
#include "report/season_report.h"

namespace dunmoral {
namespace {

// FNV-1a, 64 bits.
struct Fnv1a64 {
    std::uint64_t state = 14695981039346656037u;
    void Add(const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            state ^= static_cast<unsigned char>(bytes[i]);
            state *= 1099511628211u;
        }
    }
    void Add(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        char bytes[8];  // little-endian whatever the CPU
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
        Add(bytes, sizeof bytes);
    }
};

TEST(SameBitsEverywhere, ReportsAndJdesOfEveryYearGiveOneDigest) {
    Fnv1a64 reports;
    Fnv1a64 jdes;
    for (std::int32_t year = -808252; year <= 759189; ++year) {
        const SeasonReport report = ComposeSeasonReport(year);
        reports.Add(report.text, report.length);
        for (const SeasonKind kind : kSeasonKinds) jdes.Add(MeanSeasonJde(kind, year));
    }
    EXPECT_EQ(reports.state, 0xcab9a44439c19b53u);
    EXPECT_EQ(jdes.state, 0x1c28171610798d75u);
}

}  // namespace
}  // namespace dunmoral
