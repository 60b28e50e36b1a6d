#include "report/season_report.h"

#include <cstring>

namespace dunmoral {
namespace {

char* AppendLiteral(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

std::string_view SeasonHeading(SeasonKind kind) {
    switch (kind) {
        case SeasonKind::Spring: return "Spring\r\n";
        case SeasonKind::Summer: return "Summer\r\n";
        case SeasonKind::Autumn: return "Autumn\r\n";
        case SeasonKind::Winter: break;
    }
    return "Winter\r\n";
}

// Any value in any width: the sign, the zeros, then the digits.
char* AppendZeroPaddedAnyValue(char* out, std::int32_t value, int width) {
    // Work on the magnitude as unsigned, so INT32_MIN needs no special case.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;
        *out++ = '-';
        --width;
    }
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    for (int zeros = width - count; zeros > 0; --zeros) *out++ = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

char* AppendInstantBlock(char* out, const CalendarInstant& instant) {
    out = AppendLiteral(out, "Date: ");
    out = AppendZeroPadded(out, instant.year, 4);
    *out++ = '-';
    out = AppendZeroPadded(out, instant.month, 2);
    *out++ = '-';
    out = AppendZeroPadded(out, instant.day, 2);
    out = AppendLiteral(out, "\r\nTime: ");
    out = AppendZeroPadded(out, instant.hour, 2);
    *out++ = ':';
    out = AppendZeroPadded(out, instant.minute, 2);
    return AppendLiteral(out, "\r\n");
}

InstantBlock FormatInstantBlock(const CalendarInstant& instant) {
    InstantBlock block;
    char* end = AppendInstantBlock(block.text, instant);
    *end = '\0';
    block.length = static_cast<std::size_t>(end - block.text);
    return block;
}

SeasonReport ComposeSeasonReport(std::int32_t year) {
    SeasonReport report;
    char* out = report.text;
    for (const SeasonKind kind : kSeasonKinds) {
        // Each season stands alone: no step looks at another's date, so a
        // mean instant that falls in the neighbouring year shows that year.
        const CalendarInstant instant = JdeToCalendarInstant(MeanSeasonJde(kind, year));
        out = AppendLiteral(out, SeasonHeading(kind));
        out = AppendInstantBlock(out, instant);
        if (kind != SeasonKind::Winter) out = AppendLiteral(out, "\r\n");
    }
    *out = '\0';
    report.length = static_cast<std::size_t>(out - report.text);
    return report;
}

}  // namespace dunmoral
