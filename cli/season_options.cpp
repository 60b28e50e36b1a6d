// The command's options for the models, zones, hemispheres, events and the
// "next" form, apart from --format, --help and --version.

#include <cstdlib>

#include "command_line.h"
#include "terminal_quote.h"

namespace dunmoral::cli {
namespace {

// A --count: a decimal whole number 1..kMaxNextCount, no sign.
bool ParseCount(const std::string& text, std::int32_t& count, std::string& error) {
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > kMaxNextCount) {
            value = -1;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxNextCount) {
        error = "option '--count' takes a whole number from 1 to " + std::to_string(kMaxNextCount) +
                ", not " + QuoteForTerminal(text);
        return false;
    }
    count = static_cast<std::int32_t>(value);
    return true;
}

// A --longitude list: decimal degrees 0 <= DEG < 360, comma-separated.
bool ParseLongitudes(const std::string& text, std::vector<double>& longitudesDeg, std::string& error) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? comma : comma - start);
        // Digits, a point and an exponent only: no "nan", "inf" or hex.
        const bool plain = !word.empty() && word.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                           word[0] != '-';
        char* end = nullptr;
        const double degrees = plain ? std::strtod(word.c_str(), &end) : -1.0;
        if (!plain || *end != '\0' || !(degrees >= 0.0 && degrees < 360.0)) {
            error = "option '--longitude' takes degrees from 0 up to but not including 360, such as 45 "
                    "or 187.5,135, not " + QuoteForTerminal(word.empty() ? text : word);
            return false;
        }
        longitudesDeg.push_back(degrees);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

bool OptionValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
                 std::string& value, std::string& error) {
    const std::string& argument = arguments[i];
    if (argument.size() > name.size() && argument.compare(0, name.size() + 1, name + "=") == 0) {
        value = argument.substr(name.size() + 1);
        if (value.empty()) error = "option '" + name + "' needs a value";
        return true;
    }
    if (argument != name) return false;
    if (i + 1 == arguments.size()) {
        error = "option '" + name + "' needs a value";
        return true;
    }
    value = arguments[++i];
    if (value.empty()) error = "option '" + name + "' needs a value";
    return true;
}

bool ParseSeasonOption(const std::vector<std::string>& arguments, std::size_t& i,
                       Command& command, std::string& error) {
    std::string value;
    if (arguments[i] == "--list-zones") {
        if (command.action == Command::Action::Report || command.action == Command::Action::Next) {
            command.action = Command::Action::ListZones;
        }
        return true;
    }
    if (OptionValue(arguments, i, "--model", value, error)) {
        if (error.empty() && value != "mean" && value != "true") {
            error = "unknown model " + QuoteForTerminal(value) + " (choose mean or true)";
        }
        command.model = value;
        return true;
    }
    if (OptionValue(arguments, i, "--zone", value, error)) {
        command.zone = value;
        return true;
    }
    if (OptionValue(arguments, i, "--hemisphere", value, error)) {
        if (value == "north") command.hemisphere = Hemisphere::North;
        else if (value == "south") command.hemisphere = Hemisphere::South;
        else if (error.empty()) error = "unknown hemisphere " + QuoteForTerminal(value) + " (choose north or south)";
        return true;
    }
    if (OptionValue(arguments, i, "--after", value, error)) {
        command.after = value;
        return true;
    }
    if (OptionValue(arguments, i, "--events", value, error)) {
        command.events = value;
        return true;
    }
    if (OptionValue(arguments, i, "--longitude", value, error)) {
        if (error.empty()) ParseLongitudes(value, command.longitudesDeg, error);
        return true;
    }
    if (OptionValue(arguments, i, "--count", value, error)) {
        if (std::int32_t count = 0; error.empty() && ParseCount(value, count, error)) command.count = count;
        return true;
    }
    return false;
}

}  // namespace dunmoral::cli
