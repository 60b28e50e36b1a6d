#pragma once
// "dunmoral next": the first events after an instant.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "event_records.h"
#include "output_buffer.h"
#include "season_settings.h"
#include "timescale/time_scales.h"

namespace dunmoral::cli {

// ParseDateTime: an ISO 8601 date and time with its offset from UTC,
// "YYYY-MM-DDTHH:MM[:SS[.fraction]]" then "Z" or "±HH:MM", in the proleptic
// Gregorian calendar as ISO 8601 has it; the fraction is dropped. Second 60
// is the leap second where UTC has one then (secondOfDay 86400), and
// elsewhere the next minute's second 0.
// Returns: false with a message if the text is not one; else the UTC
//          reading (day number, second of the day).
bool ParseDateTime(std::string_view text, ClockReading& utc, std::string& error);

// NowUtc: the system clock as a UTC reading, to the second.
ClockReading NowUtc();

// One answer of "next": the event and the whole seconds to it.
struct NextSeason {
    SeasonRecord record;        // in the chosen zone
    std::int64_t secondsUntil;  // >= 1
};

// FindNextSeasons: the first count events of the settings (MakeYearRecords)
// whose UTC readings, to the second, are later than after, in time order. The seconds until each are
// counted from after as POSIX time counts them, without leap seconds (as
// `date +%s` differences do).
// Given:   count 1..kMaxNextCount.
// Returns: false with a message if after, or any of the starts, lies
//          outside the years the settings can compute.
bool FindNextSeasons(const SeasonSettings& settings, const ClockReading& after, std::int32_t count,
                     std::vector<NextSeason>& next, std::string& error);

// TimeLeftInWords: "in 12 days 3 hours", "in 5 hours", "in 1 minute 30
// seconds": the two largest units, truncated, a zero second one left out.
std::string TimeLeftInWords(std::int64_t seconds);

// WriteNextSeasons: text, each season's block and a line "Begins in ...",
// an empty line between; CSV, the header and the records, each with
// seconds_until at the end; JSON, an object of the record's members and
// seconds_until: one alone, or in an array if inArray (--count given).
void WriteNextSeasons(OutputBuffer& out, const SeasonSettings& settings,
                      const std::vector<NextSeason>& next, bool inArray);

}  // namespace dunmoral::cli
