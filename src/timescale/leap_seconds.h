#pragma once
// The leap-second table: TAI - UTC from 1972 to the end of the table, read
// from the IANA leap-seconds.list that tzdata installs, with a built-in copy.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dunmoral {

// TAI - UTC = taiMinusUtc seconds from 00:00 UTC of the day with Julian day
// number dayNumber until the next entry.
struct LeapSecondEntry {
    std::int64_t dayNumber;
    std::int32_t taiMinusUtc;
};

// A table in time order. It holds from its first entry up to 00:00 UTC of
// expiryDayNumber, the file's own expiry date (its "#@" line): the IERS vouches
// that no leap second other than those listed falls before it. Its last entry
// alone says nothing about later years, so the expiry, not the last entry, is
// the end of the table.
struct LeapSecondTable {
    std::vector<LeapSecondEntry> entries;
    std::int64_t expiryDayNumber;
};

struct LeapSecondsLoad {
    enum class Status { Ok, Missing, Malformed };
    Status status;
    LeapSecondTable table;  // empty unless Ok
    std::string problem;    // for Malformed: "line N: what is wrong"
};

// ParseLeapSecondsList: a table from the text of a leap-seconds.list.
//
// Given:   text, the whole file. Lines are data lines "NTP-seconds TAI-UTC",
//          optionally followed by "# comment", or comments starting with '#';
//          "#@ NTP-seconds" gives the expiry, "#h" five hexadecimal words the
//          SHA-1 of the digits of the "#$", "#@" and data lines, in order.
//          Blank lines are skipped.
// Returns: Ok and the table; or Malformed with the first fault: a line that is
//          neither, a time not at 00:00 UTC, times not increasing, an offset
//          changing by other than one second, no data, no expiry or an
//          expiry not after the last entry, or a "#h" hash that does not
//          match (a file without one is taken unchecked).
LeapSecondsLoad ParseLeapSecondsList(std::string_view text);

// LoadLeapSecondsList: the same from a file; Missing if it cannot be opened,
// Malformed also if it is larger than any such file (1 MiB).
LeapSecondsLoad LoadLeapSecondsList(const char* path);

// The table compiled in, generated from tzdata's copy by
// tools/make_leap_seconds_table.py.
LeapSecondTable BuiltInLeapSecondTable();

// Where tzdata installs the list; null where there is no such place (Windows).
const char* SystemLeapSecondsPath();

// ChooseLeapSecondTable: the table from the file at path when it loads and
// does not expire before the built-in copy (an older tzdata knows less), else
// the built-in copy. A malformed file is reported in one line on `report`; a
// missing one is not reported.
LeapSecondTable ChooseLeapSecondTable(const char* path, std::FILE* report);

// ActiveLeapSecondTable: the table UTC follows, chosen once per process and
// never changed: ChooseLeapSecondTable(SystemLeapSecondsPath(), stderr), so a
// malformed system file is reported once per process.
const LeapSecondTable& ActiveLeapSecondTable();

}  // namespace dunmoral
