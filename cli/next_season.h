#pragma once
// "dunmoral next": the first season start after an instant.

#include <cstdint>
#include <string>
#include <string_view>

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

// The answer of "next": the season start and the whole seconds to it.
struct NextSeason {
    SeasonRecord record;        // in the chosen zone
    std::int64_t secondsUntil;  // >= 1
};

// FindNextSeason: the first season start whose UTC reading, to the second,
// is later than after. The seconds until it are counted as POSIX time
// counts them, without leap seconds (as `date +%s` differences do).
// Returns: false with a message if it lies outside the years the settings
//          can compute.
bool FindNextSeason(const SeasonSettings& settings, const ClockReading& after, NextSeason& next,
                    std::string& error);

// TimeLeftInWords: "in 12 days 3 hours", "in 5 hours", "in 1 minute 30
// seconds": the two largest units, truncated, a zero second one left out.
std::string TimeLeftInWords(std::int64_t seconds);

// WriteNextSeason: text, the season's block and a line "Begins in ...";
// CSV, the header and the record, each with seconds_until at the end;
// JSON, one object, the record's members and seconds_until.
void WriteNextSeason(OutputBuffer& out, const SeasonSettings& settings, const NextSeason& next);

}  // namespace dunmoral::cli
