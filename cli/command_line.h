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
    std::optional<Hemisphere> hemisphere;  // not given: the zone's (season_settings.h)
    std::optional<std::string> events;     // --events LIST, checked when the settings are made
    std::vector<double> longitudesDeg;     // --longitude, each 0 <= DEG < 360
    std::optional<std::string> after;  // next: the DATE-TIME after which to look
    std::optional<std::int32_t> count;  // next: how many starts, 1..kMaxNextCount
};

// The most event starts one "dunmoral next --count N" writes.
inline constexpr std::int32_t kMaxNextCount = 10000;

struct ParseResult {
    bool ok;
    Command command;
    std::string error;  // for the user, without the "dunmoral: " prefix
};

// ParseYearRange: "YEAR" or "FIRST..LAST", each an optionally signed decimal
// integer within int32. Returns false with a message if it is not.
bool ParseYearRange(const std::string& text, YearRange& range, std::string& error);

// OptionValue: the value of "--name VALUE" or "--name=VALUE" at
// arguments[i], with i moved past a separate value. Returns false if
// arguments[i] is neither; else true, with error set for a missing or empty
// value, which reads the same for every option and in either form (an empty
// value would otherwise pass for the option not given).
bool OptionValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
                 std::string& value, std::string& error);

// ParseSeasonOption: the options of the models, zones, hemispheres and the
// "next" form, at arguments[i]. Returns false if arguments[i] is none of
// them; else true, with i moved past a separate value, and error set if the
// option is wrong.
bool ParseSeasonOption(const std::vector<std::string>& arguments, std::size_t& i,
                       Command& command, std::string& error);

// ParseCommandLine: the arguments after the program name. Options may stand
// anywhere before "--"; an argument that starts with '-' and a digit is a
// year, not an option. The first "next" is the form wherever it
// stands, so that "next" beside years is refused as such (in main.cpp).
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace dunmoral::cli
