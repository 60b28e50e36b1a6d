// The command line: the bytes, split at NUL, are the arguments after the
// program name.
// Properties: a parse succeeds exactly when it gives no message; every year
// range it returns prints as "FIRST..LAST" and reads back the same; the
// first argument read alone as a year range agrees with its printed form.

#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "fuzz_check.h"

namespace {

std::vector<std::string> SplitArguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    return arguments;
}

void CheckRoundTrip(const dunmoral::cli::YearRange& range) {
    const std::string printed = std::to_string(range.first) + ".." + std::to_string(range.last);
    dunmoral::cli::YearRange again{};
    std::string error;
    FUZZ_CHECK(dunmoral::cli::ParseYearRange(printed, again, error));
    FUZZ_CHECK(again.first == range.first && again.last == range.last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // a command line, not a file
    const std::vector<std::string> arguments = SplitArguments(data, size);

    const dunmoral::cli::ParseResult parsed = dunmoral::cli::ParseCommandLine(arguments);
    FUZZ_CHECK(parsed.ok == parsed.error.empty());
    if (parsed.ok) {
        for (const dunmoral::cli::YearRange& range : parsed.command.years) CheckRoundTrip(range);
    }

    dunmoral::cli::YearRange range{};
    std::string error;
    if (dunmoral::cli::ParseYearRange(arguments.front(), range, error)) {
        CheckRoundTrip(range);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    return 0;
}
