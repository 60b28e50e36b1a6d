// One call of libdunmoral-seasons's C API, as the Python and JavaScript
// packages make it: the four seasons of a year in a named zone, the next
// season start after an instant, and the 28 calendar dates of a year.
// bench/binding_calls.sh times the same calls
// from Python and JavaScript and gives their ratio to these.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "dunmoral_seasons.h"

namespace {

// 2026-01-01T00:00:00Z.
constexpr std::int64_t kAfterPosixSeconds = 1767225600;

void BM_CSeasonsOfAYear(benchmark::State& state) {
    dunmoral_zone* zone = nullptr;
    if (dunmoral_zone_open("Europe/Berlin", &zone) != DUNMORAL_OK) {
        state.SkipWithError("no zone Europe/Berlin");
        return;
    }
    dunmoral_event_record records[32];
    size_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dunmoral_year_events(2026, DUNMORAL_GROUP_SEASONS, DUNMORAL_MODEL_TRUE,
                                                      zone, records, 32, &count));
        benchmark::DoNotOptimize(records);
    }
    dunmoral_zone_close(zone);
}
BENCHMARK(BM_CSeasonsOfAYear);

void BM_CNextSeason(benchmark::State& state) {
    dunmoral_zone* zone = nullptr;
    if (dunmoral_zone_open("Europe/Berlin", &zone) != DUNMORAL_OK) {
        state.SkipWithError("no zone Europe/Berlin");
        return;
    }
    dunmoral_event_record record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dunmoral_next_event_after_posix(kAfterPosixSeconds, DUNMORAL_GROUP_SEASONS, zone, &record));
        benchmark::DoNotOptimize(record);
    }
    dunmoral_zone_close(zone);
}
BENCHMARK(BM_CNextSeason);

void BM_CCalendarDates(benchmark::State& state) {
    dunmoral_calendar_date dates[DUNMORAL_MAX_CALENDAR_DATES];
    int32_t count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dunmoral_calendar_dates(2026, DUNMORAL_DATES_ALL, dates, DUNMORAL_MAX_CALENDAR_DATES, &count));
        benchmark::DoNotOptimize(dates);
    }
}
BENCHMARK(BM_CCalendarDates);

}  // namespace

BENCHMARK_MAIN();
