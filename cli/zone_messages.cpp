#include "zone_messages.h"

#include <cstdlib>

#include "terminal_quote.h"
#include "zone/utc_offset.h"
#include "zone/zone_names.h"

namespace dunmoral::cli {
namespace {

constexpr const char* kListZones = "'dunmoral --list-zones' lists the zone names";

// The zone name TZ gives, as the messages about "local" show it.
std::string TzText() {
    const char* const tz = std::getenv("TZ");
    return "TZ=" + QuoteForTerminal(tz != nullptr ? tz : "");
}

std::string DidYouMean(const std::string& suggestion) {
    return suggestion.empty() ? "" : " (did you mean " + QuoteForTerminal(suggestion) + "?)";
}

std::string ZoneError(ZoneChoice choice, const std::string& text, const std::string& suggestion) {
    // For "local", the name at fault is TZ's.
    const std::string named = text == "local" ? TzText() : QuoteForTerminal(text);
    switch (choice) {
        case ZoneChoice::UnknownName:
            return "unknown time zone " + named + DidYouMean(suggestion) + "; " + kListZones;
        case ZoneChoice::MissingZoneFile:
            return "the zone file of " + named + " is missing from " + ZoneInfoDirectory() +
                   ", or is no zone file; " + kListZones;
        case ZoneChoice::NotAName:
            return named + " is not a time zone name such as Europe/Berlin; " + kListZones;
        case ZoneChoice::PathLike:
            return named + " is a path, not a time zone name such as Europe/Berlin; " + kListZones;
        case ZoneChoice::UnknownLocal:
            return "the local zone cannot be used: " + named + " names no time zone" +
                   DidYouMean(suggestion) +
                   "; set TZ to a zone name such as Europe/Berlin, or unset it for /etc/localtime; " +
                   kListZones;
        case ZoneChoice::MalformedOffset:
            return named + " is not an offset from UTC: write +HH:MM or -HH:MM, such as "
                   "+05:30; " + kListZones;
        case ZoneChoice::OffsetOutOfRange:
            return "the offset " + named + " is out of range: offsets lie within " +
                   FormatUtcOffset(-kMaxUtcOffsetSeconds) + ".." +
                   FormatUtcOffset(kMaxUtcOffsetSeconds) + "; " + kListZones;
        case ZoneChoice::NoDatabase:
            if (!kHasZoneDatabase) {
                return "this build has no time zone database, so " + QuoteForTerminal(text) +
                       " cannot be used: give an offset such as +01:00, or TT, UT1 or UTC";
            }
            return "the time zone database cannot be read (" + ZoneInfoDirectory() + "/tzdata.zi" +
                   "), so " + named + " cannot be used: give an offset such as +01:00";
        case ZoneChoice::Ok: break;
    }
    return {};
}

}  // namespace

bool ChooseZoneOrSay(const std::string& text, Zone& zone, std::string& error) {
    std::string suggestion;
    const ZoneChoice choice = ChooseZone(text, zone, suggestion);
    if (choice == ZoneChoice::Ok) return true;
    error = ZoneError(choice, text, suggestion);
    return false;
}

}  // namespace dunmoral::cli
