// What the time scales add to a season start: ComputeSeasonInstant for the
// four events of a year in TT, UT1 and UTC (mean model, so that only the
// scales differ), and Delta T alone.

#include <benchmark/benchmark.h>

#include "seasons/season_instant.h"

namespace {

using namespace dunmoral;

constexpr std::int32_t kFirstYear = 1600;
constexpr std::int32_t kYears = 800;

std::int32_t NextYear(std::int32_t year) {
    return year + 1 == kFirstYear + kYears ? kFirstYear : year + 1;
}

void BM_FourSeasonStarts(benchmark::State& state) {
    const auto scale = static_cast<TimeScale>(state.range(0));
    std::int32_t year = kFirstYear;
    SeasonInstant out{};
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) {
            benchmark::DoNotOptimize(
                ComputeSeasonInstant(year, kind, SeasonModel::Mean, scale, out));
            benchmark::DoNotOptimize(out);
        }
        year = NextYear(year);
    }
}
BENCHMARK(BM_FourSeasonStarts)->ArgName("TT_UT1_UTC")->DenseRange(0, 2);

void BM_DeltaT(benchmark::State& state) {
    double jde = 2305447.5;  // 1600
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeltaTSeconds(jde));
        jde = jde > 2597641.5 ? 2305447.5 : jde + 365.2422;  // to 2400
    }
}
BENCHMARK(BM_DeltaT);

}  // namespace

BENCHMARK_MAIN();
