#pragma once
// What the user asked of the dunmoral command, read from its arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dunmoral::cli {

enum class OutputFormat { Text, Csv, Json, Ics };

enum class Hemisphere { North, South };

// An inclusive range of astronomical years; a single year has first == last.
struct YearRange {
    std::int32_t first;
    std::int32_t last;
};

struct Command {
    enum class Action { Report, Help, Version, ListZones, Next } action = Action::Report;
    OutputFormat format = OutputFormat::Text;
    std::vector<YearRange> years;  // in the order given; empty: the current year
    // The season options (season_options.cpp), as given, never empty; not
    // given: the default, which depends on the action and the format.
    std::optional<std::string> model;  // "mean" or "true"
    std::optional<std::string> zone;   // checked when the zone is chosen, not here
    Hemisphere hemisphere = Hemisphere::North;
    std::optional<std::string> after;  // next: the DATE-TIME after which to look
};

struct ParseResult {
    bool ok;
    Command command;
    std::string error;  // for the user, without the "dunmoral: " prefix
};

// ParseYearRange: "YEAR" or "FIRST..LAST", each an optionally signed decimal
// integer within int32. Returns false with a message if it is not.
bool ParseYearRange(const std::string& text, YearRange& range, std::string& error);

// ParseSeasonOption: the options of the models, zones, hemispheres and the
// "next" form, at arguments[i]. Returns false if arguments[i] is none of
// them; else true, with i moved past a separate value, and error set if the
// option is wrong.
bool ParseSeasonOption(const std::vector<std::string>& arguments, std::size_t& i,
                       Command& command, std::string& error);

// ParseCommandLine: the arguments after the program name. Options may stand
// anywhere before "--"; an argument that starts with '-' and a digit is a
// year, not an option.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace dunmoral::cli
