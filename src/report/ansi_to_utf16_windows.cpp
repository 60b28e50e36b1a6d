#include "report/ansi_to_utf16.h"

#include <climits>

#include <windows.h>

namespace dunmoral {

std::size_t WidenAnsiText(const char* text, std::size_t units, char16_t* out) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "WCHAR is a UTF-16 code unit");
    if (units > INT_MAX) return 0;
    const int count = static_cast<int>(units);
    const int written =
        MultiByteToWideChar(CP_ACP, 0, text, count, reinterpret_cast<wchar_t*>(out), count);
    return written > 0 ? static_cast<std::size_t>(written) : 0;
}

}  // namespace dunmoral
