#pragma once
// The platform's line end for the command's own texts.
//
// One rule on every platform: the season report, --help, --version and the
// messages on stderr end their lines as the platform does (LF, or CR LF on
// Windows); CSV always ends its records in CR LF (RFC 4180); JSON always
// uses LF, so that its bytes are the same everywhere. stdout is binary on
// Windows, so that each format chooses its own line ends; stderr keeps the C
// runtime's text mode, which writes each LF as CR LF there.

#include <string>
#include <string_view>

namespace dunmoral::cli {

#if defined(_WIN32)
constexpr std::string_view kPlatformLineEnd = "\r\n";
#else
constexpr std::string_view kPlatformLineEnd = "\n";
#endif

// WithPlatformLineEnds: text whose lines end in LF, with each LF written as
// kPlatformLineEnd.
inline std::string WithPlatformLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += kPlatformLineEnd;
        else out += c;
    }
    return out;
}

}  // namespace dunmoral::cli
