#include "zone/zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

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

#if !defined(_WIN32)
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

ZoneChoice ChooseNamedZone(std::string_view text, Zone& zone, std::string& suggestion) {
    if (IsPathLike(text)) return ZoneChoice::PathLike;
    if (!IsZoneNameText(text)) return ZoneChoice::UnknownName;
    if (!kHasZoneDatabase) return ZoneChoice::NoDatabase;
    const std::string directory = ZoneInfoDirectory();
    std::vector<std::string> names;
    if (!ReadZoneNames(directory, names)) return ZoneChoice::NoDatabase;
    const std::string name(text);
    // glibc reads an unknown or missing zone as UTC without a word, so the
    // name must be listed and its file present before TZ is set.
    if (!std::binary_search(names.begin(), names.end(), name) ||
        !std::ifstream(directory + "/" + name)) {
        const auto similar = std::find_if(names.begin(), names.end(),
                                          [&](const std::string& n) { return SameLetters(n, name); });
        if (similar != names.end()) suggestion = *similar;
        return ZoneChoice::UnknownName;
    }
#if !defined(_WIN32)
    const std::string tz = ":" + directory + "/" + name;
    if (setenv("TZ", tz.c_str(), 1) != 0) return ZoneChoice::NoDatabase;
    tzset();
#endif
    zone = {ZoneKind::Named, TimeScale::UTC, 0, name};
    return ZoneChoice::Ok;
}

}  // namespace

ZoneChoice ChooseZone(std::string_view text, Zone& zone, std::string& suggestion) {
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
#if !defined(_WIN32)
        tzset();
#endif
        zone = {ZoneKind::Local, TimeScale::UTC, 0, {}};
        return ZoneChoice::Ok;
    }
    return ChooseNamedZone(text, zone, suggestion);
}

bool OffsetAt(const Zone& zone, const ClockReading& utc, ZoneOffset& out) {
    if (zone.kind == ZoneKind::FixedOffset || zone.kind == ZoneKind::Scale) {
        out = {zone.offsetSeconds, FormatUtcOffset(zone.offsetSeconds)};
        return true;
    }
#if defined(_WIN32)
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
