#pragma once
// The rules of one zone as its compiled zone file holds them (RFC 8536,
// TZif): the instants its offset changed, the offsets, and the POSIX rule
// for the years after the last change. Every build reads the same files:
// Linux the system's, Windows those shipped beside dunmoral.exe.
// Why a reader of our own: Debian's readers (libdate-tz, libcctz, glibc's)
// come as Linux binaries only, with no source to build for Windows, and the
// header-only date/ptz.h reads no zone file, refuses tzdata's own closing
// rules such as Nuuk's "<-02>2<-01>,M3.5.0/-1,M10.5.0/0" and takes rules
// glibc rejects. The reader is checked against glibc's for every zone at
// every change (tests/zone/zone_file_test.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zone/tz_rule.h"

namespace dunmoral {

struct ZoneRules {
    struct LocalType {
        std::int32_t offsetSeconds;  // east of UTC
        bool daylight;
        std::string abbreviation;
    };
    std::vector<std::int64_t> changeSeconds;  // POSIX seconds, strictly rising
    std::vector<std::uint8_t> changeTypes;    // the type from each change on
    std::vector<LocalType> types;             // at least one
    std::optional<TzRule> closingRule;        // after the last change, if given
};

enum class ZoneFileRead { Ok, Missing, NotAZoneFile };

// ReadZoneFile: a zone file, checked through.
//
// Given:   path, of a regular file of at most 1 MiB.
// Returns: Ok with rules filled in; Missing if it does not open (or is a
//          folder); NotAZoneFile, with cause in words for a message, if it
//          is no TZif file of version 1 to 4, its tables do not hold
//          together, an abbreviation is not printable ASCII, an offset
//          passes kMaxUtcOffsetSeconds, it counts leap seconds (the "right"
//          files, which the POSIX seconds here do not), or its closing rule
//          fails ParseTzRule.
// Reference: RFC 8536; the 64-bit tables of version 2 and later are read,
//          version 1's 32-bit ones only where they are all there is.
ZoneFileRead ReadZoneFile(const std::string& path, ZoneRules& rules, std::string& cause);

// ZoneRulesOffsetAt: the offset a zone's rules give at an instant.
//
// Given:   rules from ReadZoneFile or a TZ rule alone; posixSeconds, seconds
//          since 1970-01-01 00:00 UTC, |posixSeconds| <= 2^50.
// Returns: before the first change (or with none), the first type that is
//          not daylight time, as glibc has it (zic makes it type 0, which
//          RFC 8536 names); from the last change on, the closing rule if
//          there is one, else the last change's type; between, the type of
//          the latest change at or before the instant.
ZoneOffset ZoneRulesOffsetAt(const ZoneRules& rules, std::int64_t posixSeconds);

}  // namespace dunmoral
