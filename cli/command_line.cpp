#include "command_line.h"

#include <cctype>
#include <limits>

#include "terminal_quote.h"

namespace dunmoral::cli {
namespace {

bool ParseYear(const std::string& text, std::int32_t& year, std::string& error) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) pos = 1;
    if (pos == text.size()) {
        error = QuoteForTerminal(text) + " is not a year";
        return false;
    }
    // Accumulate the magnitude, stopping as soon as it cannot be an int32.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (!std::isdigit(c)) {
            error = QuoteForTerminal(text) + " is not a year";
            return false;
        }
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > kLimit || (!negative && magnitude == kLimit)) {
        error = "year " + text + " is outside the 32-bit range -2147483648..2147483647";
        return false;
    }
    year = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

bool LooksLikeYear(const std::string& argument) {
    return argument.size() >= 2 && argument[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(argument[1]));
}

bool ParseFormat(const std::string& name, OutputFormat& format, std::string& error) {
    if (name == "text") format = OutputFormat::Text;
    else if (name == "csv") format = OutputFormat::Csv;
    else if (name == "json") format = OutputFormat::Json;
    else if (name == "ics") format = OutputFormat::Ics;
    else {
        error = "unknown format " + QuoteForTerminal(name) + " (choose text, csv, json or ics)";
        return false;
    }
    return true;
}

}  // namespace

bool ParseYearRange(const std::string& text, YearRange& range, std::string& error) {
    // The separator is searched from the second character, so that a range
    // may start with a negative year: "-10..10".
    const std::size_t dots = text.find("..", 1);
    if (dots == std::string::npos) {
        if (!ParseYear(text, range.first, error)) return false;
        range.last = range.first;
        return true;
    }
    const std::string first = text.substr(0, dots);
    const std::string last = text.substr(dots + 2);
    if (!ParseYear(first, range.first, error) || !ParseYear(last, range.last, error)) {
        error = QuoteForTerminal(text) + " is not a range of years FIRST..LAST (" + error + ")";
        return false;
    }
    if (range.first > range.last) {
        error = "the range " + QuoteForTerminal(text) + " is reversed: FIRST must not be after LAST";
        return false;
    }
    return true;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result{true, {}, {}};
    Command& command = result.command;
    auto fail = [&result](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        return result;
    };
    bool optionsEnded = false;
    bool nextGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-' && !LooksLikeYear(argument)) {
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                command.action = Command::Action::Help;
            } else if (argument == "--version") {
                if (command.action != Command::Action::Help) command.action = Command::Action::Version;
            } else if (std::string name, formatError;
                       OptionValue(arguments, i, "--format", name, formatError)) {
                if (!formatError.empty() || !ParseFormat(name, command.format, formatError)) {
                    return fail(formatError);
                }
            } else if (std::string error; ParseSeasonOption(arguments, i, command, error)) {
                if (!error.empty()) return fail(error);
            } else {
                return fail("unknown option " + QuoteForTerminal(argument));
            }
            continue;
        }
        if (argument == "next" && !nextGiven) {
            // The form, not a year, even after years: "2024 next" is then
            // refused for its years, not for a year called "next".
            nextGiven = true;
            if (command.action == Command::Action::Report) command.action = Command::Action::Next;
            continue;
        }
        YearRange range{};
        std::string error;
        if (!ParseYearRange(argument, range, error)) return fail(error);
        command.years.push_back(range);
    }
    return result;
}

}  // namespace dunmoral::cli
