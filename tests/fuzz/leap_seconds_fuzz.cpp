// tzdata's leap-seconds.list.
// Properties: a table that loads has entries in increasing day order, each
// TAI - UTC one second from the one before, and an expiry after the last
// entry; a file that does not load says on which line.

#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "timescale/leap_seconds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const dunmoral::LeapSecondsLoad load = dunmoral::ParseLeapSecondsList(text);
    if (load.status != dunmoral::LeapSecondsLoad::Status::Ok) {
        FUZZ_CHECK(load.status == dunmoral::LeapSecondsLoad::Status::Malformed);
        FUZZ_CHECK(!load.problem.empty() && load.table.entries.empty());
        return 0;
    }
    const auto& entries = load.table.entries;
    FUZZ_CHECK(!entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        FUZZ_CHECK(entries[i].dayNumber > entries[i - 1].dayNumber);
        const std::int32_t step = entries[i].taiMinusUtc - entries[i - 1].taiMinusUtc;
        FUZZ_CHECK(step == 1 || step == -1);
    }
    FUZZ_CHECK(load.table.expiryDayNumber > entries.back().dayNumber);
    return 0;
}
