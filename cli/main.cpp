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

#include "command_line.h"
#include "next_season.h"
#include "output_buffer.h"
#include "season_formats.h"
#include "season_settings.h"
#include "zone/zone_names.h"

namespace {

using namespace dunmoral;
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
    "                   json: one array with an object per season\n"
    "  -h, --help       show this help and exit\n"
    "      --version    show the version and exit\n"
    "\n"
    "The times are mean instants in dynamical time (TT), from Meeus's\n"
    "polynomials for the mean equinoxes and solstices: no Delta T and no time\n"
    "zone are applied. From 1900 to 2100 they lie within about 20 minutes of\n"
    "the true instants, and they grow less accurate far from the year 2000.\n"
    "Dates are in the Julian calendar up to 1752-09-02 and in the Gregorian\n"
    "from 1752-09-14, with historical years (no year zero: the year before 1\n"
    "is shown as -001).\n"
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
    if (errno == EPIPE) return kExitFailure;
    std::fprintf(stderr, "dunmoral: cannot write the output: %s\n", std::strerror(errno));
    return kExitFailure;
}

int Finish(OutputBuffer& out);

int Report(const Command& command, OutputBuffer& out) {
    std::vector<YearRange> ranges = command.years;
    if (ranges.empty()) ranges.push_back({CurrentYearUtc(), CurrentYearUtc()});
    SeasonSettings settings;
    std::string error;
    if (!PrepareSettings(command, settings, error) || !CheckYears(settings, ranges, error)) {
        return Usage(error);
    }
    BeginSeasons(out, settings);
    bool first = true;
    for (const YearRange& range : ranges) {
        // A 64-bit counter, so that a range may end at the last int32.
        for (std::int64_t year = range.first; year <= range.last; ++year) {
            WriteSeasonYear(out, settings, static_cast<std::int32_t>(year), first);
            first = false;
            if (out.failed) return WriteFailed();
        }
    }
    EndSeasons(out, settings);
    return Finish(out);
}

int Next(const Command& command, OutputBuffer& out) {
    if (!command.years.empty()) return Usage("'dunmoral next' takes no years");
    if (command.format == OutputFormat::Ics) return Usage("'dunmoral next' writes text, csv or json");
    SeasonSettings settings;
    ClockReading after = NowUtc();
    NextSeason next{};
    std::string error;
    if (!PrepareSettings(command, settings, error) ||
        (!command.after.empty() && !ParseDateTime(command.after, after, error)) ||
        !FindNextSeason(settings, after, next, error)) {
        return Usage(error);
    }
    WriteNextSeason(out, settings, next);
    return Finish(out);
}

int ListZones(OutputBuffer& out) {
    std::vector<std::string> names;
    if (!kHasZoneDatabase || !ReadZoneNames(ZoneInfoDirectory(), names)) {
        return Usage(kHasZoneDatabase
                         ? "the time zone database cannot be read (" + ZoneInfoDirectory() + "/tzdata.zi)"
                         : "this build has no time zone database; offsets such as +01:00 still work");
    }
    for (const std::string& name : names) {
        Append(out, name);
        Append(out, TextLineEnd());
    }
    return Finish(out);
}

int Finish(OutputBuffer& out) {
    if (!Flush(out) || std::fflush(out.file) != 0 || std::ferror(out.file)) return WriteFailed();
    return 0;
}

int Print(const char* text) {
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) return WriteFailed();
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
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) return Usage(parsed.error);
    static OutputBuffer out{stdout, 0, false, {}};
    switch (parsed.command.action) {
        case Command::Action::Help: return Print(kHelp);
        case Command::Action::Version: return Print("dunmoral " DUNMORAL_VERSION "\n");
        case Command::Action::ListZones: return ListZones(out);
        case Command::Action::Next: return Next(parsed.command, out);
        case Command::Action::Report: break;
    }
    return Report(parsed.command, out);
}
