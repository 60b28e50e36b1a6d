#pragma once
// The names of the system's tz database, read from its own list of zones.

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace dunmoral {

// ZoneInfoDirectory: where zone files are read from: $TZDIR if set and not
// empty, else /usr/share/zoneinfo, as the C library has it; on Windows the
// share/zoneinfo folder beside the bin/ folder of dunmoral.exe, as the ZIP
// lays them out. On Windows the path is UTF-8: open it with OpenForReading.
std::string ZoneInfoDirectory();

// OpenForReading: a file, by a UTF-8 path on every system.
std::ifstream OpenForReading(const std::string& path, std::ios::openmode mode = std::ios::in);

// ReadZoneNames: every zone and link name in the database's list.
//
// Given:   directory, a zoneinfo folder holding tzdata.zi, the database's
//          source as one file: a line "Z NAME ..." names a zone, a line
//          "L TARGET NAME" a link (an old or alternative name).
// Returns: false if the list cannot be read; else true, with the names
//          sorted and each once.
bool ReadZoneNames(const std::string& directory, std::vector<std::string>& names);

// IsPathLike: a name the C library would read as a path rather than as a
// zone of the database: empty, absolute, starting with ':' or '.', holding
// "..", "//", a backslash or a control character, or ending with '/'.
bool IsPathLike(std::string_view name);

}  // namespace dunmoral
