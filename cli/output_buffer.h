#pragma once
// A buffered output that remembers whether everything it took was written.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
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

// Room for at most length bytes (at most kCapacity), written in place and
// then taken with Commit: writers format straight into the buffer.
inline char* Reserve(OutputBuffer& out, std::size_t length) {
    if (length > OutputBuffer::kCapacity - out.used) Flush(out);
    return out.bytes + out.used;
}

inline void Commit(OutputBuffer& out, const char* end) {
    out.used = static_cast<std::size_t>(end - out.bytes);
}

// Any length: a text longer than the buffer goes through it in pieces.
inline void Append(OutputBuffer& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t piece = std::min(text.size(), OutputBuffer::kCapacity);
        char* at = Reserve(out, piece);
        std::memcpy(at, text.data(), piece);
        Commit(out, at + piece);
        text.remove_prefix(piece);
    }
}

}  // namespace dunmoral::cli
