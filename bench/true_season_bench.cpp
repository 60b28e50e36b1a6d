// What the true instants cost: the four true equinoxes and solstices of a
// year, through the kernel the CPU picks and through the baseline one,
// against the four mean ones and, when the Swiss Ephemeris is found, against
// its crossing search (swe_solcross on the DE431 files) for the same years
// in the same run; and the parts of one event's evaluation.

#include <benchmark/benchmark.h>

#include "astro/mean_season.h"
#include "ephemeris/apparent_sun.h"
#include "ephemeris/lane_series.h"
#include "ephemeris/nutation.h"
#include "events/apsides.h"
#include "events/solar_longitude.h"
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

// The same through the baseline kernel (SSE2 on x86-64) where the CPU would
// pick AVX2.
void BM_FourTrueInstantsBaselineKernel(benchmark::State& state) {
    ephemeris::UseBaselineLaneKernel(true);
    state.SetLabel(ephemeris::ActiveLaneKernel().name);
    BM_FourTrueInstants(state);
    ephemeris::UseBaselineLaneKernel(false);
}
BENCHMARK(BM_FourTrueInstantsBaselineKernel);

// The 24 terms of a year and its perihelion and aphelion, through the
// kernel the CPU picks (argument 0) and the baseline one (1).
void BM_TwentyFourTerms(benchmark::State& state) {
    ephemeris::UseBaselineLaneKernel(state.range(0) != 0);
    state.SetLabel(ephemeris::ActiveLaneKernel().name);
    std::int32_t year = kYears.first;
    for (auto _ : state) {
        for (int term = 0; term < 24; ++term) {
            benchmark::DoNotOptimize(events::LongitudeJdeOfYear(15.0 * term, year));
        }
        year = kYears.Next(year);
    }
    ephemeris::UseBaselineLaneKernel(false);
}
BENCHMARK(BM_TwentyFourTerms)->Arg(0)->Arg(1);

void BM_PerihelionAndAphelion(benchmark::State& state) {
    ephemeris::UseBaselineLaneKernel(state.range(0) != 0);
    state.SetLabel(ephemeris::ActiveLaneKernel().name);
    std::int32_t year = kYears.first;
    events::Apsis apsides[2];
    for (auto _ : state) {
        benchmark::DoNotOptimize(events::ApsidesOfYear(false, year, apsides, 2));
        benchmark::DoNotOptimize(events::ApsidesOfYear(true, year, apsides, 2));
        benchmark::ClobberMemory();
        year = kYears.Next(year);
    }
    ephemeris::UseBaselineLaneKernel(false);
}
BENCHMARK(BM_PerihelionAndAphelion)->Arg(0)->Arg(1);

// The parts of one event, at instants a little over a year apart.
template <typename Part>
void MeasurePart(benchmark::State& state, Part part) {
    state.SetLabel(ephemeris::ActiveLaneKernel().name);
    double jde = 2086302.5;  // 1000
    for (auto _ : state) {
        benchmark::DoNotOptimize(part(jde));
        jde = jde < 2816787.5 ? jde + 366.25 : 2086302.5;  // to 3000
    }
}
void BM_PartFullLongitude(benchmark::State& state) {
    MeasurePart(state, [](double jde) { return ephemeris::ApparentSolarLongitude(jde).longitude; });
}
void BM_PartEarthFromSun(benchmark::State& state) {
    MeasurePart(state, [](double jde) { return ephemeris::EarthFromSun((jde - 2451545.0) / 365250.0).longitude; });
}
void BM_PartNutation(benchmark::State& state) {
    MeasurePart(state, [](double jde) { return ephemeris::NutationInLongitude(jde).longitude; });
}
void BM_PartPrecession(benchmark::State& state) {
    MeasurePart(state, [](double jde) { return ephemeris::MeanEclipticOfDate(jde).pole.x; });
}
void BM_PartQuickLongitude(benchmark::State& state) {
    const ephemeris::EclipticOfDate ecliptic = ephemeris::MeanEclipticOfDate(2451545.0);
    MeasurePart(state, [&](double jde) {
        return ephemeris::QuickApparentSolarLongitude(jde, ecliptic).longitude;
    });
}
BENCHMARK(BM_PartFullLongitude);
BENCHMARK(BM_PartEarthFromSun);
BENCHMARK(BM_PartNutation);
BENCHMARK(BM_PartPrecession);
BENCHMARK(BM_PartQuickLongitude);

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
