#pragma once
// Zone files made in the test, byte by byte as RFC 8536 lays them out, so
// that the reader meets both good files and each way a file can be bad.

#include <cstdint>
#include <string>
#include <vector>

namespace dunmoral::test {

struct TzifType {
    std::int32_t offsetSeconds;
    bool daylight;
    std::string abbreviation;
};

inline void PutBigEndian(std::string& out, std::uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xff);
}

// A version 2 file: an empty version 1 block, then the 64-bit block with
// the changes (POSIX seconds, each with its type) and the closing rule.
inline std::string TzifBytes(const std::vector<std::pair<std::int64_t, std::uint8_t>>& changes,
                             const std::vector<TzifType>& types, const std::string& closingRule) {
    std::string chars;
    std::vector<std::uint8_t> at;
    for (const TzifType& type : types) {
        at.push_back(static_cast<std::uint8_t>(chars.size()));
        chars += type.abbreviation + '\0';
    }
    const auto header = [&](std::string& out, std::uint32_t changeCount, std::uint32_t typeCount,
                            std::uint32_t charCount) {
        out += "TZif2";
        out += std::string(15, '\0');
        for (std::uint32_t count : {0u, 0u, 0u, changeCount, typeCount, charCount}) PutBigEndian(out, count, 4);
    };
    std::string out;
    header(out, 0, 1, 1);
    out += std::string(6, '\0') + '\0';  // version 1: one type of UTC, one character
    header(out, static_cast<std::uint32_t>(changes.size()), static_cast<std::uint32_t>(types.size()),
           static_cast<std::uint32_t>(chars.size()));
    for (const auto& change : changes) PutBigEndian(out, static_cast<std::uint64_t>(change.first), 8);
    for (const auto& change : changes) out += static_cast<char>(change.second);
    for (std::size_t i = 0; i < types.size(); ++i) {
        PutBigEndian(out, static_cast<std::uint32_t>(types[i].offsetSeconds), 4);
        out += static_cast<char>(types[i].daylight);
        out += static_cast<char>(at[i]);
    }
    out += chars;
    out += "\n" + closingRule + "\n";
    return out;
}

// Berlin's zone in small: local mean time, then CET from 1893, and the rule
// of today from 1980 (a change that the fixture takes as its last).
inline std::string BerlinLikeTzif() {
    return TzifBytes({{-2422051208, 1}, {315964800, 1}},
                     {{3208, false, "LMT"}, {3600, false, "CET"}, {7200, true, "CEST"}},
                     "CET-1CEST,M3.5.0,M10.5.0/3");
}

}  // namespace dunmoral::test
