#pragma once
// A zone's rule as POSIX writes it in TZ (XBD 8.3): "EST5EDT,M3.2.0,M11.1.0",
// "<+0545>-5:45", "CET-1CEST,M3.5.0,M10.5.0/3". The zone files of the tz
// database close with one such rule for the years after their last
// transition (RFC 8536 3.3), and TZ may give one for the local zone.

#include <cstdint>
#include <string>
#include <string_view>

namespace dunmoral {

// The offset in force at an instant and its abbreviation ("CET", "LMT",
// "+0545"; for a fixed offset, the offset as FormatUtcOffset writes it).
struct ZoneOffset {
    std::int32_t seconds = 0;
    std::string abbreviation;
};

// The day a change of offset falls on, and its local time of day.
struct TzChangeDay {
    enum class Form { JulianNoLeap, ZeroBased, MonthWeekDay };
    Form form = Form::MonthWeekDay;
    std::int32_t day = 0;      // Jn: 1..365, Feb 29 never counted; n: 0..365
    std::int32_t month = 0;    // Mm.w.d: 1..12
    std::int32_t week = 0;     //   1..5, 5 the last such weekday of the month
    std::int32_t weekday = 0;  //   0..6, 0 Sunday
    std::int32_t timeSeconds = 7200;  // -167 h..167 h (RFC 8536 3.3.1), 02:00 unless given
};

struct TzRule {
    std::string standardAbbreviation;
    std::string daylightAbbreviation;  // empty: no daylight saving time
    std::int32_t standardOffsetSeconds = 0;  // east of UTC
    std::int32_t daylightOffsetSeconds = 0;
    TzChangeDay start;  // to daylight saving time, in standard time
    TzChangeDay end;    // back, in daylight saving time
};

// ParseTzRule: a TZ rule, read strictly.
//
// Given:   text, any bytes.
// Returns: true with rule filled in when text is a rule of XBD 8.3, with
//          RFC 8536's hours -167..167 for the time of a change, and both
//          offsets within kMaxUtcOffsetSeconds; a daylight time without
//          its days changes as the United States' has since 2007
//          (M3.2.0,M11.1.0). Otherwise false, with cause saying what is
//          wrong in words for a message: an abbreviation shorter than three
//          characters or holding others than letters (or, within <...>,
//          letters, digits, '+' and '-'), a missing or malformed offset, an
//          offset out of range, a malformed day of change, or text left over.
bool ParseTzRule(std::string_view text, TzRule& rule, std::string& cause);

// TzRuleOffsetAt: the offset a rule gives at an instant.
//
// Given:   rule from ParseTzRule; posixSeconds, seconds since 1970-01-01
//          00:00 UTC, |posixSeconds| <= 2^50.
// Returns: the offset in force and its abbreviation; the changes of the
//          instant's year and those beside it decide, so that southern
//          rules (end before start) and a rule in force all year both hold.
ZoneOffset TzRuleOffsetAt(const TzRule& rule, std::int64_t posixSeconds);

}  // namespace dunmoral
