// The C API, every argument drawn from the bytes: a call selector, then
// int32 arguments, little-endian, zero past the end. Selector bit 0x200 calls
// dunmoral_event_uncertainty with the year and model words as the two
// halves of the JDE's bits, any double.
// Properties: every status is one of the documented ones and has its own
// message; an error leaves the output untouched, byte for byte; a result is
// within the ranges the header gives.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "dunmoral_seasons.h"
#include "fuzz_check.h"

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    std::int32_t Next() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i, ++at) {
            value |= static_cast<std::uint32_t>(at < size ? data[at] : 0) << (8 * i);
        }
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
};

bool Documented(int status) { return status >= DUNMORAL_OK && status <= DUNMORAL_ERROR_NULL_POINTER; }

void CheckInstant(const dunmoral_season_instant& out, std::int32_t scale) {
    FUZZ_CHECK(out.scale == scale);
    FUZZ_CHECK(out.calendar == DUNMORAL_CALENDAR_JULIAN || out.calendar == DUNMORAL_CALENDAR_GREGORIAN);
    FUZZ_CHECK(out.year != 0 && out.month >= 1 && out.month <= 12 && out.day >= 1 && out.day <= 31);
    FUZZ_CHECK(out.hour >= 0 && out.hour <= 23 && out.minute >= 0 && out.minute <= 59);
    FUZZ_CHECK(out.second >= 0 && out.second <= 60);
    FUZZ_CHECK(out.second_of_day >= 0 && out.second_of_day <= 86400);
    FUZZ_CHECK(out.has_delta_t == 0 || out.has_delta_t == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes{data, size};
    const std::int32_t call = bytes.Next();
    const std::int32_t year = bytes.Next(), event = bytes.Next();
    const std::int32_t model = bytes.Next(), scale = bytes.Next();
    const bool nullOutput = (call & 0x100) != 0;

    int status;
    if ((call & 0x200) != 0) {
        const std::uint64_t bits = (std::uint64_t{static_cast<std::uint32_t>(year)} << 32) |
                                   static_cast<std::uint32_t>(model);
        double jde;
        std::memcpy(&jde, &bits, sizeof jde);
        double out = -7.0;
        status = dunmoral_event_uncertainty(event, jde, scale, nullOutput ? nullptr : &out);
        if (status == DUNMORAL_OK) {
            FUZZ_CHECK(std::isfinite(out) && out > 0.0);
        } else {
            FUZZ_CHECK(out == -7.0);
            FUZZ_CHECK(status == DUNMORAL_ERROR_UNKNOWN_EVENT || status == DUNMORAL_ERROR_BAD_SCALE ||
                       status == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE || status == DUNMORAL_ERROR_NULL_POINTER);
        }
        FUZZ_CHECK(std::strcmp(dunmoral_status_message(status), "unknown status") != 0);
        return 0;
    }
    if ((call & 1) == 0) {
        dunmoral_season_instant out;
        std::memset(&out, 0xA5, sizeof out);
        dunmoral_season_instant before;
        std::memcpy(&before, &out, sizeof out);
        status = dunmoral_season_start(year, event, model, scale, nullOutput ? nullptr : &out);
        if (status == DUNMORAL_OK) {
            CheckInstant(out, scale);
        } else {
            FUZZ_CHECK(std::memcmp(&out, &before, sizeof out) == 0);
        }
    } else {
        std::int32_t first = 0x5A5A5A5A, last = 0x5A5A5A5A;
        status = dunmoral_year_range(model, scale, nullOutput ? nullptr : &first, &last);
        if (status == DUNMORAL_OK) {
            FUZZ_CHECK(first <= last);
        } else {
            FUZZ_CHECK(first == 0x5A5A5A5A && last == 0x5A5A5A5A);
        }
    }
    FUZZ_CHECK(Documented(status));
    FUZZ_CHECK(std::strcmp(dunmoral_status_message(status), "unknown status") != 0);
    return 0;
}
