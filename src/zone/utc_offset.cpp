#include "zone/utc_offset.h"

namespace dunmoral {
namespace {

// Two decimal digits at text[at], or -1.
int TwoDigits(std::string_view text, std::size_t at) {
    if (at + 2 > text.size()) return -1;
    const char high = text[at], low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return -1;
    return (high - '0') * 10 + (low - '0');
}

void PutTwoDigits(std::string& out, std::int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

UtcOffsetParse ParseUtcOffset(std::string_view text, std::int32_t& seconds) {
    if (text.size() != 6 && text.size() != 9) return UtcOffsetParse::Malformed;
    if (text[0] != '+' && text[0] != '-') return UtcOffsetParse::Malformed;
    const int hours = TwoDigits(text, 1);
    const int minutes = text[3] == ':' ? TwoDigits(text, 4) : -1;
    int secs = 0;
    if (text.size() == 9) secs = text[6] == ':' ? TwoDigits(text, 7) : -1;
    if (hours < 0 || minutes < 0 || minutes > 59 || secs < 0 || secs > 59) {
        return UtcOffsetParse::Malformed;
    }
    const std::int32_t magnitude = hours * 3600 + minutes * 60 + secs;
    if (magnitude > kMaxUtcOffsetSeconds) return UtcOffsetParse::OutOfRange;
    seconds = text[0] == '-' ? -magnitude : magnitude;
    return UtcOffsetParse::Ok;
}

std::string FormatUtcOffset(std::int32_t seconds) {
    std::string out(1, seconds < 0 ? '-' : '+');
    // In 64 bits, so that even the most negative int32 has a magnitude.
    const std::int64_t magnitude = seconds < 0 ? -std::int64_t{seconds} : seconds;
    if (magnitude / 3600 >= 100) out += std::to_string(magnitude / 3600 / 100);
    PutTwoDigits(out, magnitude / 3600 % 100);
    out += ':';
    PutTwoDigits(out, magnitude / 60 % 60);
    if (magnitude % 60 != 0) {
        out += ':';
        PutTwoDigits(out, magnitude % 60);
    }
    return out;
}

}  // namespace dunmoral
