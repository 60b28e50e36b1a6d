#include "zone/zone_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

#include "astro/proleptic_gregorian.h"

namespace dunmoral {
namespace {

// Bytes of the file, read from the front; every read is checked.
class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}
    bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::int64_t BigEndian(std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
        }
        if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<std::int64_t>(value);
    }
    void Skip(std::size_t count) { at_ += count; }
    std::size_t At() const { return at_; }
    std::string_view Rest() const { return std::string_view(bytes_).substr(at_); }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

struct Counts {
    std::size_t isUt, isStd, leap, time, type, chars;
};

// The header's six counts, after the magic and the version.
bool ReadHeader(ByteReader& in, char& version, Counts& counts) {
    if (!in.Has(44) || in.Rest().substr(0, 4) != "TZif") return false;
    version = in.Rest()[4];
    in.Skip(20);
    std::size_t* fields[] = {&counts.isUt, &counts.isStd, &counts.leap,
                             &counts.time, &counts.type,  &counts.chars};
    for (std::size_t* field : fields) {
        const std::int64_t value = in.BigEndian(4);
        if (value < 0 || value > 100000) return false;
        *field = static_cast<std::size_t>(value);
    }
    return counts.type > 0;
}

std::size_t BlockSize(const Counts& c, std::size_t timeWidth) {
    return c.time * (timeWidth + 1) + c.type * 6 + c.chars + c.leap * (timeWidth + 4) + c.isStd +
           c.isUt;
}

// An abbreviation as printed: printable ASCII, at most 32 characters.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 32)) {
        const auto u = static_cast<unsigned char>(c);
        out += u > 0x20 && u < 0x7f ? c : '?';
    }
    return out;
}

bool ReadDataBlock(ByteReader& in, const Counts& c, ZoneRules& rules) {
    if (!in.Has(BlockSize(c, 8))) return false;
    for (std::size_t i = 0; i < c.time; ++i) rules.transitions.push_back(in.BigEndian(8));
    for (std::size_t i = 0; i < c.time; ++i) {
        const auto type = static_cast<std::uint8_t>(in.BigEndian(1));
        if (type >= c.type) return false;
        rules.typeOfTransition.push_back(type);
    }
    std::vector<std::size_t> nameAt;
    for (std::size_t i = 0; i < c.type; ++i) {
        ZoneLocalType type;
        type.offsetSeconds = static_cast<std::int32_t>(in.BigEndian(4));
        type.isDst = in.BigEndian(1) != 0;
        nameAt.push_back(static_cast<std::size_t>(in.BigEndian(1)));
        rules.types.push_back(type);
    }
    const std::string_view names = in.Rest().substr(0, c.chars);
    for (std::size_t i = 0; i < c.type; ++i) {
        if (nameAt[i] >= names.size()) return false;
        const std::string_view name = names.substr(nameAt[i]);
        rules.types[i].abbreviation = Printable(name.substr(0, name.find('\0')));
    }
    in.Skip(c.chars + c.leap * 12 + c.isStd + c.isUt);
    return std::is_sorted(rules.transitions.begin(), rules.transitions.end());
}

// The POSIX TZ rule string, read from the front.
class RuleReader {
public:
    explicit RuleReader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool PeekNameStart() const {
        return at_ < text_.size() && (text_[at_] == '<' || std::isalpha(Byte()));
    }
    // A name: three or more letters, or anything but '>' within <...>.
    bool Name(std::string& name) {
        const std::size_t start = at_;
        if (Take('<')) {
            const std::size_t end = text_.find('>', at_);
            if (end == std::string_view::npos) return false;
            name = Printable(text_.substr(at_, end - at_));
            at_ = end + 1;
            return !name.empty();
        }
        while (at_ < text_.size() && std::isalpha(Byte())) ++at_;
        name = Printable(text_.substr(start, at_ - start));
        return at_ - start >= 3;
    }
    // [+-]hh[:mm[:ss]], hours up to maxHours.
    bool Time(std::int32_t& seconds, std::int32_t maxHours) {
        const bool negative = Take('-');
        if (!negative) Take('+');
        std::int32_t parts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !Take(':')) break;
            if (!Number(parts[i], i == 0 ? maxHours : 59)) return false;
        }
        seconds = (parts[0] * 3600 + parts[1] * 60 + parts[2]) * (negative ? -1 : 1);
        return true;
    }
    bool Number(std::int32_t& value, std::int32_t max) {
        const std::size_t start = at_;
        value = 0;
        while (at_ < text_.size() && std::isdigit(Byte()) && at_ - start < 3) {
            value = value * 10 + (text_[at_++] - '0');
        }
        return at_ > start && value <= max;
    }

private:
    int Byte() const { return static_cast<unsigned char>(text_[at_]); }
    std::string_view text_;
    std::size_t at_ = 0;
};

bool ReadChange(RuleReader& in, ZoneRule::Change& change) {
    if (!in.Take(',')) return false;
    if (in.Take('J')) {
        change.form = 'J';
        if (!in.Number(change.day, 365) || change.day < 1) return false;
    } else if (in.Take('M')) {
        change.form = 'M';
        if (!in.Number(change.month, 12) || change.month < 1 || !in.Take('.') ||
            !in.Number(change.week, 5) || change.week < 1 || !in.Take('.') ||
            !in.Number(change.day, 6)) {
            return false;
        }
    } else {
        change.form = 'D';
        if (!in.Number(change.day, 365)) return false;
    }
    change.timeSeconds = 7200;
    return !in.Take('/') || in.Time(change.timeSeconds, 167);
}

// ParseRule: a footer such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<+0545>-5:45".
bool ParseRule(std::string_view text, ZoneRule& rule) {
    RuleReader in(text);
    std::int32_t west = 0;
    if (!in.Name(rule.standard.abbreviation) || !in.Time(west, 24)) return false;
    rule.standard.offsetSeconds = -west;
    rule.present = true;
    if (in.AtEnd()) return true;
    rule.hasDaylight = true;
    rule.daylight.isDst = true;
    rule.daylight.offsetSeconds = rule.standard.offsetSeconds + 3600;
    if (!in.Name(rule.daylight.abbreviation)) return false;
    if (!in.Peek(',') && !in.AtEnd()) {
        if (!in.Time(west, 24)) return false;
        rule.daylight.offsetSeconds = -west;
    }
    if (in.AtEnd()) {  // no dates: the United States' rule, as glibc takes it
        rule.toDaylight = {'M', 0, 2, 3, 7200};
        rule.toStandard = {'M', 0, 1, 11, 7200};
        return true;
    }
    return ReadChange(in, rule.toDaylight) && ReadChange(in, rule.toStandard) && in.AtEnd();
}

// The day number of a change's date in a Gregorian year.
std::int64_t ChangeDay(const ZoneRule::Change& change, std::int64_t year) {
    const std::int64_t january1 = GregorianDayNumber({year, 1, 1});
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (change.form == 'J') return january1 + change.day - 1 + (leap && change.day >= 60 ? 1 : 0);
    if (change.form == 'D') return january1 + change.day;
    const std::int64_t first = GregorianDayNumber({year, change.month, 1});
    // Day numbers count from a Monday at 0, so (n + 1) mod 7 is the weekday, 0 Sunday.
    const std::int64_t weekday = ((first + 1) % 7 + 7) % 7;
    std::int64_t day = first + (change.day - weekday + 7) % 7 + 7 * (change.week - 1);
    const std::int32_t nextMonth = change.month == 12 ? 1 : change.month + 1;
    const std::int64_t monthEnd = GregorianDayNumber({change.month == 12 ? year + 1 : year, nextMonth, 1});
    while (day >= monthEnd) day -= 7;
    return day;
}

// The POSIX second a change happens at, given the offset in force before it.
std::int64_t ChangeSeconds(const ZoneRule::Change& change, std::int64_t year,
                           std::int32_t offsetBefore) {
    return (ChangeDay(change, year) - kUnixEpochDayNumber) * 86400 + change.timeSeconds - offsetBefore;
}

ZoneOffset RuleOffsetAt(const ZoneRule& rule, std::int64_t posixSeconds) {
    const ZoneLocalType* inForce = &rule.standard;
    if (rule.hasDaylight) {
        const std::int64_t year =
            GregorianDateOfDay(kUnixEpochDayNumber + (posixSeconds >= 0 ? posixSeconds / 86400
                                                                         : -((-posixSeconds + 86399) / 86400)))
                .year;
        std::int64_t latest = INT64_MIN;
        for (std::int64_t y = year - 1; y <= year + 1; ++y) {
            const std::int64_t toDaylight =
                ChangeSeconds(rule.toDaylight, y, rule.standard.offsetSeconds);
            const std::int64_t toStandard =
                ChangeSeconds(rule.toStandard, y, rule.daylight.offsetSeconds);
            if (toDaylight <= posixSeconds && toDaylight > latest) {
                latest = toDaylight;
                inForce = &rule.daylight;
            }
            if (toStandard <= posixSeconds && toStandard >= latest) {
                latest = toStandard;
                inForce = &rule.standard;
            }
        }
    }
    return {inForce->offsetSeconds, inForce->abbreviation};
}

}  // namespace

bool ReadZoneRules(const std::string& path, ZoneRules& rules) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    constexpr std::size_t kMaxFileBytes = 1 << 20;
    std::string bytes;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (bytes.size() > kMaxFileBytes) return false;
    ByteReader in(bytes);
    char version = 0;
    Counts counts{};
    if (!ReadHeader(in, version, counts) || version < '2') return false;
    const std::size_t v1Size = BlockSize(counts, 4);
    if (!in.Has(v1Size)) return false;
    in.Skip(v1Size);
    ZoneRules read;
    if (!ReadHeader(in, version, counts) || !ReadDataBlock(in, counts, read)) return false;
    const std::string_view rest = in.Rest();
    if (rest.size() < 2 || rest[0] != '\n') return false;
    const std::size_t end = rest.find('\n', 1);
    if (end == std::string_view::npos) return false;
    const std::string_view footer = rest.substr(1, end - 1);
    if (!footer.empty() && !ParseRule(footer, read.rule)) return false;
    rules = std::move(read);
    return true;
}

ZoneOffset RulesOffsetAt(const ZoneRules& rules, std::int64_t posixSeconds) {
    const auto later = std::upper_bound(rules.transitions.begin(), rules.transitions.end(), posixSeconds);
    if (later == rules.transitions.end() && rules.rule.present) {
        return RuleOffsetAt(rules.rule, posixSeconds);
    }
    if (later == rules.transitions.begin()) {
        const auto standard = std::find_if(rules.types.begin(), rules.types.end(),
                                           [](const ZoneLocalType& t) { return !t.isDst; });
        const ZoneLocalType& type = standard != rules.types.end() ? *standard : rules.types.front();
        return {type.offsetSeconds, type.abbreviation};
    }
    const ZoneLocalType& type =
        rules.types[rules.typeOfTransition[static_cast<std::size_t>(later - rules.transitions.begin()) - 1]];
    return {type.offsetSeconds, type.abbreviation};
}

}  // namespace dunmoral
