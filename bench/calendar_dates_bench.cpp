// What the calendar dates cost: each calendar's dates of a year, beside the
// one instant under them (the March equinox) and Tehran's sunset.

#include <benchmark/benchmark.h>

#include <vector>

#include "calendars/calendar_dates.h"
#include "horizon/sun_horizon.h"
#include "seasons/true_season.h"
#include "year_cycle.h"

namespace {

using namespace dunmoral;

constexpr bench::YearCycle kYears{1900, 201};

void BM_CalendarDates(benchmark::State& state) {
    const auto calendars = static_cast<std::uint32_t>(state.range(0));
    std::int32_t year = kYears.first;
    std::vector<calendars::CalendarDateRecord> records;
    for (auto _ : state) {
        records.clear();
        benchmark::DoNotOptimize(calendars::CalendarDates(year, calendars, records));
        benchmark::DoNotOptimize(records.data());
        year = kYears.Next(year);
    }
}
// persian, bahai, japan, china, all
BENCHMARK(BM_CalendarDates)->ArgName("calendars")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15);

void BM_MarchEquinox(benchmark::State& state) {
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TrueSeasonJde(SeasonKind::Spring, year));
        year = kYears.Next(year);
    }
}
BENCHMARK(BM_MarchEquinox);

void BM_TehranSunset(benchmark::State& state) {
    std::int64_t day = 2415100;  // 1900-03-21
    for (auto _ : state) {
        benchmark::DoNotOptimize(horizon::SunsetJde(day, calendars::kIranOffsetSeconds, calendars::kTehran));
        day = day > 2488500 ? 2415100 : day + 365;
    }
}
BENCHMARK(BM_TehranSunset);

}  // namespace

BENCHMARK_MAIN();
