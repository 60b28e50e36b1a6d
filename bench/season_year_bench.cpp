// What a SeasonYear call costs beside the arithmetic it cannot avoid: the four
// calendar instants of a year, and copying a report-sized UTF-16 text.

#include <benchmark/benchmark.h>

#include <cstring>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"
#include "dunmoral.h"
#include "report/season_report.h"
#include "year_cycle.h"

namespace {

using namespace dunmoral;

// The years 1900..2899, round and round.
constexpr bench::YearCycle kYears{1900, 1000};

void ComputeFourCalendarInstants(std::int32_t year) {
    for (const SeasonKind kind : kSeasonKinds) {
        benchmark::DoNotOptimize(JdeToCalendarInstant(MeanSeasonJde(kind, year)));
    }
}

void BM_SeasonYear(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonYear(year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_SeasonYear);

void BM_FourCalendarInstants(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        ComputeFourCalendarInstants(year);
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_FourCalendarInstants);

void BM_FourCalendarInstantsAndTextCopy(benchmark::State& state) {
    char16_t source[kSeasonReportMaxLength + 1] = {};
    char16_t target[kSeasonReportMaxLength + 1];
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        ComputeFourCalendarInstants(year);
        benchmark::DoNotOptimize(source);
        std::memcpy(target, source, sizeof target);
        benchmark::DoNotOptimize(target);
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_FourCalendarInstantsAndTextCopy);

void BM_ComposeSeasonReport(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposeSeasonReport(year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_ComposeSeasonReport);

}  // namespace

BENCHMARK_MAIN();
