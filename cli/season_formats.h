#pragma once
// The three forms the command writes a year's seasons in.

#include <cstdint>

#include "command_line.h"
#include "output_buffer.h"

namespace dunmoral::cli {

// What comes before the first year and after the last: the CSV header line,
// the JSON array's brackets.
void BeginSeasons(OutputBuffer& out, OutputFormat format);
void EndSeasons(OutputBuffer& out, OutputFormat format);

// WriteSeasonYear: one year in the chosen form.
// Text: the report exactly as SeasonYear composes it, with this platform's
//       line ends, and an empty line before every year but the first.
// CSV:  RFC 4180, one record per season, CR LF line ends.
// JSON: one object per season, elements of one array.
void WriteSeasonYear(OutputBuffer& out, OutputFormat format, std::int32_t year, bool first);

}  // namespace dunmoral::cli
