#pragma once
// The zone the system itself is set to, for "local" when TZ is not set.

#include <string>

namespace dunmoral {

enum class SystemZoneFind { File, Utc, Unknown };

// FindSystemZone: where the system's own zone is kept.
//
// Returns: File with path set: on POSIX systems /etc/localtime, on Windows
//          the database's file of the zone CLDR's windowsZones.xml gives for
//          the system's zone key (GetDynamicTimeZoneInformation), in
//          ZoneInfoDirectory(); Utc where there is no /etc/localtime; Unknown,
//          with cause in words, for a Windows zone with no tz database name.
SystemZoneFind FindSystemZone(std::string& path, std::string& cause);

// WindowsZoneToIana: the tz database's name for a Windows zone key name, as
// CLDR's table gives it for the world (territory 001); empty if none.
std::string WindowsZoneToIana(const std::string& windowsName);

}  // namespace dunmoral
