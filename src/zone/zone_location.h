#pragma once
// Where a time zone is: the latitude of its principal location, from the tz
// database's zone1970.tab (else zone.tab), or a built-in copy of
// zone1970.tab where the system has neither; it decides the hemisphere a
// zone's reader most likely lives in.

#include <string>
#include <string_view>

namespace dunmoral {

enum class ZoneLocationStatus {
    Found,         // latitudeDeg holds the location's latitude, from the system's table
    FoundBuiltIn,  // the same from the built-in copy: the system has no table
    NotListed,     // no table has a row for the zone (Etc/GMT+5, UTC, a rule)
};

struct ZoneLocation {
    ZoneLocationStatus status = ZoneLocationStatus::NotListed;
    double latitudeDeg = 0;  // north positive, of the zone's principal location
    std::string tableName;   // the zone's name in the table (a link's target)
};

// FindZoneLocation: the row of zone1970.tab for a zone.
//
// Given:   directory, a zoneinfo folder (ZoneInfoDirectory()) that holds
//          zone1970.tab (tab-separated: countries, ISO 6709 coordinates,
//          zone, comment) and, for links, tzdata.zi ("L TARGET NAME");
//          name, a zone or link name such as "Australia/Sydney" or
//          "Asia/Calcutta".
// Returns: Found with the latitude of the zone's row, or of its link's
//          target's, in zone1970.tab or else zone.tab; NotListed if neither
//          has one. The tables are read on every call, at run time, so that
//          they are the system's own. Where the directory holds neither,
//          the built-in copy (zone_latitudes_table.h, from tzdata's
//          zone1970.tab by tools/make_zone_latitudes_table.py) answers:
//          FoundBuiltIn or NotListed.
ZoneLocation FindZoneLocation(const std::string& directory, std::string_view name);

// ParseIso6709Latitude: the latitude of "+4230+00131" or "-335148+1511227"
// (±DDMM or ±DDMMSS, then the longitude), in degrees north; false if the
// text is neither.
bool ParseIso6709Latitude(std::string_view coordinates, double& latitudeDeg);

// LocalZoneName: the database name of the system's zone, where it has one:
// TZ's name (without a leading ':'), or the zone file TZ or /etc/localtime
// points to under a zoneinfo folder, or /etc/timezone's name. Empty where
// none is known (a TZ rule such as EST5EDT, a copied /etc/localtime).
std::string LocalZoneName();

}  // namespace dunmoral
