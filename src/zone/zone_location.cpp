#include "zone/zone_location.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "zone/zone_latitudes_table.h"

namespace dunmoral {
namespace {

// The decimal number of text's digits, or -1.
int Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return text.empty() ? -1 : value;
}

// The target of a link name in tzdata.zi, or the name itself.
std::string LinkTarget(const std::string& directory, std::string_view name) {
    std::ifstream list(directory + "/tzdata.zi");
    std::string line;
    while (std::getline(list, line)) {
        if (line.rfind("L ", 0) != 0) continue;
        std::istringstream fields(line.substr(2));
        std::string target, link;
        fields >> target >> link;
        if (link == name) return target;
    }
    return std::string(name);
}

// FindRow: the latitude of zone's row in a table's text; false if none.
bool FindRow(const std::string& rows, const std::string& zone, double& latitudeDeg) {
    std::istringstream lines(rows);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string countries, coordinates, name;
        std::getline(fields, countries, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, name, '\t');
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name == zone && ParseIso6709Latitude(coordinates, latitudeDeg)) return true;
    }
    return false;
}

// FindBuiltInRow: the latitude of zone's row in the built-in copy.
bool FindBuiltInRow(const std::string& zone, double& latitudeDeg) {
    const auto* const end = std::end(kZoneLatitudes);
    const auto* const row = std::lower_bound(std::begin(kZoneLatitudes), end, zone,
                                             [](const ZoneLatitudeRow& r, const std::string& z) {
                                                 return std::strcmp(r.name, z.c_str()) < 0;
                                             });
    if (row == end || zone != row->name) return false;
    latitudeDeg = row->latitudeArcSeconds / 3600.0;
    return true;
}

// The name under a "zoneinfo/" folder of a zone file's path, or "".
std::string NameUnderZoneinfo(const std::string& path) {
    constexpr std::string_view kFolder = "zoneinfo/";
    const std::size_t at = path.rfind(kFolder);
    if (at == std::string::npos) return "";
    std::string name = path.substr(at + kFolder.size());
    for (const std::string_view variant : {"posix/", "right/"}) {
        if (name.rfind(variant, 0) == 0) name.erase(0, variant.size());
    }
    return name;
}

}  // namespace

bool ParseIso6709Latitude(std::string_view coordinates, double& latitudeDeg) {
    // The latitude runs to the longitude's sign.
    const std::size_t end = coordinates.find_first_of("+-", 1);
    if (coordinates.empty() || (coordinates[0] != '+' && coordinates[0] != '-') ||
        end == std::string_view::npos || (end != 5 && end != 7)) {
        return false;
    }
    const int degrees = Digits(coordinates.substr(1, 2));
    const int minutes = Digits(coordinates.substr(3, 2));
    const int seconds = end == 7 ? Digits(coordinates.substr(5, 2)) : 0;
    if (degrees < 0 || degrees > 90 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        return false;
    }
    const double magnitude = degrees + minutes / 60.0 + seconds / 3600.0;
    latitudeDeg = coordinates[0] == '-' ? -magnitude : magnitude;
    return true;
}

ZoneLocation FindZoneLocation(const std::string& directory, std::string_view name) {
    ZoneLocation location;
    // zone1970.tab first; zone.tab, of the same form, also lists the zones
    // that zone1970.tab folds into others (in some builds).
    std::vector<std::string> tables;
    for (const char* file : {"/zone1970.tab", "/zone.tab"}) {
        std::ifstream table(directory + file);
        if (table) tables.emplace_back(std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>());
    }
    for (const std::string& wanted : {std::string(name), LinkTarget(directory, name)}) {
        for (const std::string& rows : tables) {
            if (FindRow(rows, wanted, location.latitudeDeg)) {
                location.status = ZoneLocationStatus::Found;
                location.tableName = wanted;
                return location;
            }
        }
        if (tables.empty() && FindBuiltInRow(wanted, location.latitudeDeg)) {
            location.status = ZoneLocationStatus::FoundBuiltIn;
            location.tableName = wanted;
            return location;
        }
    }
    return location;
}

std::string LocalZoneName() {
    std::error_code error;
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        std::string text = tz[0] == ':' ? tz + 1 : tz;
        if (text.empty() || text[0] != '/') return text;  // a name, or a rule no table lists
        const std::filesystem::path real = std::filesystem::canonical(text, error);
        return NameUnderZoneinfo(error ? text : real.generic_string());
    }
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        std::string name = NameUnderZoneinfo(link.generic_string());
        if (!name.empty()) return name;
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace dunmoral
