// What a SeasonYear call costs beside the arithmetic it cannot avoid: the four
// calendar instants of a year, and copying a report-sized UTF-16 text.

#include <benchmark/benchmark.h>

#include <cstring>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"
#include "dunmoral.h"
#include "report/season_report.h"

namespace {

using namespace dunmoral;

constexpr std::int32_t kFirstYear = 1900;
constexpr std::int32_t kYears = 1000;

// The years 1900..2899, round and round.
std::int32_t NextYear(std::int32_t year) {
    return year + 1 == kFirstYear + kYears ? kFirstYear : year + 1;
}

void ComputeFourCalendarInstants(std::int32_t year) {
    for (const SeasonKind kind : kSeasonKinds) {
        benchmark::DoNotOptimize(JdeToCalendarInstant(MeanSeasonJde(kind, year)));
    }
}

void BM_SeasonYear(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonYear(year));
        year = NextYear(year);
    }
}
BENCHMARK(BM_SeasonYear);

void BM_FourCalendarInstants(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        ComputeFourCalendarInstants(year);
        year = NextYear(year);
    }
}
BENCHMARK(BM_FourCalendarInstants);

void BM_FourCalendarInstantsAndTextCopy(benchmark::State& state) {
    char16_t source[kSeasonReportMaxLength + 1] = {};
    char16_t target[kSeasonReportMaxLength + 1];
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        ComputeFourCalendarInstants(year);
        benchmark::DoNotOptimize(source);
        std::memcpy(target, source, sizeof target);
        benchmark::DoNotOptimize(target);
        year = NextYear(year);
    }
}
BENCHMARK(BM_FourCalendarInstantsAndTextCopy);

void BM_ComposeSeasonReport(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposeSeasonReport(year));
        year = NextYear(year);
    }
}
BENCHMARK(BM_ComposeSeasonReport);

}  // namespace

BENCHMARK_MAIN();
