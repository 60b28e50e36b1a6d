#pragma once
// SHA-1, for the integrity hash that the IERS puts in leap-seconds.list.

#include <array>
#include <cstdint>
#include <string_view>

namespace dunmoral {

// Sha1: the SHA-1 digest of a byte string.
//
// Given:   bytes, any length that fits in memory.
// Returns: the 160-bit digest as five 32-bit words, most significant first,
//          as the IERS prints them in a "#h" line.
// Method:  FIPS 180-4, section 6.1. SHA-1 is no longer collision resistant;
//          here it only detects damage to a file, which is all the list's
//          hash is for.
std::array<std::uint32_t, 5> Sha1(std::string_view bytes);

}  // namespace dunmoral
