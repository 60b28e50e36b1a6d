// One number that every CPU must reach: a digest of every report, and of the
// bits of every season's JDE, for all the years the published calendar steps
// cover in 32 bits; another for every event of the true model. It proves only sameness: that the text is right is shown
// by the other tests, on one target, and the digest carries it to the rest.

#include <gtest/gtest.h>

#include <cstdint>

#include "astro/mean_season.h"
#include "fnv1a64.h"
#include "report/season_report.h"
#if !defined(DUNMORAL_DIGEST_REPORTS_ONLY)
#include "ephemeris/lane_series.h"
#include "true_model_digest.h"
#endif

namespace dunmoral {
namespace {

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

// The true model, block by block (not in a build of Dunmoral.dll alone,
// DUNMORAL_DIGEST_REPORTS_ONLY, which has no true model), through the kernel this CPU picks and,
// where that is the AVX2 one, through the baseline kernel too: both must
// give the same bits.
#if !defined(DUNMORAL_DIGEST_REPORTS_ONLY)
class TrueModelDigest : public ::testing::TestWithParam<int> {};

TEST_P(TrueModelDigest, IsEveryTargetsThroughEveryKernel) {
    const int block = GetParam();
    const std::uint64_t chosen = dunmoral::TrueModelDigest(block);
    EXPECT_EQ(chosen, kTrueModelDigests[block]) << std::hex << chosen;
    if (ephemeris::Avx2LaneKernel() == nullptr) return;
    ephemeris::UseBaselineLaneKernel(true);
    const std::uint64_t baseline = dunmoral::TrueModelDigest(block);
    ephemeris::UseBaselineLaneKernel(false);
    EXPECT_EQ(baseline, kTrueModelDigests[block]) << std::hex << baseline;
}

INSTANTIATE_TEST_SUITE_P(Blocks, TrueModelDigest, ::testing::Range(0, kTrueModelDigestBlocks));
#endif

}  // namespace
}  // namespace dunmoral
