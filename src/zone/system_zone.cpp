#include "zone/system_zone.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "zone/windows_zones_table.h"
#include "zone/zone_names.h"

namespace dunmoral {

std::string WindowsZoneToIana(const std::string& windowsName) {
    const auto byName = [](const WindowsZoneName& entry, const std::string& name) {
        return std::strcmp(entry.windows, name.c_str()) < 0;
    };
    const auto* const found =
        std::lower_bound(std::begin(kWindowsZoneNames), std::end(kWindowsZoneNames), windowsName, byName);
    return found != std::end(kWindowsZoneNames) && windowsName == found->windows ? found->iana : "";
}

#if defined(_WIN32)
SystemZoneFind FindSystemZone(std::string& path, std::string& cause) {
    DYNAMIC_TIME_ZONE_INFORMATION information{};
    if (GetDynamicTimeZoneInformation(&information) == TIME_ZONE_ID_INVALID) {
        cause = "Windows does not say which zone it is set to";
        return SystemZoneFind::Unknown;
    }
    // Key names are ASCII ("W. Europe Standard Time"); anything else is no key.
    std::string key;
    for (const WCHAR* c = information.TimeZoneKeyName; *c != 0 && key.size() < 128; ++c) {
        key += *c >= 0x20 && *c < 0x7f ? static_cast<char>(*c) : '?';
    }
    const std::string name = WindowsZoneToIana(key);
    if (name.empty()) {
        cause = "Windows's zone '" + key + "' has no tz database name in CLDR's windowsZones.xml";
        return SystemZoneFind::Unknown;
    }
    path = ZoneInfoDirectory() + "/" + name;
    return SystemZoneFind::File;
}
#else
SystemZoneFind FindSystemZone(std::string& path, std::string& cause) {
    static_cast<void>(cause);
    // No /etc/localtime at all means UTC, as glibc and systemd have it.
    struct stat info {};
    if (lstat("/etc/localtime", &info) != 0) return SystemZoneFind::Utc;
    path = "/etc/localtime";
    return SystemZoneFind::File;
}
#endif

}  // namespace dunmoral
