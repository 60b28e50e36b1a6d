#include "zone/zone_names.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dunmoral {

std::string ZoneInfoDirectory() {
    const char* const tzdir = std::getenv("TZDIR");
    return tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
}

bool ReadZoneNames(const std::string& directory, std::vector<std::string>& names) {
    std::ifstream list(directory + "/tzdata.zi");
    if (!list) return false;
    names.clear();
    std::string line;
    while (std::getline(list, line)) {
        if (line.size() < 2 || line[1] != ' ' || (line[0] != 'Z' && line[0] != 'L')) continue;
        std::istringstream fields(line.substr(2));
        std::string name;
        fields >> name;
        if (line[0] == 'L') fields >> name;  // the link's own name follows its target
        if (!name.empty()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return true;
}

bool IsPathLike(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == ':' || name.front() == '.' ||
        name.back() == '/') {
        return true;
    }
    if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos) {
        return true;
    }
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace dunmoral
