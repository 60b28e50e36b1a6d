#include "zone/tz_rule.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "astro/proleptic_gregorian.h"
#include "zone/utc_offset.h"

namespace dunmoral {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The text still to read, and the first fault found in it.
struct RuleReader {
    std::string_view rest;
    std::string cause;

    bool Fail(std::string text) {
        if (cause.empty()) cause = std::move(text);
        return false;
    }
    bool Take(char c) {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    // Up to maxDigits decimal digits, at least one; false if there are none.
    bool Number(int maxDigits, std::int32_t& value) {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && !rest.empty() && IsAsciiDigit(rest.front())) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
            ++digits;
        }
        return digits > 0;
    }
};

// An abbreviation: three or more letters, or in <...> three or more letters,
// digits, '+' and '-' (XBD 8.3).
bool ReadAbbreviation(RuleReader& in, std::string& abbreviation) {
    abbreviation.clear();
    if (in.Take('<')) {
        const std::size_t close = in.rest.find('>');
        if (close == std::string_view::npos) return in.Fail("its '<' is never closed by '>'");
        abbreviation = std::string(in.rest.substr(0, close));
        in.rest.remove_prefix(close + 1);
        const bool allowed = std::all_of(abbreviation.begin(), abbreviation.end(), [](char c) {
            return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-';
        });
        if (!allowed) return in.Fail("an abbreviation in <...> holds only letters, digits, '+' and '-'");
    } else {
        while (!in.rest.empty() && IsAsciiLetter(in.rest.front())) {
            abbreviation += in.rest.front();
            in.rest.remove_prefix(1);
        }
    }
    if (abbreviation.size() < 3) return in.Fail("a zone's abbreviation has at least three characters");
    return true;
}

// [+-]hh[:mm[:ss]], hours of at most maxHourDigits digits and maxHours.
bool ReadTime(RuleReader& in, int maxHourDigits, std::int32_t maxHours, std::int32_t& seconds,
              const char* what) {
    const bool negative = in.Take('-');
    if (!negative) in.Take('+');
    std::int32_t hours = 0, minutes = 0, secs = 0;
    if (!in.Number(maxHourDigits, hours)) return in.Fail(std::string("it has no ") + what);
    if (in.Take(':') && (!in.Number(2, minutes) || minutes > 59 ||
                         (in.Take(':') && (!in.Number(2, secs) || secs > 59)))) {
        return in.Fail(std::string("its ") + what + " has minutes or seconds beyond 59");
    }
    if (hours > maxHours) return in.Fail(std::string("its ") + what + " has too many hours");
    seconds = (negative ? -1 : 1) * (hours * 3600 + minutes * 60 + secs);
    return true;
}

// A UTC offset as a message shows one, of any size.
std::string OffsetWords(std::int32_t seconds) {
    const std::int32_t magnitude = seconds < 0 ? -seconds : seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%c%02d:%02d", seconds < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 3600), static_cast<int>(magnitude / 60 % 60));
    std::string words = text;
    if (magnitude % 60 != 0) {
        std::snprintf(text, sizeof text, ":%02d", static_cast<int>(magnitude % 60));
        words += text;
    }
    return words;
}

// A POSIX offset (west positive, hours 0..24 and, as glibc reads, up to 99)
// as seconds east of UTC, within the command's range.
bool ReadOffset(RuleReader& in, std::int32_t& eastSeconds, const char* what) {
    std::int32_t westSeconds = 0;
    if (!ReadTime(in, 2, 99, westSeconds, what)) return false;
    eastSeconds = -westSeconds;
    if (eastSeconds > kMaxUtcOffsetSeconds || eastSeconds < -kMaxUtcOffsetSeconds) {
        return in.Fail("its " + std::string(what) + " makes UTC" + OffsetWords(eastSeconds) +
                       ", outside " + FormatUtcOffset(-kMaxUtcOffsetSeconds) + ".." +
                       FormatUtcOffset(kMaxUtcOffsetSeconds));
    }
    return true;
}

bool ReadChangeDay(RuleReader& in, TzChangeDay& day) {
    using Form = TzChangeDay::Form;
    const char* const bad = "a day of change is Jn (1..365), n (0..365) or Mm.w.d";
    if (in.Take('J')) {
        day.form = Form::JulianNoLeap;
        if (!in.Number(3, day.day) || day.day < 1 || day.day > 365) return in.Fail(bad);
    } else if (in.Take('M')) {
        day.form = Form::MonthWeekDay;
        if (!in.Number(2, day.month) || day.month < 1 || day.month > 12 || !in.Take('.') ||
            !in.Number(1, day.week) || day.week < 1 || day.week > 5 || !in.Take('.') ||
            !in.Number(1, day.weekday) || day.weekday > 6) {
            return in.Fail(bad);
        }
    } else {
        day.form = Form::ZeroBased;
        if (!in.Number(3, day.day) || day.day > 365) return in.Fail(bad);
    }
    day.timeSeconds = 7200;
    return !in.Take('/') || ReadTime(in, 3, 167, day.timeSeconds, "time of change");
}

// The instant, in POSIX seconds, at which a change falls in a year, its
// local time read at offsetSeconds.
std::int64_t ChangeInstant(const TzChangeDay& day, std::int64_t year, std::int32_t offsetSeconds) {
    using Form = TzChangeDay::Form;
    const std::int64_t january1 = GregorianDayNumber({year, 1, 1});
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    std::int64_t dayNumber = january1 + day.day;
    if (day.form == Form::JulianNoLeap) dayNumber = january1 + day.day - 1 + (leap && day.day >= 60);
    if (day.form == Form::MonthWeekDay) {
        const std::int64_t first = GregorianDayNumber({year, day.month, 1});
        const std::int64_t next = day.month == 12 ? GregorianDayNumber({year + 1, 1, 1})
                                                  : GregorianDayNumber({year, day.month + 1, 1});
        const std::int64_t firstWeekday = ((first + 1) % 7 + 7) % 7;  // Julian day 0 was a Monday
        dayNumber = first + (day.weekday - firstWeekday + 7) % 7 + 7 * (day.week - 1);
        if (dayNumber >= next) dayNumber -= 7;  // week 5: the last in the month
    }
    return (dayNumber - kUnixEpochDayNumber) * 86400 + day.timeSeconds - offsetSeconds;
}

}  // namespace

bool ParseTzRule(std::string_view text, TzRule& rule, std::string& cause) {
    RuleReader in{text, {}};
    rule = TzRule{};
    bool ok = ReadAbbreviation(in, rule.standardAbbreviation) &&
              ReadOffset(in, rule.standardOffsetSeconds, "offset");
    if (ok && !in.rest.empty()) {
        ok = ReadAbbreviation(in, rule.daylightAbbreviation);
        rule.daylightOffsetSeconds = rule.standardOffsetSeconds + 3600;
        if (ok && !in.rest.empty() && in.rest.front() != ',') {
            ok = ReadOffset(in, rule.daylightOffsetSeconds, "daylight offset");
        }
        if (ok && in.rest.empty()) {
            rule.start = {TzChangeDay::Form::MonthWeekDay, 0, 3, 2, 0, 7200};
            rule.end = {TzChangeDay::Form::MonthWeekDay, 0, 11, 1, 0, 7200};
        } else if (ok) {
            ok = (in.Take(',') || in.Fail("its daylight time needs ',' and two days of change")) &&
                 ReadChangeDay(in, rule.start) &&
                 (in.Take(',') || in.Fail("its daylight time needs ',' and two days of change")) &&
                 ReadChangeDay(in, rule.end);
        }
    }
    if (ok && !in.rest.empty()) ok = in.Fail("it goes on after its rule ends");
    if (ok && (rule.daylightOffsetSeconds > kMaxUtcOffsetSeconds ||
               rule.daylightOffsetSeconds < -kMaxUtcOffsetSeconds)) {
        ok = in.Fail("its daylight time makes UTC" + OffsetWords(rule.daylightOffsetSeconds) +
                     ", outside " + FormatUtcOffset(-kMaxUtcOffsetSeconds) + ".." +
                     FormatUtcOffset(kMaxUtcOffsetSeconds));
    }
    cause = in.cause;
    return ok;
}

ZoneOffset TzRuleOffsetAt(const TzRule& rule, std::int64_t posixSeconds) {
    if (rule.daylightAbbreviation.empty()) return {rule.standardOffsetSeconds, rule.standardAbbreviation};
    // The changes of the year before, this year and the next, in time order;
    // where two fall together, daylight time's start comes last and holds.
    const std::int64_t dayNumber =
        kUnixEpochDayNumber + (posixSeconds >= 0 ? posixSeconds / 86400 : -((-posixSeconds + 86399) / 86400));
    const std::int64_t year = GregorianDateOfDay(dayNumber).year;
    std::array<std::pair<std::int64_t, bool>, 6> changes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t changeYear = year - 1 + static_cast<std::int64_t>(i);
        changes[2 * i] = {ChangeInstant(rule.start, changeYear, rule.standardOffsetSeconds), true};
        changes[2 * i + 1] = {ChangeInstant(rule.end, changeYear, rule.daylightOffsetSeconds), false};
    }
    std::sort(changes.begin(), changes.end());
    bool daylight = false;
    for (const auto& [at, toDaylight] : changes) {
        if (at <= posixSeconds) daylight = toDaylight;
    }
    return daylight ? ZoneOffset{rule.daylightOffsetSeconds, rule.daylightAbbreviation}
                    : ZoneOffset{rule.standardOffsetSeconds, rule.standardAbbreviation};
}

}  // namespace dunmoral
