#pragma once
// FNV-1a, 64 bits, over bytes and over the bits of doubles (little-endian
// whatever the CPU): the digests that every target must reach.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dunmoral {

struct Fnv1a64 {
    std::uint64_t state = 14695981039346656037u;
    void Add(const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            state ^= static_cast<unsigned char>(bytes[i]);
            state *= 1099511628211u;
        }
    }
    void Add(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
        Add(bytes, sizeof bytes);
    }
};

}  // namespace dunmoral
