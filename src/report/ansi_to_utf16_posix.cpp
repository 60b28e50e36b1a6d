#include "report/ansi_to_utf16.h"

namespace dunmoral {

std::size_t WidenAnsiText(const char* text, std::size_t units, char16_t* out) {
    for (std::size_t i = 0; i < units; ++i) {
        out[i] = static_cast<unsigned char>(text[i]);
    }
    return units;
}

}  // namespace dunmoral
