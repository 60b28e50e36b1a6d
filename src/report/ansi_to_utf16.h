#pragma once
// The system's conversion from the default ANSI code page to UTF-16.

#include <cstddef>

namespace dunmoral {

// WidenAnsiText: converts units bytes of text (its terminator included) into
// as many UTF-16 code units at out.
//
// Returns: the number of code units written, or 0 if the system's conversion
//          failed, in which case out holds nothing meaningful.
// Windows: MultiByteToWideChar from CP_ACP, no flags. Elsewhere each byte is
//          widened to the code unit of the same value, which is the same for
//          the ASCII text of the report.
std::size_t WidenAnsiText(const char* text, std::size_t units, char16_t* out);

}  // namespace dunmoral
