// season_table: the results the season page's WebAssembly gives, computed
// natively, for its tests to compare with.
//
// Usage: season_table YEAR...
//        season_table --events YEAR...
// Prints one JSON array: for each year, model (mean, true) and event, the
// TT JDE (%.17g, which reads back to the same double), Delta T and the UTC
// clock reading, or "ok": false where the year is outside the models' years;
// and the civil date and time at each of a few zone offsets. With --events,
// every event of the catalogue in each year under the true model, in time
// order: its id, JDE, UTC clock reading and Earth-Sun distance.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include <cstring>
#include <vector>

#include "events/event_catalogue.h"
#include "local_clock.h"
#include "seasons/season_instant.h"
#include "timescale/time_scales.h"
#include "uncertainty/event_uncertainty.h"

namespace {

using namespace dunmoral;

// Offsets east of UTC, seconds: UTC, New York's local mean time, the widest
// zones either way, a 45-minute zone.
constexpr std::int32_t kOffsets[] = {0, -17762, -43200, 50400, 20700};
constexpr const char* kModels[] = {"mean", "true"};

void PrintCivil(const ClockReading& utc, std::int32_t offset) {
    const CivilTime civil = CivilTimeAtOffset(utc, offset);
    const std::int64_t localDayNumber = ReadingAtOffset(utc, offset).dayNumber;
    std::printf("{\"offset\":%" PRId32 ",\"year\":%" PRId32 ",\"month\":%" PRId32
                ",\"day\":%" PRId32 ",\"hour\":%" PRId32 ",\"minute\":%" PRId32
                ",\"second\":%" PRId32 ",\"weekday\":%" PRId32 ",\"julian\":%s}",
                offset, civil.date.year, civil.date.month, civil.date.day, civil.hour,
                civil.minute, civil.second, web::WeekdayOfDay(localDayNumber),
                civil.calendar == Calendar::Julian ? "true" : "false");
}

void PrintEntry(std::int32_t year, int event, int model) {
    SeasonInstant instant{};
    const SeasonStatus status =
        ComputeSeasonInstant(year, static_cast<SeasonKind>(event),
                             model == 1 ? SeasonModel::True : SeasonModel::Mean,
                             TimeScale::UTC, instant);
    std::printf("{\"year\":%" PRId32 ",\"event\":%d,\"model\":\"%s\"", year, event, kModels[model]);
    if (status != SeasonStatus::Ok) {
        std::printf(",\"ok\":false}");
        return;
    }
    std::printf(",\"ok\":true,\"jde\":%.17g,\"deltaT\":%.17g,\"dayNumber\":%" PRId64
                ",\"secondOfDay\":%" PRId32 ",\"civil\":[",
                instant.jdeTT, instant.deltaT, instant.clock.dayNumber,
                instant.clock.secondOfDay);
    const char* separator = "";
    for (const std::int32_t offset : kOffsets) {
        std::printf("%s", separator);
        PrintCivil(instant.clock, offset);
        separator = ",";
    }
    std::printf("]}");
}

void PrintEvents(std::int32_t year, const char*& separator) {
    std::vector<EventInstant> events;
    if (YearEvents(year, events::kAllGroups, SeasonModel::True, TimeScale::UTC, events) !=
        SeasonStatus::Ok) {
        return;
    }
    for (const EventInstant& event : events) {
        std::printf("%s{\"year\":%" PRId32 ",\"id\":\"%s\",\"jde\":%.17g,\"dayNumber\":%" PRId64
                    ",\"secondOfDay\":%" PRId32 ",\"distanceAu\":%.17g,\"uncertaintyS\":%.17g}",
                    separator, year, event.event->id, event.instant.jdeTT,
                    event.instant.clock.dayNumber, event.instant.clock.secondOfDay,
                    event.distanceAu,
                    uncertainty::EventUncertaintySeconds(*event.event, event.instant.jdeTT, TimeScale::UTC));
        separator = ",\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool allEvents = argc > 1 && std::strcmp(argv[1], "--events") == 0;
    std::printf("[");
    const char* separator = "\n";
    for (int i = allEvents ? 2 : 1; i < argc; ++i) {
        char* end = nullptr;
        const long long year = std::strtoll(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || year < INT32_MIN || year > INT32_MAX) {
            std::fprintf(stderr, "season_table: not a year: %s\n", argv[i]);
            return 2;
        }
        if (allEvents) {
            PrintEvents(static_cast<std::int32_t>(year), separator);
            continue;
        }
        for (int model = 0; model < 2; ++model) {
            for (int event = 0; event < 4; ++event) {
                std::printf("%s", separator);
                PrintEntry(static_cast<std::int32_t>(year), event, model);
                separator = ",\n";
            }
        }
    }
    std::printf("\n]\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}
