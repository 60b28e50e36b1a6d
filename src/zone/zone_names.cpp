#include "zone/zone_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace dunmoral {

#if defined(_WIN32)
// The folder of the running program, in UTF-8.
std::string ProgramFolder() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.erase(path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/"));
    return std::filesystem::path(path).u8string();
}
#endif

std::string ZoneInfoDirectory() {
    const char* const tzdir = std::getenv("TZDIR");
    if (tzdir != nullptr && *tzdir != '\0') return tzdir;
#if defined(_WIN32)
    return ProgramFolder() + "/../share/zoneinfo";
#else
    return "/usr/share/zoneinfo";
#endif
}

std::ifstream OpenForReading(const std::string& path, std::ios::openmode mode) {
    return std::ifstream(std::filesystem::u8path(path), mode);
}

bool ReadZoneNames(const std::string& directory, std::vector<std::string>& names) {
    std::ifstream list = OpenForReading(directory + "/tzdata.zi");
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
