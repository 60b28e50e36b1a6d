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

void BM_SeasonYear(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonYear(year));
        if (++year == kFirstYear + kYears) year = kFirstYear;
    }
}
BENCHMARK(BM_SeasonYear);

void BM_FourCalendarInstants(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) {
            benchmark::DoNotOptimize(JdeToCalendarInstant(MeanSeasonJde(kind, year)));
        }
        if (++year == kFirstYear + kYears) year = kFirstYear;
    }
}
BENCHMARK(BM_FourCalendarInstants);

void BM_FourCalendarInstantsAndTextCopy(benchmark::State& state) {
    char16_t source[kSeasonReportMaxLength + 1] = {};
    char16_t target[kSeasonReportMaxLength + 1];
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        for (const SeasonKind kind : kSeasonKinds) {
            benchmark::DoNotOptimize(JdeToCalendarInstant(MeanSeasonJde(kind, year)));
        }
        benchmark::DoNotOptimize(source);
        std::memcpy(target, source, sizeof target);
        benchmark::DoNotOptimize(target);
        if (++year == kFirstYear + kYears) year = kFirstYear;
    }
}
BENCHMARK(BM_FourCalendarInstantsAndTextCopy);

void BM_ComposeSeasonReport(benchmark::State& state) {
    std::int32_t year = kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposeSeasonReport(year));
        if (++year == kFirstYear + kYears) year = kFirstYear;
    }
}
BENCHMARK(BM_ComposeSeasonReport);

}  // namespace

BENCHMARK_MAIN();
