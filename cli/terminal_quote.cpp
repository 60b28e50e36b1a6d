#include "terminal_quote.h"

#include <cstddef>
#include <string>

namespace dunmoral::cli {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts at text[at], or 0 if none does (RFC 3629, table 3-7 of Unicode):
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t MultiByteSequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(byte(i)))) return 0;
    }
    return length;
}

// The code point of a well-formed sequence of two or three bytes.
unsigned CodePoint(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[at + i])); };
    if (length == 2) return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
}

// The controls of bidirectional text (Unicode's UAX #9): marks, embeddings,
// overrides and isolates, which reorder what a terminal shows around them.
bool IsBidiControl(unsigned codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

void AppendCodePointEscape(std::string& out, unsigned codePoint) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[codePoint >> shift & 0x0Fu];
    out += "}";
}

void AppendHexEscape(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

std::string QuoteForTerminal(std::string_view text) {
    // A longer argument is shown by its start, cut where a character ends.
    constexpr std::size_t kMaxShownBytes = 200;
    const std::size_t shown = text.size() > kMaxShownBytes ? kMaxShownBytes : text.size();
    std::string out = "'";
    for (std::size_t at = 0; at < shown;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = MultiByteSequenceLength(text, at);
            if (at + length > shown) break;
            if (length == 2 || length == 3) {
                if (const unsigned codePoint = CodePoint(text, at, length); IsBidiControl(codePoint)) {
                    AppendCodePointEscape(out, codePoint);
                    at += length;
                    continue;
                }
            }
            // U+0080..U+009F, C2 80..C2 9F: the C1 controls, CSI among them.
            const bool c1 = length == 2 && byte == 0xC2 &&
                            static_cast<unsigned char>(text[at + 1]) <= 0x9F;
            if (length == 0 || c1) {
                AppendHexEscape(out, byte);
                ++at;
                continue;
            }
            out.append(text, at, length);
            at += length;
            continue;
        }
        switch (byte) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) AppendHexEscape(out, byte);
                else out += static_cast<char>(byte);
        }
        ++at;
    }
    out += "'";
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace dunmoral::cli
