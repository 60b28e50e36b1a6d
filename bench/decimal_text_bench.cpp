// The command's decimal writers against std::to_chars, on the JDEs of the
// four mean seasons of the years 0..9999 (what a record's jde field holds).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include "astro/mean_season.h"
#include "decimal_text.h"
#include "report/season_report.h"

namespace {

using namespace dunmoral;

const std::vector<double>& Jdes() {
    static const std::vector<double> jdes = [] {
        std::vector<double> v;
        for (std::int32_t year = 0; year < 10000; ++year) {
            for (const SeasonKind kind : kSeasonKinds) v.push_back(MeanSeasonJde(kind, year));
        }
        return v;
    }();
    return jdes;
}

template <typename Write>
void MeasureJdes(benchmark::State& state, Write write) {
    const std::vector<double>& jdes = Jdes();
    char text[48];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(write(text, jdes[i]));
        benchmark::ClobberMemory();
        i = i + 1 == jdes.size() ? 0 : i + 1;
    }
}

void BM_JdeToChars(benchmark::State& state) {
    MeasureJdes(state, [](char* at, double v) { return std::to_chars(at, at + 32, v).ptr; });
}
void BM_JdeShortestDecimal(benchmark::State& state) {
    MeasureJdes(state, [](char* at, double v) { return cli::PutShortestDecimal(at, v); });
}
// Delta T to the millisecond, as the records write it, from the same JDEs.
void BM_DeltaTToChars(benchmark::State& state) {
    MeasureJdes(state, [](char* at, double v) {
        return std::to_chars(at, at + 48, (v - 2451545.0) * 1e-4, std::chars_format::fixed, 3).ptr;
    });
}
void BM_DeltaTFixed(benchmark::State& state) {
    MeasureJdes(state, [](char* at, double v) { return cli::PutFixed(at, (v - 2451545.0) * 1e-4, 3); });
}
BENCHMARK(BM_DeltaTToChars);
BENCHMARK(BM_DeltaTFixed);
BENCHMARK(BM_JdeToChars);
BENCHMARK(BM_JdeShortestDecimal);

void BM_YearToChars(benchmark::State& state) {
    char text[24];
    std::int64_t year = -808252;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, year).ptr);
        benchmark::ClobberMemory();
        year = year < 759189 ? year + 7919 : -808252;
    }
}
void BM_YearDecimal(benchmark::State& state) {
    char text[24];
    std::int64_t year = -808252;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cli::PutDecimal(text, year));
        benchmark::ClobberMemory();
        year = year < 759189 ? year + 7919 : -808252;
    }
}
void BM_YearAppendZeroPadded(benchmark::State& state) {
    char text[24];
    std::int32_t year = -808252;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AppendZeroPadded(text, year, 1));
        benchmark::ClobberMemory();
        year = year < 759189 ? year + 7919 : -808252;
    }
}
// The small fields of a record: months, days, hours, minutes.
void BM_FieldAppendZeroPadded(benchmark::State& state) {
    char text[24];
    std::int32_t field = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AppendZeroPadded(text, field, 1));
        benchmark::ClobberMemory();
        field = field < 59 ? field + 7 : 0;
    }
}
void BM_FieldDecimal(benchmark::State& state) {
    char text[24];
    std::int64_t field = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cli::PutDecimal(text, field));
        benchmark::ClobberMemory();
        field = field < 59 ? field + 7 : 0;
    }
}
BENCHMARK(BM_YearToChars);
BENCHMARK(BM_YearAppendZeroPadded);
BENCHMARK(BM_YearDecimal);
BENCHMARK(BM_FieldAppendZeroPadded);
BENCHMARK(BM_FieldDecimal);

}  // namespace

BENCHMARK_MAIN();
