#pragma once
// A buffered output that remembers whether everything it took was written.

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace dunmoral::cli {

struct OutputBuffer {
    static constexpr std::size_t kCapacity = 1 << 16;

    std::FILE* file;  // nullptr: a null sink, which writes nothing
    std::size_t used = 0;
    bool failed = false;
    char bytes[kCapacity];
};

// Writes out what the buffer holds; false once any write has failed.
bool Flush(OutputBuffer& out);

inline void Append(OutputBuffer& out, std::string_view text) {
    if (text.size() > OutputBuffer::kCapacity - out.used) {
        Flush(out);
        if (text.size() > OutputBuffer::kCapacity) {
            if (out.file != nullptr && std::fwrite(text.data(), 1, text.size(), out.file) != text.size()) {
                out.failed = true;
            }
            return;
        }
    }
    for (char c : text) out.bytes[out.used++] = c;
}

inline void Append(OutputBuffer& out, char c) {
    if (out.used == OutputBuffer::kCapacity) Flush(out);
    out.bytes[out.used++] = c;
}

}  // namespace dunmoral::cli
