// What the Sun's yearly events cost: the 24 solar terms of a year against
// the four true seasons, the perihelion and aphelion of a year, and the whole
// year as the command asks for it (every group, read on the UTC clock);
// when the Swiss Ephemeris is found, its crossing search for the same 24
// terms in the same run.

#include <benchmark/benchmark.h>

#include <vector>

#include "events/apsides.h"
#include "events/solar_longitude.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"
#include "year_cycle.h"

#ifdef DUNMORAL_SWE_EPHE_PATH
#include <swephexp.h>
#endif

namespace {

using namespace dunmoral;

// The years 1000..2999, round and round.
constexpr bench::YearCycle kYears{1000, 2000};

void BM_TwentyFourTerms(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (int term = 0; term < 24; ++term) {
            benchmark::DoNotOptimize(events::LongitudeJdeOfYear(15.0 * term, year));
        }
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_TwentyFourTerms);

void BM_FourTrueSeasons(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) benchmark::DoNotOptimize(TrueSeasonJde(kind, year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_FourTrueSeasons);

void BM_PerihelionAndAphelion(benchmark::State& state) {
    std::int32_t year = kYears.first;
    events::Apsis apsides[2];
    for (auto _ : state) {
        benchmark::DoNotOptimize(events::ApsidesOfYear(false, year, apsides, 2));
        benchmark::DoNotOptimize(events::ApsidesOfYear(true, year, apsides, 2));
        benchmark::ClobberMemory();
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_PerihelionAndAphelion);

void BM_YearEventsEveryGroupInUtc(benchmark::State& state) {
    std::int32_t year = kYears.first;
    std::vector<EventInstant> records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            YearEvents(year, events::kAllGroups, SeasonModel::True, TimeScale::UTC, records));
        benchmark::ClobberMemory();
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_YearEventsEveryGroupInUtc);

#ifdef DUNMORAL_SWE_EPHE_PATH
// The same 24 crossings searched by the Swiss Ephemeris, each from a day
// before the instant found here (found outside the timing).
void BM_TwentyFourSweSolcross(benchmark::State& state) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    std::vector<double> starts;
    for (std::int32_t year = kYears.first; year < kYears.first + kYears.count; ++year) {
        for (int term = 0; term < 24; ++term) starts.push_back(events::LongitudeJdeOfYear(15.0 * term, year) - 1.0);
    }
    char error[AS_MAXCH];
    std::size_t next = 0;
    for (auto _ : state) {
        for (int term = 0; term < 24; ++term) {
            benchmark::DoNotOptimize(swe_solcross(15.0 * term, starts[next + term], SEFLG_SWIEPH, error));
        }
        next = next + 24 == starts.size() ? 0 : next + 24;
    }
    swe_close();
}
BENCHMARK(BM_TwentyFourSweSolcross);
#endif

}  // namespace

BENCHMARK_MAIN();
