#pragma once
// "dunmoral dates": the calendar dates that hang on an instant of the Sun's
// year (src/calendars/), in text, CSV, JSON or iCalendar.

#include <cstdint>
#include <string>
#include <vector>

#include "output_buffer.h"

namespace dunmoral::cli {

// IsDatesCommand: the arguments ask for the dates form: the word "dates"
// before any "--", anywhere but as the value of an option such as --format.
bool IsDatesCommand(const std::vector<std::string>& arguments);

// WriteDates: the dates form, from its arguments (those IsDatesCommand takes).
//
// Given:   arguments as the command got them; currentYear, the year shown
//          when none is given.
// Accepts: YEAR and FIRST..LAST as the season report takes them (the true
//          model's years; for ics also iCalendar's, 1..9999), --calendar
//          LIST (persian, bahai, japan, china, all; the default all),
//          --format text|csv|json|ics, and "--". Any other option is a
//          usage error, as are an unknown or empty calendar list and years
//          outside the range.
// Returns: false with a message for the user on a usage error, before
//          anything is written; else true, the output in out (out.failed
//          says whether it could be written).
bool WriteDates(const std::vector<std::string>& arguments, OutputBuffer& out, std::int32_t currentYear,
                std::string& error);

}  // namespace dunmoral::cli
