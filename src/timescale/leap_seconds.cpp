#include "timescale/leap_seconds.h"

#include <array>
#include <cstdio>

#include "timescale/leap_seconds_table.h"
#include "timescale/sha1.h"

namespace dunmoral {
namespace {

using std::int64_t;

// 1900-01-01, the origin of NTP seconds, as a Julian day number.
constexpr int64_t kNtpEpochDayNumber = 2415021;
constexpr int64_t kSecondsPerDay = 86400;
// Larger numbers are no times or offsets of this table; the bounds also keep
// every sum below in range.
constexpr int64_t kMaxNtpSeconds = int64_t{1} << 48;
constexpr int64_t kMaxTaiMinusUtc = 3599;
constexpr long kMaxFileBytes = 1 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Reads a decimal number no larger than limit from the start of s and
// removes it; false if there is none or it is too large.
bool TakeNumber(std::string_view& s, int64_t limit, int64_t& value) {
    s = TrimStart(s);
    std::size_t n = 0;
    value = 0;
    for (; n < s.size() && s[n] >= '0' && s[n] <= '9'; ++n) {
        value = value * 10 + (s[n] - '0');
        if (value > limit) return false;
    }
    s.remove_prefix(n);
    return n > 0;
}

// Nothing left but blanks or a comment.
bool AtLineEnd(std::string_view s) {
    s = TrimStart(s);
    return s.empty() || s.front() == '#';
}

LeapSecondsLoad Fault(int line, const char* what) {
    return {LeapSecondsLoad::Status::Malformed, {}, "line " + std::to_string(line) + ": " + what};
}

// The digits of a line, which the list's hash covers.
void AppendDigits(std::string_view line, std::string& digits) {
    for (const char c : line) {
        if (c >= '0' && c <= '9') digits += c;
    }
}

// The five hexadecimal words of a "#h" line (leading zeros may be left out).
bool ParseHash(std::string_view s, std::array<std::uint32_t, 5>& words) {
    for (std::uint32_t& word : words) {
        s = TrimStart(s);
        std::size_t n = 0;
        word = 0;
        for (; n < s.size() && n < 8; ++n) {
            const char c = s[n];
            const int v = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (v < 0) break;
            word = word << 4 | static_cast<std::uint32_t>(v);
        }
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return TrimStart(s).empty();
}

LeapSecondsLoad Fault(const char* what) {
    return {LeapSecondsLoad::Status::Malformed, {}, what};
}

}  // namespace

LeapSecondsLoad ParseLeapSecondsList(std::string_view text) {
    LeapSecondTable table{{}, 0};
    int64_t expiry = -1;
    int lineNumber = 0;
    std::string hashed;  // the digits of the "#$", "#@" and data lines, in order
    int hashLine = 0;
    std::array<std::uint32_t, 5> hash{};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.substr(0, 2) == "#$") {
            AppendDigits(line, hashed);
            continue;
        }
        if (line.substr(0, 2) == "#h") {
            if (!ParseHash(line.substr(2), hash)) return Fault(lineNumber, "hash is not five hex words");
            hashLine = lineNumber;
            continue;
        }
        if (line.substr(0, 2) == "#@") {
            line.remove_prefix(2);
            AppendDigits(line, hashed);
            if (!TakeNumber(line, kMaxNtpSeconds, expiry) || !AtLineEnd(line) ||
                expiry % kSecondsPerDay != 0) {
                return Fault(lineNumber, "expiry is not a time at 00:00 UTC");
            }
            continue;
        }
        if (AtLineEnd(line)) continue;  // a comment or a blank line

        AppendDigits(line.substr(0, line.find('#')), hashed);
        int64_t ntpSeconds = 0;
        int64_t offset = 0;
        if (!TakeNumber(line, kMaxNtpSeconds, ntpSeconds) ||
            !TakeNumber(line, kMaxTaiMinusUtc, offset) || !AtLineEnd(line)) {
            return Fault(lineNumber, "not \"NTP-seconds TAI-UTC\"");
        }
        if (ntpSeconds % kSecondsPerDay != 0) return Fault(lineNumber, "time is not at 00:00 UTC");
        const LeapSecondEntry entry{kNtpEpochDayNumber + ntpSeconds / kSecondsPerDay,
                                    static_cast<std::int32_t>(offset)};
        if (!table.entries.empty()) {
            const LeapSecondEntry& last = table.entries.back();
            if (entry.dayNumber <= last.dayNumber) return Fault(lineNumber, "time not increasing");
            const std::int32_t step = entry.taiMinusUtc - last.taiMinusUtc;
            if (step != 1 && step != -1) return Fault(lineNumber, "offset changes by other than 1 s");
        }
        table.entries.push_back(entry);
    }
    if (hashLine != 0 && Sha1(hashed) != hash) {
        return Fault(hashLine, "hash does not match the data");
    }
    if (table.entries.empty()) return Fault("no leap-second entries");
    if (expiry < 0) return Fault("no expiry (#@) line");
    table.expiryDayNumber = kNtpEpochDayNumber + expiry / kSecondsPerDay;
    if (table.expiryDayNumber <= table.entries.back().dayNumber) {
        return Fault("expiry is not after the last entry");
    }
    return {LeapSecondsLoad::Status::Ok, std::move(table), {}};
}

LeapSecondsLoad LoadLeapSecondsList(const char* path) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return {LeapSecondsLoad::Status::Missing, {}, {}};
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           text.size() <= static_cast<std::size_t>(kMaxFileBytes)) {
        text.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return Fault("read error");
    if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) return Fault("larger than 1 MiB");
    return ParseLeapSecondsList(text);
}

LeapSecondTable BuiltInLeapSecondTable() {
    LeapSecondTable table{{}, kNtpEpochDayNumber + kBuiltInLeapSecondsExpiry / kSecondsPerDay};
    for (const BuiltInLeapSecond& leap : kBuiltInLeapSeconds) {
        table.entries.push_back({kNtpEpochDayNumber + leap.ntpSeconds / kSecondsPerDay,
                                 leap.taiMinusUtc});
    }
    return table;
}

const char* SystemLeapSecondsPath() {
#ifdef _WIN32
    return nullptr;
#else
    return "/usr/share/zoneinfo/leap-seconds.list";
#endif
}

LeapSecondTable ChooseLeapSecondTable(const char* path, std::FILE* report) {
    LeapSecondTable builtIn = BuiltInLeapSecondTable();
    LeapSecondsLoad loaded = LoadLeapSecondsList(path);
    if (loaded.status == LeapSecondsLoad::Status::Malformed) {
        std::fprintf(report, "dunmoral: %s: %s; using the built-in leap-second table\n", path,
                     loaded.problem.c_str());
    }
    if (loaded.status != LeapSecondsLoad::Status::Ok ||
        loaded.table.expiryDayNumber < builtIn.expiryDayNumber) {
        return builtIn;
    }
    return std::move(loaded.table);
}

const LeapSecondTable& ActiveLeapSecondTable() {
    static const LeapSecondTable table = ChooseLeapSecondTable(SystemLeapSecondsPath(), stderr);
    return table;
}

}  // namespace dunmoral
