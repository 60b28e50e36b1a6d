// What the time scales add to a season start: ComputeSeasonInstant for the
// four events of a year in TT, UT1 and UTC (mean model, so that only the
// scales differ), and Delta T alone.

#include <benchmark/benchmark.h>

#include "seasons/season_instant.h"
#include "year_cycle.h"

namespace {

using namespace dunmoral;

// The years 1600..2399, round and round.
constexpr bench::YearCycle kYears{1600, 800};

void BM_FourSeasonStarts(benchmark::State& state) {
    const auto scale = static_cast<TimeScale>(state.range(0));
    std::int32_t year = kYears.first;
    SeasonInstant out{};
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) {
            benchmark::DoNotOptimize(
                ComputeSeasonInstant(year, kind, SeasonModel::Mean, scale, out));
            benchmark::DoNotOptimize(out);
        }
        year = kYears.Next(year);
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
