// Offsets from UTC, "±HH:MM[:SS]".
// Properties: an offset that parses lies within kMaxUtcOffsetSeconds and
// prints (FormatUtcOffset) as text that parses to the same seconds; the
// printed form of an offset read is the text read, but for "-00:00", which
// prints as "+00:00".

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "zone/utc_offset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t seconds = 0;
    const dunmoral::UtcOffsetParse result = dunmoral::ParseUtcOffset(text, seconds);
    if (result != dunmoral::UtcOffsetParse::Ok) return 0;

    FUZZ_CHECK(seconds >= -dunmoral::kMaxUtcOffsetSeconds &&
               seconds <= dunmoral::kMaxUtcOffsetSeconds);
    const std::string printed = dunmoral::FormatUtcOffset(seconds);
    std::int32_t again = 0;
    FUZZ_CHECK(dunmoral::ParseUtcOffset(printed, again) == dunmoral::UtcOffsetParse::Ok);
    FUZZ_CHECK(again == seconds);
    const bool secondsShown = text.size() == 9 && text.substr(6) != ":00";
    if (seconds != 0 && (text.size() == 6 || secondsShown)) FUZZ_CHECK(printed == text);
    return 0;
}
