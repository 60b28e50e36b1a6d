#pragma once
// The zone a season start is shown in: one of the time scales (TT, UT1,
// UTC), a fixed offset from UTC, a zone of the system's tz database by its
// IANA name, or the system's own zone. Offsets and zones apply to the UTC
// reading: local time = UTC reading + the offset in force at that instant.

#include <cstdint>
#include <string>
#include <string_view>

#include "timescale/time_scales.h"

namespace dunmoral {

// Whether this build reads the system's tz database through the C library
// (every POSIX system); Windows builds take offsets and time scales only.
// WebAssembly has none either: its callers read zones through Intl.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
inline constexpr bool kHasZoneDatabase = false;
#else
inline constexpr bool kHasZoneDatabase = true;
#endif

enum class ZoneKind { Scale, FixedOffset, Named, Local };

struct Zone {
    ZoneKind kind = ZoneKind::Scale;
    TimeScale scale = TimeScale::TT;  // the scale read; UTC for every other kind
    std::int32_t offsetSeconds = 0;   // FixedOffset: seconds east of UTC
    std::string name;                 // Named: the database's name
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
};

// ChooseZone: reads what the user gave and makes the C library use the zone.
//
// Given:   text, one of "TT", "UT1", "UTC", "local", an offset "±HH:MM" or
//          "±HH:MM:SS", or a name listed in the database's tzdata.zi.
// Returns: Ok with zone filled in; for a Named zone TZ is set to its file
//          and tzset() called, for Local the environment's TZ (else
//          /etc/localtime) is kept, once it is known to name a zone: a rule
//          such as EST5EDT, a zone file's absolute path, or a listed name
//          (with or without a leading ':') whose file is there. Otherwise
//          the reason; for an unknown name (of --zone or of TZ), suggestion
//          holds a listed name that differs only in case, if there is one.
//          Sets TZ: call once, before any other thread runs.
ZoneChoice ChooseZone(std::string_view text, Zone& zone, std::string& suggestion);

// ReadZoneText: ChooseZone's reading and checks without making the C library
// use the zone: TZ is neither set nor read again by tzset(), so any thread may
// call it, any number of times (the C API does, for every zone it is given).
// Returns: as ChooseZone, with path set to a Named zone's file.
ZoneChoice ReadZoneText(std::string_view text, Zone& zone, std::string& path,
                        std::string& suggestion);

// The offset in force at an instant and its abbreviation ("CET", "LMT",
// "+0545"; for a fixed offset, the offset as FormatUtcOffset writes it).
struct ZoneOffset {
    std::int32_t seconds = 0;
    std::string abbreviation;
};

// OffsetAt: the offset of a FixedOffset, Named or Local zone at a UTC reading
// (a leap second counts as the second before it), from localtime_r's
// tm_gmtoff and tm_zone for the named and local zones.
// Returns: false if the C library cannot convert the instant (for readings
//          of years -3000..5000, only where there is no database).
bool OffsetAt(const Zone& zone, const ClockReading& utc, ZoneOffset& out);
// The date and time at that offset: CivilTimeAtOffset (time_scales.h).

}  // namespace dunmoral
