#pragma once
// A zone of the tz database read from its own file (RFC 8536's TZif), for
// callers that may not set TZ: a library serving many threads and zones at
// once. It answers as glibc's localtime_r does for the same file: the
// transitions the file lists, then the POSIX TZ rule of its footer.

#include <cstdint>
#include <string>
#include <vector>

#include "zone/zone.h"

namespace dunmoral {

// One local time type of the file, or of its footer's rule.
struct ZoneLocalType {
    std::int32_t offsetSeconds = 0;  // east of UTC
    bool isDst = false;
    std::string abbreviation;
};

// The footer's rule: standard time alone, or standard and daylight time
// with the yearly dates they begin on (POSIX XBD 8.3, with RFC 8536's hours
// up to 167 and negative times).
struct ZoneRule {
    bool present = false;
    ZoneLocalType standard, daylight;
    bool hasDaylight = false;
    struct Change {
        char form = 'M';           // 'J' (Jn, no Feb 29), 'D' (n, 0-based), 'M' (Mm.w.d)
        std::int32_t day = 0;      // J: 1..365; D: 0..365; M: weekday 0..6 (0 Sunday)
        std::int32_t week = 0;     // M: 1..5 (5: the last)
        std::int32_t month = 0;    // M: 1..12
        std::int32_t timeSeconds = 7200;  // local time of the change
    } toDaylight, toStandard;
};

struct ZoneRules {
    std::vector<std::int64_t> transitions;      // POSIX seconds, increasing
    std::vector<std::uint8_t> typeOfTransition;  // index into types
    std::vector<ZoneLocalType> types;
    ZoneRule rule;
};

// ReadZoneRules: the zone of a TZif file, version 2 or later (64-bit times).
//
// Given:   path, a file ReadZoneText found for a name.
// Returns: false if it cannot be read or is not a well-formed TZif file of
//          version 2 or later with a readable footer; else rules filled.
bool ReadZoneRules(const std::string& path, ZoneRules& rules);

// RulesOffsetAt: the offset and abbreviation in force at a POSIX second:
// before the first transition the first standard type (as glibc takes it),
// after the last the footer's rule where there is one, else the type of
// the last transition at or before it.
// Given:   posixSeconds within +-2^40 days' seconds (any reading of a year
//          of the true model's range and far beyond).
ZoneOffset RulesOffsetAt(const ZoneRules& rules, std::int64_t posixSeconds);

}  // namespace dunmoral
