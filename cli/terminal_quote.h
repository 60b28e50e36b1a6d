#pragma once
// Arguments as the command's messages show them.

#include <string>
#include <string_view>

namespace dunmoral::cli {

// QuoteForTerminal: text from the command line, ready to stand in a message.
// Given: any bytes. Returns: the text in single quotes, with every byte that a
// terminal could act on written as an escape instead: \n \r \t, \\ and \',
// and \xNN for the other C0 controls, DEL, the C1 controls (U+0080..U+009F)
// and each byte that is not part of well-formed UTF-8 (RFC 3629). Well-formed
// UTF-8 otherwise passes through, so that names in any script stay readable,
// except the bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069), written \u{XXXX}. Text over 200 bytes is cut to its
// first 200 or fewer, at a character's end, and followed by "... (N bytes)".
// The result holds only printable ASCII and well-formed UTF-8 outside C1
// and the bidirectional controls.
std::string QuoteForTerminal(std::string_view text);

}  // namespace dunmoral::cli
