// Arguments as the command's messages show them: nothing a terminal acts on
// passes through.

#include <gtest/gtest.h>

#include <string>

#include "terminal_quote.h"

namespace {

using dunmoral::cli::QuoteForTerminal;

TEST(QuoteForTerminal, EscapesEveryControlAndStrayByte) {
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"2000", "'2000'"},
        {"", "''"},
        {"a\nb\r\tc", "'a\\nb\\r\\tc'"},
        {"\x1b[31mred", "'\\x1B[31mred'"},              // ESC: a colour change
        {std::string("\0\x01\x1f\x7f", 4), "'\\x00\\x01\\x1F\\x7F'"},
        {"it's a\\b", "'it\\'s a\\\\b'"},                // the escapes stay unambiguous
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb8", "'\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb8'"},
        {"\xc2\x9b" "2J", "'\\xC2\\x9B2J'"},             // U+009B, the C1 CSI
        {"\xc2\xa0", "'\xc2\xa0'"},                      // U+00A0 is printable
        {"\xff\xfe", "'\\xFF\\xFE'"},                    // never in UTF-8
        {"\xc3", "'\\xC3'"},                             // cut short at the end
        {"\xc3(", "'\\xC3('"},                           // cut short in the middle
        {"\xc0\xaf", "'\\xC0\\xAF'"},                    // an overlong '/'
        {"\xe0\x80\xaf", "'\\xE0\\x80\\xAF'"},           // another
        {"\xed\xa0\x80", "'\\xED\\xA0\\x80'"},           // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},  // past U+10FFFF
        {"\x80", "'\\x80'"},                             // a lone continuation
        {"a\xe2\x80\xae" "b", "'a\\u{202E}b'"},            // RIGHT-TO-LEFT OVERRIDE
        {"\xe2\x81\xa6\xe2\x81\xa9", "'\\u{2066}\\u{2069}'"},  // an isolate, its end
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "'\\u{200E}\\u{200F}\\u{061C}'"},  // the marks
        {"\xe2\x80\xaa\xe2\x80\xad", "'\\u{202A}\\u{202D}'"},
        {"\xe2\x81\xa5\xe2\x80\xaf", "'\xe2\x81\xa5\xe2\x80\xaf'"},  // beside them: not controls
        {std::string(200, 'x'), "'" + std::string(200, 'x') + "'"},
        {std::string(201, 'x'), "'" + std::string(200, 'x') + "'... (201 bytes)"},
        {std::string(199, 'x') + "\xc3\xa9", "'" + std::string(199, 'x') + "'... (201 bytes)"},  // whole characters
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteForTerminal(c.text), c.shown) << c.shown;
}

TEST(QuoteForTerminal, LeavesNoControlByteForAnyInput) {
    // Every byte alone and after each lead byte: the result holds no byte
    // below 0x20, no DEL and no C1 control in UTF-8.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string text{static_cast<char>(first), static_cast<char>(second)};
            const std::string shown = QuoteForTerminal(text);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto byte = static_cast<unsigned char>(shown[i]);
                ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << first << " " << second;
                if (byte == 0xC2 && i + 1 < shown.size()) {
                    ASSERT_GE(static_cast<unsigned char>(shown[i + 1]), 0xA0) << first << " " << second;
                }
            }
        }
    }
}

}  // namespace
