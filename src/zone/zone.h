#pragma once
// The zone a season start is shown in: one of the time scales (TT, UT1,
// UTC), a fixed offset from UTC, a zone of the system's tz database by its
// IANA name, or the system's own zone. Offsets and zones apply to the UTC
// reading: local time = UTC reading + the offset in force at that instant.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "timescale/time_scales.h"
#include "zone/zone_file.h"

namespace dunmoral {

// Every build reads the tz database's own zone files with one reader
// (zone_file.h): Linux from /usr/share/zoneinfo, Windows from the copy that
// ships beside dunmoral.exe.
inline constexpr bool kHasZoneDatabase = true;

enum class ZoneKind { Scale, FixedOffset, Named, Local };

struct Zone {
    ZoneKind kind = ZoneKind::Scale;
    TimeScale scale = TimeScale::TT;  // the scale read; UTC for every other kind
    std::int32_t offsetSeconds = 0;   // FixedOffset: seconds east of UTC
    std::string name;                 // Named: the database's name
    std::shared_ptr<const ZoneRules> rules;  // Named and Local: the zone's rules
};

enum class ZoneChoice {
    Ok,
    UnknownName,       // not in the database's list
    MissingZoneFile,   // listed, but its file is missing, unreadable or no zone file
    NotAName,          // holds a character no name holds, a control character among them
    PathLike,          // a path, not a name (see IsPathLike)
    UnknownLocal,      // "local", but TZ names no zone: not listed, or no zone file
    MalformedOffset,   // starts with '+' or '-' but is not ±HH:MM[:SS]
    OffsetOutOfRange,  // beyond kMaxUtcOffsetSeconds
    NoDatabase,        // a name or "local" where there is no tz database
    BadTzRule,         // "local", and TZ is a rule that fails ParseTzRule
    BadSystemZone,     // "local" with TZ unset, and the system's zone cannot be read
};

// ChooseZone: reads what the user gave and loads the zone's rules.
//
// Given:   text, one of "TT", "UT1", "UTC", "local", an offset "±HH:MM" or
//          "±HH:MM:SS", or a name listed in the database's tzdata.zi.
// Returns: Ok with zone filled in: a Named zone with its file's rules; Local
//          with the rules TZ names, tried in glibc's order: unset, the
//          system's zone (FindSystemZone; none at all is UTC); empty, UTC;
//          after an optional ':', nothing (the system's zone), a zone
//          file's absolute path, a listed name whose file is there, or a TZ
//          rule (ParseTzRule). Otherwise the reason. note holds, for an
//          unknown name (of --zone or of TZ), a listed name that differs only
//          in case, if there is one; for BadTzRule and BadSystemZone, what
//          is wrong, in words for a message.
ZoneChoice ChooseZone(std::string_view text, Zone& zone, std::string& note);

// OffsetAt: the offset of a FixedOffset, Named or Local zone at a UTC reading
// (a leap second counts as the second before it), from the zone's rules
// (ZoneRulesOffsetAt).
// Returns: false only for a reading more than 2^33 days from 1970, or a
//          Named or Local zone without rules.
bool OffsetAt(const Zone& zone, const ClockReading& utc, ZoneOffset& out);
// The date and time at that offset: CivilTimeAtOffset (time_scales.h).

}  // namespace dunmoral
