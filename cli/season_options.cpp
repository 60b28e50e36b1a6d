// The command's options for the second model, zones, hemispheres and the
// "next" form, apart from the options of the first release.

#include "command_line.h"
#include "terminal_quote.h"

namespace dunmoral::cli {
namespace {

// The value of "--name VALUE" or "--name=VALUE" at arguments[i]; false if
// arguments[i] is neither. An empty value is an error in either form: it
// would otherwise pass for the option not given.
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

}  // namespace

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
    return false;
}

}  // namespace dunmoral::cli
