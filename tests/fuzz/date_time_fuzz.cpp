// The ISO 8601 instants of "next --after".
// Properties: a parsed instant is a reading with its second in 0..86400
// (86400 only in a leap second); printed back in UTC as
// "YYYY-MM-DDTHH:MM:SSZ" it reads as the same instant; a refusal carries a
// message.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "astro/proleptic_gregorian.h"
#include "fuzz_check.h"
#include "next_season.h"

namespace {

std::string PrintUtc(const dunmoral::ClockReading& utc) {
    const dunmoral::GregorianDate date = dunmoral::GregorianDateOfDay(utc.dayNumber);
    const std::int32_t second = utc.secondOfDay;  // 86400 prints as 23:59:60
    const int hour = second >= 86400 ? 23 : second / 3600;
    const int minute = second >= 86400 ? 59 : second / 60 % 60;
    const int secondOfMinute = second >= 86400 ? 60 : second % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(date.year), date.month, date.day, hour, minute,
                  secondOfMinute);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dunmoral::ClockReading utc{};
    std::string error;
    if (!dunmoral::cli::ParseDateTime(text, utc, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(utc.secondOfDay >= 0 && utc.secondOfDay <= 86400);

    // An offset can move a year-0000 instant into year -1, which ISO 8601's
    // four digits cannot print; every other instant must read back the same.
    if (dunmoral::GregorianDateOfDay(utc.dayNumber).year < 0 ||
        dunmoral::GregorianDateOfDay(utc.dayNumber).year > 9999) {
        return 0;
    }
    dunmoral::ClockReading again{};
    FUZZ_CHECK(dunmoral::cli::ParseDateTime(PrintUtc(utc), again, error));
    FUZZ_CHECK(again.dayNumber == utc.dayNumber && again.secondOfDay == utc.secondOfDay);
    return 0;
}
