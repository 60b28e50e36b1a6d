// The command's three formats for a million consecutive years, written to a
// null sink, against SeasonYear alone for the same years; and every event of
// the catalogue for a century.

#include <benchmark/benchmark.h>

#include <memory>

#include "dunmoral.h"
#include "output_buffer.h"
#include "season_formats.h"

namespace {

using namespace dunmoral::cli;

constexpr std::int32_t kFirstYear = 0;
constexpr std::int32_t kYears = 1000000;

void BM_SeasonYearMillion(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int32_t year = kFirstYear; year < kFirstYear + kYears; ++year) {
            benchmark::DoNotOptimize(SeasonYear(year));
        }
    }
    state.SetItemsProcessed(state.iterations() * kYears);
}

void BM_FormatMillion(benchmark::State& state, OutputFormat format) {
    auto out = std::make_unique<OutputBuffer>(OutputBuffer{nullptr, 0, false, {}});
    for (auto _ : state) {
        BeginSeasons(*out, format);
        for (std::int32_t year = kFirstYear; year < kFirstYear + kYears; ++year) {
            WriteSeasonYear(*out, format, year, year == kFirstYear);
        }
        EndSeasons(*out, format);
        Flush(*out);
    }
    state.SetItemsProcessed(state.iterations() * kYears);
}

// Every event of the catalogue, true model in UTC, for a century of years:
// the solvers and the writers of the catalogue's fields together.
void BM_AllEventsCentury(benchmark::State& state, OutputFormat format) {
    auto out = std::make_unique<OutputBuffer>(OutputBuffer{nullptr, 0, false, {}});
    SeasonSettings settings = DefaultSettings(format);
    settings.model = dunmoral::SeasonModel::True;
    settings.zone.scale = dunmoral::TimeScale::UTC;
    settings.zoneText = "UTC";
    settings.groups = dunmoral::events::kAllGroups;
    for (auto _ : state) {
        BeginSeasons(*out, settings);
        for (std::int32_t year = 1950; year < 2050; ++year) WriteSeasonYear(*out, settings, year, year == 1950);
        EndSeasons(*out, settings);
        Flush(*out);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void Configure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SeasonYearMillion)->Apply(Configure);
BENCHMARK_CAPTURE(BM_FormatMillion, text, OutputFormat::Text)->Apply(Configure);
BENCHMARK_CAPTURE(BM_FormatMillion, csv, OutputFormat::Csv)->Apply(Configure);
BENCHMARK_CAPTURE(BM_FormatMillion, json, OutputFormat::Json)->Apply(Configure);
BENCHMARK_CAPTURE(BM_AllEventsCentury, text, OutputFormat::Text)->Apply(Configure);
BENCHMARK_CAPTURE(BM_AllEventsCentury, csv, OutputFormat::Csv)->Apply(Configure);

}  // namespace

BENCHMARK_MAIN();
