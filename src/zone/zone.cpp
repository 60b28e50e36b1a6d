#include "zone/zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "astro/proleptic_gregorian.h"
#include "zone/system_zone.h"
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

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// LoadZoneFile: a zone file's rules, shared by every copy of the zone.
ZoneFileRead LoadZoneFile(const std::string& path, std::shared_ptr<const ZoneRules>& rules,
                          std::string& cause) {
    auto read = std::make_shared<ZoneRules>();
    const ZoneFileRead result = ReadZoneFile(path, *read, cause);
    if (result == ZoneFileRead::Ok) rules = std::move(read);
    return result;
}

// The rules of UTC itself, for an empty TZ and a system without a zone.
std::shared_ptr<const ZoneRules> UtcRules() {
    auto rules = std::make_shared<ZoneRules>();
    rules->types.push_back({0, false, "UTC"});
    return rules;
}

// LookUpZoneName: a name of the database, as --zone or TZ gives it.
// Returns: Ok with rules read from its zone file, when the name is listed in
//          tzdata.zi and its file is a zone file; else the reason, and for a
//          name not listed, suggestion set to a listed one that differs only
//          in case, if there is one (never the name itself).
ZoneChoice LookUpZoneName(std::string_view text, std::shared_ptr<const ZoneRules>& rules,
                          std::string& suggestion) {
    // A control character makes no path either: the text is simply no name.
    if (HasControlCharacter(text)) return ZoneChoice::NotAName;
    if (IsPathLike(text)) return ZoneChoice::PathLike;
    if (!IsZoneNameText(text)) return ZoneChoice::NotAName;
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
    std::string cause;
    return LoadZoneFile(directory + "/" + name, rules, cause) == ZoneFileRead::Ok
               ? ZoneChoice::Ok
               : ZoneChoice::MissingZoneFile;
}

ZoneChoice ChooseNamedZone(std::string_view text, Zone& zone, std::string& suggestion) {
    std::shared_ptr<const ZoneRules> rules;
    const ZoneChoice choice = LookUpZoneName(text, rules, suggestion);
    if (choice != ZoneChoice::Ok) return choice;
    zone = {ZoneKind::Named, TimeScale::UTC, 0, std::string(text), std::move(rules)};
    return ZoneChoice::Ok;
}

// LooksLikeTzRule: TZ meant as a rule of POSIX (XBD 8.3), which glibc reads
// without a file: anything in <...> first, or letters and then the offset's
// sign or first digit, as in "EST5EDT", "<+0330>-3:30" and
// "CET-1CEST,M3.5.0,M10.5.0/3". Whether it is a good rule (three letters at
// least, and so on) is ParseTzRule's to say.
bool LooksLikeTzRule(std::string_view tz) {
    if (!tz.empty() && tz[0] == '<') return true;
    std::size_t at = 0;
    while (at < tz.size() && std::isalpha(static_cast<unsigned char>(tz[at]))) ++at;
    if (at == 0) return false;
    if (at < tz.size() && (tz[at] == '+' || tz[at] == '-')) ++at;
    return at < tz.size() && std::isdigit(static_cast<unsigned char>(tz[at])) != 0;
}

// IsAbsolutePath: whether TZ gives a zone file by its full path: one that
// starts with '/', or on Windows also with a drive ("C:\\" or "C:/").
bool IsAbsolutePath(std::string_view name) {
#if defined(_WIN32)
    if (name.size() > 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
        (name[2] == '/' || name[2] == '\\')) {
        return true;
    }
#endif
    return !name.empty() && name.front() == '/';
}

// The system's own zone, for "local" without TZ: its file must be a zone
// file, where glibc would take anything else as UTC without a word.
ZoneChoice LoadSystemZone(std::shared_ptr<const ZoneRules>& rules, std::string& note) {
    std::string path, cause;
    switch (FindSystemZone(path, cause)) {
        case SystemZoneFind::Utc: rules = UtcRules(); return ZoneChoice::Ok;
        case SystemZoneFind::Unknown: note = cause; return ZoneChoice::BadSystemZone;
        case SystemZoneFind::File: break;
    }
    switch (LoadZoneFile(path, rules, cause)) {
        case ZoneFileRead::Ok: return ZoneChoice::Ok;
        case ZoneFileRead::Missing: note = "the system's zone file " + path + " cannot be read"; break;
        case ZoneFileRead::NotAZoneFile:
            note = "the system's zone file " + path + " is no zone file: " + cause;
            break;
    }
    return ZoneChoice::BadSystemZone;
}

// LoadLocalZone: the rules TZ names for the local zone, in glibc's order.
ZoneChoice LoadLocalZone(std::shared_ptr<const ZoneRules>& rules, std::string& note) {
    const char* const tz = std::getenv("TZ");
    if (tz == nullptr) return LoadSystemZone(rules, note);
    if (*tz == '\0') {  // UTC, as POSIX has it
        rules = UtcRules();
        return ZoneChoice::Ok;
    }
    std::string_view name = tz;
    if (name.front() == ':') name.remove_prefix(1);
    if (name.empty()) return LoadSystemZone(rules, note);  // ":" alone
    std::string cause;
    if (IsAbsolutePath(name)) {
        return LoadZoneFile(std::string(name), rules, cause) == ZoneFileRead::Ok
                   ? ZoneChoice::Ok
                   : ZoneChoice::UnknownLocal;
    }
    const ZoneChoice found = LookUpZoneName(name, rules, note);
    if (found == ZoneChoice::Ok || found == ZoneChoice::MissingZoneFile) return found;
    if (LooksLikeTzRule(name)) {
        TzRule rule;
        note.clear();
        if (!ParseTzRule(name, rule, note)) return ZoneChoice::BadTzRule;
        auto ruled = std::make_shared<ZoneRules>();
        ruled->closingRule = rule;
        rules = std::move(ruled);
        return ZoneChoice::Ok;
    }
    return found == ZoneChoice::NoDatabase ? found : ZoneChoice::UnknownLocal;
}

}  // namespace

ZoneChoice ChooseZone(std::string_view text, Zone& zone, std::string& note) {
    if (text == "TT" || text == "UT1" || text == "UTC") {
        const TimeScale scale =
            text == "TT" ? TimeScale::TT : text == "UT1" ? TimeScale::UT1 : TimeScale::UTC;
        zone = {ZoneKind::Scale, scale, 0, {}, nullptr};
        return ZoneChoice::Ok;
    }
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        std::int32_t seconds = 0;
        switch (ParseUtcOffset(text, seconds)) {
            case UtcOffsetParse::Malformed: return ZoneChoice::MalformedOffset;
            case UtcOffsetParse::OutOfRange: return ZoneChoice::OffsetOutOfRange;
            case UtcOffsetParse::Ok: break;
        }
        zone = {ZoneKind::FixedOffset, TimeScale::UTC, seconds, {}, nullptr};
        return ZoneChoice::Ok;
    }
    if (text == "local") {
        std::shared_ptr<const ZoneRules> rules;
        if (const ZoneChoice choice = LoadLocalZone(rules, note); choice != ZoneChoice::Ok) {
            return choice;
        }
        zone = {ZoneKind::Local, TimeScale::UTC, 0, {}, std::move(rules)};
        return ZoneChoice::Ok;
    }
    return ChooseNamedZone(text, zone, note);
}

bool OffsetAt(const Zone& zone, const ClockReading& utc, ZoneOffset& out) {
    if (zone.kind == ZoneKind::FixedOffset || zone.kind == ZoneKind::Scale) {
        out = {zone.offsetSeconds, FormatUtcOffset(zone.offsetSeconds)};
        return true;
    }
    // Far outside any year of the true model; keeps the instant within what
    // the rules take.
    constexpr std::int64_t kMaxDays = std::int64_t{1} << 33;
    const std::int64_t days = utc.dayNumber - kUnixEpochDayNumber;
    if (days > kMaxDays || days < -kMaxDays || zone.rules == nullptr) return false;
    const std::int64_t posixSeconds = days * 86400 + std::min<std::int32_t>(utc.secondOfDay, 86399);
    out = ZoneRulesOffsetAt(*zone.rules, posixSeconds);
    return true;
}

}  // namespace dunmoral
