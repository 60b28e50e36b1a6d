#pragma once
// Numbers as decimal text for the command's records, written straight into
// a buffer: integers two digits at a time, and a JDE as the shortest decimal
// that reads back as the same double, byte for byte what std::to_chars
// writes, at a fraction of its cost for the values the command prints.

#include <cstdint>

namespace dunmoral::cli {

// PutDecimal: value in decimal, a minus sign first if negative, no padding:
// 0..99 from a table of pairs, the rest by std::to_chars (pairs too).
// Given at least 20 bytes at `at`; returns the end of what it wrote.
char* PutDecimal(char* at, std::int64_t value);

// PutShortestDecimal: what std::to_chars(at, at + 32, value) writes (the
// shortest decimal that reads back as value, in fixed or scientific form,
// whichever is shorter), for any double.
//
// Given:   at least 32 bytes at `at`.
// Returns: the end of what it wrote.
// Method:  for 2^17 <= |value| < 2^52 with a fraction (every JDE of the
//          years -4353 on, and before -5071), exact integer arithmetic:
//          the value is I + F / 2^s with F < 2^s, s <= 35, and for j = 0,
//          1, ... fraction digits the nearest j-digit decimal D / 10^j is
//          found from F 5^j, which fits in 64 bits, and taken as soon as it
//          lies within half an ulp (never on its edge: the edges have more
//          digits than any such D). Other values, and the rare one
//          whose shortest form is a whole number (which may be shorter in
//          scientific form), go to std::to_chars.
char* PutShortestDecimal(char* at, double value);

// PutFixed: what std::to_chars(at, at + 48, value, std::chars_format::fixed,
// places) writes: value rounded to `places` decimals (the exact binary value,
// ties to even), a minus sign for any negative value, even one that rounds
// to zero.
//
// Given:   places 0..9; at least 48 bytes at `at`.
// Returns: the end of what it wrote.
// Method:  value = m / 2^q; value 10^places = m 5^places / 2^(q - places),
//          formed exactly in 128 bits of two 64-bit halves and rounded by
//          its remainder, for values below 2^53 with a fraction; others go
//          to std::to_chars.
char* PutFixed(char* at, double value, int places);

}  // namespace dunmoral::cli
