// The offset of a zone at an instant: the zone reader's ZoneRulesOffsetAt,
// from a file's table (1990) and from its closing rule (2040), against
// glibc's localtime_r reading the same file; and reading the file itself.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "zone/zone_file.h"

namespace {

using namespace dunmoral;

const std::string kBerlin = "/usr/share/zoneinfo/Europe/Berlin";
constexpr std::int64_t k1990 = 631152000, k2040 = 2208988800;
constexpr std::int64_t kHalfDaySeconds = 43200, kYearSeconds = 365 * 86400;

// The instants of one year from its start, half a day apart, round and round.
std::int64_t NextInstant(std::int64_t t, std::int64_t yearStart) {
    t += kHalfDaySeconds + 1;
    return t >= yearStart + kYearSeconds ? yearStart : t;
}

void BM_ReaderOffset(benchmark::State& state) {
    ZoneRules rules;
    std::string cause;
    if (ReadZoneFile(kBerlin, rules, cause) != ZoneFileRead::Ok) {
        state.SkipWithError(("cannot read " + kBerlin).c_str());
        return;
    }
    const std::int64_t yearStart = state.range(0) == 0 ? k1990 : k2040;
    std::int64_t t = yearStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZoneRulesOffsetAt(rules, t));
        t = NextInstant(t, yearStart);
    }
}
BENCHMARK(BM_ReaderOffset)->ArgName("1990_2040")->DenseRange(0, 1);

void BM_GlibcOffset(benchmark::State& state) {
    setenv("TZ", (":" + kBerlin).c_str(), 1);
    tzset();
    const std::int64_t yearStart = state.range(0) == 0 ? k1990 : k2040;
    std::int64_t t = yearStart;
    for (auto _ : state) {
        const std::time_t time = static_cast<std::time_t>(t);
        std::tm local{};
        benchmark::DoNotOptimize(localtime_r(&time, &local));
        benchmark::DoNotOptimize(local.tm_gmtoff);
        t = NextInstant(t, yearStart);
    }
    unsetenv("TZ");
    tzset();
}
BENCHMARK(BM_GlibcOffset)->ArgName("1990_2040")->DenseRange(0, 1);

void BM_ReadZoneFile(benchmark::State& state) {
    ZoneRules rules;
    std::string cause;
    for (auto _ : state) benchmark::DoNotOptimize(ReadZoneFile(kBerlin, rules, cause));
}
BENCHMARK(BM_ReadZoneFile);

}  // namespace

BENCHMARK_MAIN();
