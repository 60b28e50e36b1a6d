// What the true instants cost: the four true equinoxes and solstices of a
// year, against the four mean ones and, when the Swiss Ephemeris is found,
// against its crossing search (swe_solcross on the DE431 files) for the same
// years in the same run.

#include <benchmark/benchmark.h>

#include "astro/mean_season.h"
#include "seasons/true_season.h"
#include "year_cycle.h"

#ifdef DUNMORAL_SWE_EPHE_PATH
#include <swephexp.h>
#endif

namespace {

using namespace dunmoral;

// The years 1000..2999, round and round.
constexpr bench::YearCycle kYears{1000, 2000};

void BM_FourTrueInstants(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) benchmark::DoNotOptimize(TrueSeasonJde(kind, year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_FourTrueInstants);

void BM_FourMeanInstants(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) benchmark::DoNotOptimize(MeanSeasonJde(kind, year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_FourMeanInstants);

#ifdef DUNMORAL_SWE_EPHE_PATH
// The same four crossings searched by the Swiss Ephemeris, from two days
// before each mean instant.
void BM_FourSweSolcross(benchmark::State& state) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    char error[AS_MAXCH];
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) {
            const double longitude = 90.0 * static_cast<double>(static_cast<std::int32_t>(kind));
            benchmark::DoNotOptimize(
                swe_solcross(longitude, MeanSeasonJde(kind, year) - 2.0, SEFLG_SWIEPH, error));
        }
        year = kYears.Next(year);
    }
    swe_close();
}
BENCHMARK(BM_FourSweSolcross);
#endif

}  // namespace

BENCHMARK_MAIN();
