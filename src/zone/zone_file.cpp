#include "zone/zone_file.h"

#include <algorithm>
#include <fstream>
#include <functional>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "zone/utc_offset.h"
#include "zone/zone_names.h"

namespace dunmoral {
namespace {

constexpr std::size_t kMaxZoneFileBytes = std::size_t{1} << 20;

// The file's bytes and a place in them; reads past the end fail.
struct ByteReader {
    const std::string& bytes;
    std::size_t at = 0;

    bool Has(std::size_t count) const { return count <= bytes.size() - at; }
    std::int64_t Signed(int width) {  // big-endian, two's complement
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at++]);
        if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<std::int64_t>(value);
    }
};

// The six counts of a header (RFC 8536 3.1), after its magic and version.
struct Counts {
    std::uint32_t isUt, isStd, leaps, changes, types, chars;
};

bool ReadHeader(ByteReader& in, char& version, Counts& counts) {
    if (!in.Has(44) || in.bytes.compare(in.at, 4, "TZif") != 0) return false;
    version = in.bytes[in.at + 4];
    in.at += 20;
    std::uint32_t* const fields[] = {&counts.isUt, &counts.isStd, &counts.leaps,
                                     &counts.changes, &counts.types, &counts.chars};
    for (std::uint32_t* field : fields) *field = static_cast<std::uint32_t>(in.Signed(4));
    return true;
}

std::size_t BlockBytes(const Counts& c, std::size_t timeBytes) {
    return std::size_t{c.changes} * (timeBytes + 1) + std::size_t{c.types} * 6 + c.chars +
           std::size_t{c.leaps} * (timeBytes + 4) + c.isStd + c.isUt;
}

bool Fail(std::string& cause, const char* text) {
    cause = text;
    return false;
}

// The changes, types and abbreviations of one data block (RFC 8536 3.2).
bool ReadBlock(ByteReader& in, const Counts& c, int timeBytes, ZoneRules& rules, std::string& cause) {
    if (c.types == 0 || c.types > 256 || c.chars == 0) return Fail(cause, "its tables are empty");
    if (c.leaps != 0) return Fail(cause, "it counts leap seconds (a \"right\" zone file)");
    if ((c.isStd != 0 && c.isStd != c.types) || (c.isUt != 0 && c.isUt != c.types) ||
        !in.Has(BlockBytes(c, static_cast<std::size_t>(timeBytes)))) {
        return Fail(cause, "its tables do not hold together");
    }
    for (std::uint32_t i = 0; i < c.changes; ++i) rules.changeSeconds.push_back(in.Signed(timeBytes));
    for (std::uint32_t i = 0; i < c.changes; ++i) rules.changeTypes.push_back(static_cast<std::uint8_t>(in.Signed(1)));
    std::vector<std::uint8_t> abbreviationAt;
    for (std::uint32_t i = 0; i < c.types; ++i) {
        const std::int64_t offset = in.Signed(4);
        const bool daylight = in.Signed(1) != 0;
        abbreviationAt.push_back(static_cast<std::uint8_t>(in.Signed(1)));
        if (offset > kMaxUtcOffsetSeconds || offset < -kMaxUtcOffsetSeconds) {
            return Fail(cause, "an offset in it lies beyond 15:59:59 of UTC");
        }
        rules.types.push_back({static_cast<std::int32_t>(offset), daylight, {}});
    }
    const std::string chars = in.bytes.substr(in.at, c.chars);
    in.at += c.chars + c.isStd + c.isUt;
    for (std::uint32_t i = 0; i < c.types; ++i) {
        const std::size_t from = abbreviationAt[i], to = chars.find('\0', from);
        if (from >= chars.size() || to == std::string::npos) return Fail(cause, "an abbreviation in it is not ended");
        rules.types[i].abbreviation = chars.substr(from, to - from);
        const std::string& text = rules.types[i].abbreviation;
        if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch > 0x20 && ch < 0x7f; })) {
            return Fail(cause, "an abbreviation in it is not printable ASCII");
        }
    }
    const bool rising = std::adjacent_find(rules.changeSeconds.begin(), rules.changeSeconds.end(),
                                           std::greater_equal<>()) == rules.changeSeconds.end();
    const bool typed = std::all_of(rules.changeTypes.begin(), rules.changeTypes.end(),
                                   [&](std::uint8_t t) { return t < c.types; });
    return rising && typed ? true : Fail(cause, "its changes are out of order or of no type");
}

// The closing rule: a newline, a TZ rule (empty for none), a newline.
bool ReadFooter(ByteReader& in, ZoneRules& rules, std::string& cause) {
    const std::size_t end = in.bytes.find('\n', in.at + 1);
    if (!in.Has(2) || in.bytes[in.at] != '\n' || end == std::string::npos) {
        return Fail(cause, "its closing rule is not between two newlines");
    }
    const std::string text = in.bytes.substr(in.at + 1, end - in.at - 1);
    if (text.empty()) return true;
    TzRule rule;
    if (!ParseTzRule(text, rule, cause)) {
        cause = "its closing rule is no TZ rule: " + cause;
        return false;
    }
    rules.closingRule = rule;
    return true;
}

bool IsFolder(const std::string& path) {
#if defined(_WIN32)
    static_cast<void>(path);
    return false;  // a folder does not open as a file there
#else
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

}  // namespace

ZoneFileRead ReadZoneFile(const std::string& path, ZoneRules& rules, std::string& cause) {
    rules = ZoneRules{};
    std::ifstream file = OpenForReading(path, std::ios::binary);
    if (!file || IsFolder(path)) return ZoneFileRead::Missing;
    std::string bytes;
    bytes.resize(kMaxZoneFileBytes + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kMaxZoneFileBytes) {
        cause = "it is over 1 MiB long";
        return ZoneFileRead::NotAZoneFile;
    }

    ByteReader in{bytes};
    char version = 0;
    Counts counts{};
    if (!ReadHeader(in, version, counts)) {
        cause = "it does not begin as a TZif file (RFC 8536) does";
        return ZoneFileRead::NotAZoneFile;
    }
    if (version != '\0' && version != '2' && version != '3' && version != '4') {
        cause = "its TZif version is none of 1 to 4";
        return ZoneFileRead::NotAZoneFile;
    }
    bool ok = true;
    if (version == '\0') {
        ok = ReadBlock(in, counts, 4, rules, cause);
    } else if (in.Has(BlockBytes(counts, 4))) {
        in.at += BlockBytes(counts, 4);  // version 1's block, repeated below in 64 bits
        ok = (ReadHeader(in, version, counts) || Fail(cause, "its second header is missing")) &&
             ReadBlock(in, counts, 8, rules, cause) && ReadFooter(in, rules, cause);
    } else {
        ok = Fail(cause, "its tables do not hold together");
    }
    return ok ? ZoneFileRead::Ok : ZoneFileRead::NotAZoneFile;
}

ZoneOffset ZoneRulesOffsetAt(const ZoneRules& rules, std::int64_t posixSeconds) {
    const auto& changes = rules.changeSeconds;
    const auto typeOffset = [&](std::size_t type) {
        return ZoneOffset{rules.types[type].offsetSeconds, rules.types[type].abbreviation};
    };
    if (changes.empty() || posixSeconds < changes.front()) {
        if (rules.types.empty() && rules.closingRule) return TzRuleOffsetAt(*rules.closingRule, posixSeconds);
        const auto standard = std::find_if(rules.types.begin(), rules.types.end(),
                                           [](const ZoneRules::LocalType& t) { return !t.daylight; });
        return typeOffset(standard == rules.types.end() ? 0 : static_cast<std::size_t>(standard - rules.types.begin()));
    }
    if (posixSeconds >= changes.back() && rules.closingRule) {
        return TzRuleOffsetAt(*rules.closingRule, posixSeconds);
    }
    const auto after = std::upper_bound(changes.begin(), changes.end(), posixSeconds);
    return typeOffset(rules.changeTypes[static_cast<std::size_t>(after - changes.begin()) - 1]);
}

}  // namespace dunmoral
