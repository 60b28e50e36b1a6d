#pragma once
// The season report: four blocks, one per season, in 8-bit ASCII with CR LF
// line ends, exactly as the printf forms "%04d" and "%02d" would write them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "astro/calendar_instant.h"
#include "astro/mean_season.h"

namespace dunmoral {

// "Date: %04d-%02d-%02d\r\nTime: %02d:%02d\r\n" with eleven-character numbers.
inline constexpr std::size_t kInstantBlockMaxLength = 74;
// Heading, instant block and empty line of one season, at their longest.
inline constexpr std::size_t kSeasonBlockMaxLength = 8 + kInstantBlockMaxLength + 2;
inline constexpr std::size_t kSeasonReportMaxLength = 4 * kSeasonBlockMaxLength - 2;  // 334
// The report buffer and the UTF-16 result storage, terminator included.
inline constexpr std::size_t kReportCapacity = 2000;
static_assert(kSeasonReportMaxLength < kReportCapacity);

struct InstantBlock {
    char text[kInstantBlockMaxLength + 1];  // NUL-terminated
    std::size_t length;
};

struct SeasonReport {
    char text[kReportCapacity];  // NUL-terminated
    std::size_t length;
};

// "Spring\r\n", "Summer\r\n", "Autumn\r\n" or "Winter\r\n".
std::string_view SeasonHeading(SeasonKind kind);

// AppendZeroPadded: writes value as printf's "%0<width>d" does.
//
// Given:   out, room for max(width, 11) characters; value, any int32;
//          width, the least number of characters, sign included.
// Returns: the end of what was written (no terminator). A negative value
//          gets its sign before the zeros: -1 at width 4 is "-001".
char* AppendZeroPaddedAnyValue(char* out, std::int32_t value, int width);

// The same, inline for the fields of nearly every report: values of one or
// two digits (months, days, hours, minutes) and years of four.
inline char* AppendZeroPadded(char* out, std::int32_t value, int width) {
    if (value >= 0 && value < 100 && width <= 2) {
        const auto v = static_cast<std::uint32_t>(value);
        if (v >= 10u || width == 2) *out++ = static_cast<char>('0' + v / 10u);
        *out++ = static_cast<char>('0' + v % 10u);
        return out;
    }
    if (width <= 4 && value >= (width == 4 ? 0 : 1000) && value < 10000) {
        const auto v = static_cast<std::uint32_t>(value);
        const std::uint32_t high = v / 100u, low = v % 100u;
        out[0] = static_cast<char>('0' + high / 10u);
        out[1] = static_cast<char>('0' + high % 10u);
        out[2] = static_cast<char>('0' + low / 10u);
        out[3] = static_cast<char>('0' + low % 10u);
        return out + 4;
    }
    return AppendZeroPaddedAnyValue(out, value, width);
}

// AppendInstantBlock: writes the two lines of an instant,
// "Date: YYYY-MM-DD\r\nTime: HH:MM\r\n", at most kInstantBlockMaxLength
// characters, and returns the end (no terminator).
char* AppendInstantBlock(char* out, const CalendarInstant& instant);

// FormatInstantBlock: the two-line block of an instant, as a value.
InstantBlock FormatInstantBlock(const CalendarInstant& instant);

// ComposeSeasonReport: the whole 8-bit report of a year.
//
// Given:   year, astronomical numbering; any int32.
// Returns: the blocks of spring, summer, autumn and winter, each a heading and
//          an instant block, separated by empty lines; the text ends with the
//          winter time line and its CR LF. At most 334 characters.
SeasonReport ComposeSeasonReport(std::int32_t year);

}  // namespace dunmoral
