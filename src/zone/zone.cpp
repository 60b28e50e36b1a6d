#include "zone/zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <fstream>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "astro/proleptic_gregorian.h"
#include "zone/utc_offset.h"
#include "zone/zone_names.h"

namespace dunmoral {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The characters of the database's names (its rule for zic input), within a
// length that keeps every record the command writes short.
bool IsZoneNameText(std::string_view text) {
    constexpr std::size_t kMaxNameLength = 128;
    return text.size() <= kMaxNameLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' ||
                      c == '-' || c == '+' || c == '.';
           });
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// An abbreviation as printed: printable ASCII, at most 32 characters (a TZ
// rule string in the environment may give anything).
std::string PrintableAbbreviation(const char* text) {
    std::string abbreviation;
    for (; text != nullptr && *text != '\0' && abbreviation.size() < 32; ++text) {
        const auto c = static_cast<unsigned char>(*text);
        abbreviation += c > 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    return abbreviation;
}
#endif

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A zone file glibc will read: a regular file that opens and starts with
// the "TZif" of RFC 8536. glibc takes a missing, unreadable or foreign file,
// or a folder, as UTC without a word.
bool IsZoneFile(const std::string& path) {
#if defined(_WIN32)
    static_cast<void>(path);
    return false;
#else
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char magic[4] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(magic, 4) && std::string_view(magic, 4) == "TZif";
#endif
}

// LookUpZoneName: a name of the database, as --zone or TZ gives it.
// Returns: Ok with path set to its zone file, when the name is listed in
//          tzdata.zi and its file is a zone file; else the reason, and for a
//          name not listed, suggestion set to a listed one that differs only
//          in case, if there is one (never the name itself).
ZoneChoice LookUpZoneName(std::string_view text, std::string& path, std::string& suggestion) {
    // A control character makes no path either: the text is simply no name.
    if (HasControlCharacter(text)) return ZoneChoice::NotAName;
    if (IsPathLike(text)) return ZoneChoice::PathLike;
    if (!IsZoneNameText(text)) return ZoneChoice::NotAName;
    if (!kHasZoneDatabase) return ZoneChoice::NoDatabase;
    const std::string directory = ZoneInfoDirectory();
    std::vector<std::string> names;
    if (!ReadZoneNames(directory, names)) return ZoneChoice::NoDatabase;
    const std::string name(text);
    if (!std::binary_search(names.begin(), names.end(), name)) {
        const auto similar = std::find_if(names.begin(), names.end(),
                                          [&](const std::string& n) { return SameLetters(n, name); });
        if (similar != names.end()) suggestion = *similar;
        return ZoneChoice::UnknownName;
    }
    path = directory + "/" + name;
    return IsZoneFile(path) ? ZoneChoice::Ok : ZoneChoice::MissingZoneFile;
}

// LooksLikeTzRule: TZ as a rule of POSIX (XBD 8.3), which glibc reads
// without a file: a name of three or more letters, or one in <...>, then
// the offset's sign or first digit, as in "EST5EDT", "<+0330>-3:30" and
// "CET-1CEST,M3.5.0,M10.5.0/3".
bool LooksLikeTzRule(std::string_view tz) {
    std::size_t at = 0;
    if (!tz.empty() && tz[0] == '<') {
        at = tz.find('>');
        if (at == std::string_view::npos || at == 1) return false;
        ++at;
    } else {
        while (at < tz.size() && std::isalpha(static_cast<unsigned char>(tz[at]))) ++at;
        if (at < 3) return false;
    }
    if (at < tz.size() && (tz[at] == '+' || tz[at] == '-')) ++at;
    return at < tz.size() && std::isdigit(static_cast<unsigned char>(tz[at])) != 0;
}

// CheckLocalZone: whether TZ names a zone glibc will read, as the local zone.
// Unset, it is /etc/localtime; empty, UTC (as POSIX has it); a rule needs no
// file. Otherwise, after an optional ':', an absolute path must be a zone
// file and a name one of the database's.
ZoneChoice CheckLocalZone(std::string& suggestion) {
    const char* const tz = std::getenv("TZ");
    if (tz == nullptr || *tz == '\0' || LooksLikeTzRule(tz)) return ZoneChoice::Ok;
    std::string_view name = tz;
    if (name.front() == ':') name.remove_prefix(1);
    if (name.empty()) return ZoneChoice::Ok;  // ":" alone: glibc reads /etc/localtime
    if (name.front() == '/') return IsZoneFile(std::string(name)) ? ZoneChoice::Ok : ZoneChoice::UnknownLocal;
    std::string path;
    switch (const ZoneChoice choice = LookUpZoneName(name, path, suggestion)) {
        case ZoneChoice::Ok:
        case ZoneChoice::MissingZoneFile:
        case ZoneChoice::NoDatabase: return choice;
        default: return ZoneChoice::UnknownLocal;
    }
}

}  // namespace

ZoneChoice ReadZoneText(std::string_view text, Zone& zone, std::string& path,
                        std::string& suggestion) {
    if (text == "TT" || text == "UT1" || text == "UTC") {
        const TimeScale scale =
            text == "TT" ? TimeScale::TT : text == "UT1" ? TimeScale::UT1 : TimeScale::UTC;
        zone = {ZoneKind::Scale, scale, 0, {}};
        return ZoneChoice::Ok;
    }
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        std::int32_t seconds = 0;
        switch (ParseUtcOffset(text, seconds)) {
            case UtcOffsetParse::Malformed: return ZoneChoice::MalformedOffset;
            case UtcOffsetParse::OutOfRange: return ZoneChoice::OffsetOutOfRange;
            case UtcOffsetParse::Ok: break;
        }
        zone = {ZoneKind::FixedOffset, TimeScale::UTC, seconds, {}};
        return ZoneChoice::Ok;
    }
    if (text == "local") {
        if (!kHasZoneDatabase) return ZoneChoice::NoDatabase;
        if (const ZoneChoice choice = CheckLocalZone(suggestion); choice != ZoneChoice::Ok) return choice;
        zone = {ZoneKind::Local, TimeScale::UTC, 0, {}};
        return ZoneChoice::Ok;
    }
    const ZoneChoice choice = LookUpZoneName(text, path, suggestion);
    if (choice != ZoneChoice::Ok) return choice;
    zone = {ZoneKind::Named, TimeScale::UTC, 0, std::string(text)};
    return ZoneChoice::Ok;
}

ZoneChoice ChooseZone(std::string_view text, Zone& zone, std::string& suggestion) {
    std::string path;
    Zone chosen;
    const ZoneChoice choice = ReadZoneText(text, chosen, path, suggestion);
    if (choice != ZoneChoice::Ok) return choice;
#if !defined(_WIN32)
    if (chosen.kind == ZoneKind::Named) {
        const std::string tz = ":" + path;
        if (setenv("TZ", tz.c_str(), 1) != 0) return ZoneChoice::NoDatabase;
    }
    if (chosen.kind == ZoneKind::Named || chosen.kind == ZoneKind::Local) tzset();
#endif
    zone = std::move(chosen);
    return ZoneChoice::Ok;
}

bool OffsetAt(const Zone& zone, const ClockReading& utc, ZoneOffset& out) {
    if (zone.kind == ZoneKind::FixedOffset || zone.kind == ZoneKind::Scale) {
        out = {zone.offsetSeconds, FormatUtcOffset(zone.offsetSeconds)};
        return true;
    }
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    static_cast<void>(utc);
    return false;
#else
    static_assert(sizeof(std::time_t) >= 8,
                  "zones need a 64-bit time_t: build with -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64");
    // Far outside any year of the true model; keeps the product in range.
    constexpr std::int64_t kMaxDays = std::int64_t{1} << 40;
    const std::int64_t days = utc.dayNumber - kUnixEpochDayNumber;
    if (days > kMaxDays || days < -kMaxDays) return false;
    const std::time_t t =
        static_cast<std::time_t>(days * 86400 + std::min<std::int32_t>(utc.secondOfDay, 86399));
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return false;
    out = {static_cast<std::int32_t>(local.tm_gmtoff), PrintableAbbreviation(local.tm_zone)};
    return true;
#endif
}

}  // namespace dunmoral
