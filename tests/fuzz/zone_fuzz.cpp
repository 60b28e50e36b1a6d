// Zone names, offsets and scales as --zone takes them, and TZ values as
// "local" reads them. The first byte chooses: even, the rest is the text of
// --zone; odd, the rest is TZ and the zone asked is "local".
// Properties: the choice is one of ZoneChoice's values; a zone chosen gives,
// at instants from 1800 to 2100, offsets within kMaxUtcOffsetSeconds with an
// abbreviation; a refusal leaves the zone as it was, and a refused rule or
// system zone says why.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "zone/utc_offset.h"
#include "zone/zone.h"

namespace {

bool Listed(dunmoral::ZoneChoice choice) {
    using dunmoral::ZoneChoice;
    switch (choice) {
        case ZoneChoice::Ok:
        case ZoneChoice::UnknownName:
        case ZoneChoice::MissingZoneFile:
        case ZoneChoice::NotAName:
        case ZoneChoice::PathLike:
        case ZoneChoice::UnknownLocal:
        case ZoneChoice::MalformedOffset:
        case ZoneChoice::OffsetOutOfRange:
        case ZoneChoice::NoDatabase:
        case ZoneChoice::BadTzRule:
        case ZoneChoice::BadSystemZone:
            return true;
    }
    return false;
}

void CheckOffsets(const dunmoral::Zone& zone) {
    if (zone.kind == dunmoral::ZoneKind::Scale) return;
    // 1800-01-01, 1970-01-01, 2024-07-01 and 2100-01-01 at noon UTC.
    for (const std::int64_t dayNumber : {2378497LL, 2440588LL, 2460493LL, 2488070LL}) {
        dunmoral::ZoneOffset offset;
        if (!dunmoral::OffsetAt(zone, {dayNumber, 43200}, offset)) continue;
        FUZZ_CHECK(offset.seconds >= -dunmoral::kMaxUtcOffsetSeconds &&
                   offset.seconds <= dunmoral::kMaxUtcOffsetSeconds);
        FUZZ_CHECK(!offset.abbreviation.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (text.find('\0') != std::string::npos) return 0;  // no argument or variable holds one
    const bool local = (data[0] & 1) != 0;
    if (local) setenv("TZ", text.c_str(), 1);

    dunmoral::Zone zone;
    zone.name = "unchanged";
    std::string suggestion;  // the case-only suggestion, or why a rule is refused
    const dunmoral::ZoneChoice choice =
        dunmoral::ChooseZone(local ? std::string_view("local") : std::string_view(text), zone, suggestion);
    FUZZ_CHECK(Listed(choice));
    if (choice == dunmoral::ZoneChoice::BadTzRule || choice == dunmoral::ZoneChoice::BadSystemZone) {
        FUZZ_CHECK(!suggestion.empty());
    }
    if (choice == dunmoral::ZoneChoice::Ok) {
        CheckOffsets(zone);
    } else {
        FUZZ_CHECK(zone.kind == dunmoral::ZoneKind::Scale && zone.name == "unchanged");
    }
    if (local) unsetenv("TZ");
    return 0;
}
