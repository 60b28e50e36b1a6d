#pragma once
// The forms the command writes a year's events in.

#include <cstdint>

#include "command_line.h"
#include "event_records.h"
#include "output_buffer.h"
#include "season_settings.h"

namespace dunmoral::cli {

// What comes before the first year and after the last: the CSV header line,
// the JSON array's brackets, the calendar's frame.
void BeginSeasons(OutputBuffer& out, const SeasonSettings& settings);
void EndSeasons(OutputBuffer& out, const SeasonSettings& settings);

// WriteSeasonYear: one year's events (MakeYearRecords) in the chosen form,
// for a year CheckYears takes.
// Text: in the mean model in TT, the report exactly as SeasonYear composes
//       it (with the hemisphere's headings), with this platform's line ends.
//       Otherwise a block per event headed by its name (EventLabel), its
//       Date and Time lines, the Time with seconds and the scale or zone
//       (to the minute, and "mean model", for the mean model), a Season
//       line for the four seasons and a Distance line for the apsides. An
//       empty line comes between blocks.
// CSV:  RFC 4180, one record per event, CR LF line ends.
// JSON: one object per event, elements of one array.
// ICS:  one VEVENT per event (ics_format.h).
void WriteSeasonYear(OutputBuffer& out, const SeasonSettings& settings, std::int32_t year,
                     bool first);

// The same in the settings of SeasonYear's report (DefaultSettings).
void BeginSeasons(OutputBuffer& out, OutputFormat format);
void EndSeasons(OutputBuffer& out, OutputFormat format);
void WriteSeasonYear(OutputBuffer& out, OutputFormat format, std::int32_t year, bool first);

// The pieces "next" builds on: one event as a text block (heading, Date,
// Time and any Season or Distance lines, ending in a line end), a CSV record
// without its line end, and a JSON object without its closing brace.
void WriteTextBlock(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record);
void WriteCsvFields(OutputBuffer& out, const SeasonSettings& settings, const SeasonRecord& record);
void WriteJsonMembers(OutputBuffer& out, const SeasonSettings& settings,
                      const SeasonRecord& record, std::string_view opening);

// CSV's header without its line end.
std::string_view CsvHeader();

}  // namespace dunmoral::cli
