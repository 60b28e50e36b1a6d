#pragma once
// Offsets from UTC as people write them: "+05:30", "-03:00", and, for the
// local mean times of old zones, "+00:53:28".

#include <cstdint>
#include <string>
#include <string_view>

namespace dunmoral {

// Every offset the tz database has held, local mean times included, lies
// within this many seconds of UTC (the farthest is Manila's, -15:56:08).
inline constexpr std::int32_t kMaxUtcOffsetSeconds = 16 * 3600 - 1;  // 15:59:59

enum class UtcOffsetParse { Ok, Malformed, OutOfRange };

// ParseUtcOffset: "+HH:MM" or "+HH:MM:SS", with '+' or '-', two digits each,
// minutes and seconds 00..59.
//
// Given:   text, any characters.
// Returns: Ok with seconds east of UTC (negative west); Malformed if the text
//          is not in that form; OutOfRange if its magnitude passes
//          kMaxUtcOffsetSeconds.
UtcOffsetParse ParseUtcOffset(std::string_view text, std::int32_t& seconds);

// FormatUtcOffset: "+HH:MM", or "+HH:MM:SS" where the offset has seconds;
// zero is "+00:00". Given |seconds| <= kMaxUtcOffsetSeconds.
std::string FormatUtcOffset(std::int32_t seconds);

}  // namespace dunmoral
