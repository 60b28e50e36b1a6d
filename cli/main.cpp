// dunmoral: prints when the seasons of a year begin.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "closed_output.h"
#include "command_line.h"
#include "help_request.h"
#include "line_ends.h"
#include "meaningful_years.h"
#include "output_buffer.h"
#include "season_formats.h"

namespace {

using namespace dunmoral::cli;

constexpr int kExitFailure = 1;  // the output could not be written
constexpr int kExitUsage = 2;    // the arguments were wrong

constexpr const char* kHelp =
    "Usage: dunmoral [OPTIONS] [YEAR | FIRST..LAST]...\n"
    "Print when the seasons of each YEAR begin: the dates and times of the mean\n"
    "March equinox, June solstice, September equinox and December solstice.\n"
    "\n"
    "A YEAR is any 32-bit integer in astronomical numbering (0 is the year\n"
    "before 1, -1 the year before that); FIRST..LAST is every year from FIRST\n"
    "to LAST. With no YEAR, the current year (UTC) is shown. Negative years are\n"
    "years, not options; '--' ends the options.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT  text (the default): the season report of each year;\n"
    "                   csv: one RFC 4180 record per season, with a header;\n"
    "                   json: one array with an object per season;\n"
    "                   also written --format=FORMAT\n"
    "  -h, --help       show this help and exit, whatever else is given\n"
    "      --version    show the version and exit\n"
    "\n"
    "The times are mean instants in dynamical time (TT), from Meeus's\n"
    "polynomials for the mean equinoxes and solstices: no Delta T and no time\n"
    "zone are applied. From 1900 to 2100 they lie within about 20 minutes of\n"
    "the true instants, and they grow less accurate far from the year 2000.\n"
    "Dates are in the Julian calendar up to 1752-09-02 and in the Gregorian\n"
    "from 1752-09-14, with historical years (no year zero: the year before 1\n"
    "is shown as -001). Asked for any year outside -1500..5000, beyond which the\n"
    "mean instants may lie over an hour from the true ones, dunmoral says so\n"
    "once on stderr, after the output.\n"
    "\n"
    "Lines end as the platform's do (CR LF on Windows), except that CSV records\n"
    "always end in CR LF and JSON always uses LF.\n"
    "\n"
    "Exit status: 0 on success, 1 if the output could not be written, 2 for\n"
    "bad usage.\n";

std::int32_t CurrentYearUtc() {
    const std::time_t now = std::time(nullptr);
    const std::tm* utc = std::gmtime(&now);
    return utc != nullptr ? utc->tm_year + 1900 : 1970;
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "dunmoral: %s\nTry 'dunmoral --help' for more information.\n",
                 message.c_str());
    return kExitUsage;
}

int WriteFailed() {
    // A reader that has gone away is no error worth a word, as with other tools.
    if (ReaderHasGone(errno)) return kExitFailure;
    std::fprintf(stderr, "dunmoral: cannot write the output: %s\n", std::strerror(errno));
    return kExitFailure;
}

int Report(const Command& command, OutputBuffer& out) {
    std::vector<YearRange> ranges = command.years;
    if (ranges.empty()) ranges.push_back({CurrentYearUtc(), CurrentYearUtc()});
    BeginSeasons(out, command.format);
    bool first = true;
    for (const YearRange& range : ranges) {
        // A 64-bit counter, so that a range may end at the last int32.
        for (std::int64_t year = range.first; year <= range.last; ++year) {
            WriteSeasonYear(out, command.format, static_cast<std::int32_t>(year), first);
            first = false;
            if (out.failed) return WriteFailed();
        }
    }
    EndSeasons(out, command.format);
    if (!Flush(out) || std::fflush(out.file) != 0 || std::ferror(out.file)) return WriteFailed();
    if (AnyYearOutsideMeaningfulYears(ranges)) std::fputs(MeanModelRangeNote().c_str(), stderr);
    return 0;
}

int Print(const char* text) {
    const std::string lines = WithPlatformLineEnds(text);
    if (std::fputs(lines.c_str(), stdout) < 0 || std::fflush(stdout) != 0) return WriteFailed();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(SIGPIPE)
    std::signal(SIGPIPE, SIG_DFL);  // end quietly when the reader goes away
#endif
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // the formats choose their own line ends
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (AsksForHelp(arguments)) return Print(kHelp);
    const ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.ok) return Usage(parsed.error);
    switch (parsed.command.action) {
        case Command::Action::Help: return Print(kHelp);
        case Command::Action::Version: return Print("dunmoral " DUNMORAL_VERSION "\n");
        case Command::Action::Report: break;
    }
    static OutputBuffer out{stdout, 0, false, {}};
    return Report(parsed.command, out);
}
