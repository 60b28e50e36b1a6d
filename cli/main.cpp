// dunmoral: prints when the Sun's yearly events happen.

#include <algorithm>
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
#include "next_season.h"
#include "output_buffer.h"
#include "season_formats.h"
#include "season_settings.h"
#include "zone_messages.h"
#include "seasons/true_season.h"
#include "zone/zone_names.h"

namespace {

using namespace dunmoral;
using namespace dunmoral::cli;

constexpr int kExitFailure = 1;  // the output could not be written
constexpr int kExitUsage = 2;    // the arguments were wrong

constexpr const char* kHelp =
    "Usage: dunmoral [OPTIONS] [YEAR | FIRST..LAST]...\n"
    "       dunmoral next [--after DATE-TIME] [--count N] [OPTIONS]\n"
    "       dunmoral --list-zones\n"
    "Print when the Sun's events of each YEAR happen: by default the seasons'\n"
    "starts, the March equinox, June solstice, September equinox and December\n"
    "solstice, on the local clock; also the 24 solar terms, the cross-quarter\n"
    "days, the Earth's perihelion and aphelion and any solar longitude.\n"
    "'dunmoral next' prints the next event and the time left until it.\n"
    "\n"
    "A YEAR is any 32-bit integer in astronomical numbering (0 is the year\n"
    "before 1, -1 the year before that); FIRST..LAST is every year from FIRST\n"
    "to LAST. With no YEAR, the current year (UTC) is shown. Negative years are\n"
    "years, not options; '--' ends the options. Year Y's events are those after\n"
    "the true December solstice of Y-1, up to and including that of Y.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT  text (the default): a block per event, headed by its\n"
    "                   name; csv: one RFC 4180 record per event, with a\n"
    "                   header; json: one array with an object per event;\n"
    "                   ics: an iCalendar file, one event each, in UTC;\n"
    "                   also written --format=FORMAT\n"
    "  --events LIST    seasons (the default), terms, cross-quarter, apsides or\n"
    "                   all, separated by commas; in time order, each once\n"
    "  --longitude DEG[,DEG...]  also the instants the Sun reaches these\n"
    "                   apparent longitudes, degrees, 0 <= DEG < 360\n"
    "  --model MODEL    true (the default): the instants the apparent Sun\n"
    "                   reaches each longitude, and the true apsides; mean:\n"
    "                   Meeus's mean equinoxes and solstices, the seasons only\n"
    "  --zone ZONE      local (the default), the system's zone (TZ, else\n"
    "                   /etc/localtime); TT, UT1, UTC, a time zone name such\n"
    "                   as Europe/Berlin, or an offset such as +05:30\n"
    "  --hemisphere H   north or south, where the March equinox begins autumn;\n"
    "                   by default that of the zone's place in the tz database\n"
    "                   (zone1970.tab), else north; the events keep their names\n"
    "  --after DATE-TIME  for 'next': look after this ISO 8601 instant with an\n"
    "                   offset or Z, such as 2026-03-20T12:00Z, not after now\n"
    "  --count N        for 'next': the next N events, 1 to @MAX_COUNT@ (in json,\n"
    "                   an array of them)\n"
    "  --list-zones     list what --zone takes by name, TT, UT1, UTC and local\n"
    "                   first, then the time zone names, and exit\n"
    "  -h, --help       show this help and exit, whatever else is given\n"
    "      --version    show the version and exit\n"
    "\n"
    "The true model follows the apparent Sun (VSOP87) and is accurate to about\n"
    "a second near 2000, a minute at worst, for the years @TRUE_YEARS@ only.\n"
    "The mean model gives Meeus's polynomials for the mean equinoxes and\n"
    "solstices. From 1900 to 2100 they lie within about 20 minutes of the true\n"
    "instants, and they grow less accurate far from the year 2000.\n"
    "'--model mean --zone TT' gives the report of the library's SeasonYear.\n"
    "\n"
    "TT is dynamical time, with no Delta T and no time zone applied. UT1\n"
    "follows the Earth's rotation: TT - Delta T. UTC is the clock time of leap\n"
    "seconds from 1972 to the end of the leap-second table, and UT1 outside\n"
    "it. Zones and offsets apply to UTC.\n"
    "Every scale but TT needs Delta T and takes the years @TRUE_YEARS@ only.\n"
    "The true model's times have seconds and their scale or zone; the mean\n"
    "model's are to the minute, and say 'mean model' but in TT; seconds are\n"
    "dropped, not rounded.\n"
    "Dates are in the Julian calendar up to 1752-09-02 and in the Gregorian\n"
    "from 1752-09-14, with historical years (no year zero: the year before 1\n"
    "is shown as -001); ics dates are always Gregorian, years @ICS_YEARS@.\n"
    "Asked for any year outside @MEANINGFUL_YEARS@ with the mean model, beyond\n"
    "which the mean instants may lie over an hour from the true ones, dunmoral\n"
    "says so once on stderr, after the output.\n"
    "\n"
    "Lines end as the platform's do (CR LF on Windows), except that CSV and ics\n"
    "records always end in CR LF and JSON always uses LF.\n"
    "\n"
    "An empty option value is bad usage, as a missing one is.\n"
    "\n"
    "Exit status: 0 on success, 1 if the output could not be written, 2 for\n"
    "bad usage. A reader that goes away ends dunmoral at once and quietly: by\n"
    "SIGPIPE on POSIX systems (status 141 in a shell), with status 1 on Windows.\n";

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

int Finish(OutputBuffer& out);

// The note on stderr after a run's output, for years where the mean model
// means little.
int FinishWithNotes(OutputBuffer& out, const SeasonSettings& settings,
                    const std::vector<YearRange>& ranges) {
    const int status = Finish(out);
    if (status != 0) return status;
    if (settings.model == SeasonModel::Mean && AnyYearOutsideMeaningfulYears(ranges)) {
        std::fputs(MeanModelRangeNote().c_str(), stderr);
    }
    return status;
}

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
    // A calendar holds each event once (RFC 5545's UIDs): a year asked
    // again is left out.
    std::vector<bool> icsYearWritten(static_cast<std::size_t>(kIcsLastYear - kIcsFirstYear + 1));
    for (const YearRange& range : ranges) {
        // A 64-bit counter, so that a range may end at the last int32.
        for (std::int64_t year = range.first; year <= range.last; ++year) {
            if (settings.format == OutputFormat::Ics) {
                const auto index = static_cast<std::size_t>(year - kIcsFirstYear);
                if (icsYearWritten[index]) continue;
                icsYearWritten[index] = true;
            }
            WriteSeasonYear(out, settings, static_cast<std::int32_t>(year), first);
            first = false;
            if (out.failed) return WriteFailed();
        }
    }
    EndSeasons(out, settings);
    return FinishWithNotes(out, settings, ranges);
}

int Next(const Command& command, OutputBuffer& out) {
    if (!command.years.empty()) {
        return Usage("'dunmoral next' takes no years: it looks after now, or after --after "
                     "DATE-TIME; without 'next', dunmoral shows the years given");
    }
    if (command.format == OutputFormat::Ics) return Usage("'dunmoral next' writes text, csv or json");
    SeasonSettings settings;
    ClockReading after = NowUtc();
    std::vector<NextSeason> next;
    std::string error;
    if (!PrepareSettings(command, settings, error) ||
        (command.after && !ParseDateTime(*command.after, after, error)) ||
        !FindNextSeasons(settings, after, command.count.value_or(1), next, error)) {
        return Usage(error);
    }
    WriteNextSeasons(out, settings, next, command.count.has_value());
    return FinishWithNotes(out, settings, {});
}

// CheckOptionValues: --zone, --after and --events name a zone, an instant
// and events, for the actions that use none: beside --version and
// --list-zones a bad value is still bad usage, as a bad --model is.
bool CheckOptionValues(const Command& command, std::string& error) {
    Zone zone;
    ClockReading after{};
    std::uint32_t groups = 0;
    return (!command.zone || ChooseZoneOrSay(*command.zone, zone, error)) &&
           (!command.after || ParseDateTime(*command.after, after, error)) &&
           (!command.events || events::ParseEventGroups(*command.events, groups, error));
}

// ListZones: every value --zone takes by name: the scales and "local" first,
// then the zone names of the database, sorted (a name that is also a scale's,
// "UTC", is the scale). A build without a database lists the scales and
// says so on stderr.
int ListZones(OutputBuffer& out) {
    std::vector<std::string> names;
    if (kHasZoneDatabase && !ReadZoneNames(ZoneInfoDirectory(), names)) {
        return Usage("the time zone database cannot be read (" + ZoneInfoDirectory() + "/tzdata.zi)");
    }
    std::vector<std::string> scales = {"TT", "UT1", "UTC"};
    if (kHasZoneDatabase) scales.push_back("local");
    for (const std::vector<std::string>* list : {&scales, &names}) {
        for (const std::string& name : *list) {
            if (list == &names && std::find(scales.begin(), scales.end(), name) != scales.end()) continue;
            Append(out, name);
            Append(out, kPlatformLineEnd);
        }
    }
    const int status = Finish(out);
    if (status == 0 && !kHasZoneDatabase) {
        std::fputs("dunmoral: note: this build has no time zone database; offsets such as +01:00 "
                   "still work\n",
                   stderr);
    }
    return status;
}

int Finish(OutputBuffer& out) {
    if (!Flush(out) || std::fflush(out.file) != 0 || std::ferror(out.file)) return WriteFailed();
    return 0;
}

// The help, with the true model's, ics's and the mean model's meaningful
// years and the most --count as the code has them.
std::string HelpText() {
    const std::string years =
        std::to_string(kTrueModelFirstYear) + " to " + std::to_string(kTrueModelLastYear);
    const std::string icsYears = std::to_string(kIcsFirstYear) + " to " + std::to_string(kIcsLastYear);
    const std::string maxCount = std::to_string(kMaxNextCount);
    const std::string meaningful = std::to_string(kMeanModelFirstMeaningfulYear) + ".." +
                                   std::to_string(kMeanModelLastMeaningfulYear);
    std::string help = kHelp;
    for (const auto& [mark, text] : {std::pair{"@TRUE_YEARS@", &years}, {"@ICS_YEARS@", &icsYears},
                                     {"@MAX_COUNT@", &maxCount}, {"@MEANINGFUL_YEARS@", &meaningful}}) {
        const std::string_view place = mark;
        for (std::size_t at; (at = help.find(place)) != std::string::npos;) help.replace(at, place.size(), *text);
    }
    return help;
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
    if (AsksForHelp(arguments)) return Print(HelpText().c_str());
    const ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.ok) return Usage(parsed.error);
    static OutputBuffer out{stdout, 0, false, {}};
    if (std::string error; (parsed.command.action == Command::Action::Version ||
                            parsed.command.action == Command::Action::ListZones) &&
                           !CheckOptionValues(parsed.command, error)) {
        return Usage(error);
    }
    switch (parsed.command.action) {
        case Command::Action::Help: return Print(HelpText().c_str());
        case Command::Action::Version: return Print("dunmoral " DUNMORAL_VERSION "\n");
        case Command::Action::ListZones: return ListZones(out);
        case Command::Action::Next: return Next(parsed.command, out);
        case Command::Action::Report: break;
    }
    return Report(parsed.command, out);
}
