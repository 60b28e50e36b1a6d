#pragma once
// Reads a report back into its fields, to check that a text is well formed
// whatever the year.

#include <cstdint>
#include <cstdio>
#include <string>

struct ReportFields {
    long long year, month, day, hour, minute;
};

// Parses one season block at pos, "<heading>\r\nDate: Y-MM-DD\r\nTime: HH:MM\r\n";
// returns false if it is not of that form.
inline bool ParseSeasonBlock(const std::string& text, std::size_t& pos, const char* heading,
                             ReportFields& fields) {
    const std::string head = std::string(heading) + "\r\nDate: ";
    if (text.compare(pos, head.size(), head) != 0) return false;
    pos += head.size();
    // Numbers as sscanf reads them, the literal parts compared exactly.
    int used = 0;
    if (std::sscanf(text.c_str() + pos, "%lld-%2lld-%2lld%n", &fields.year, &fields.month,
                    &fields.day, &used) != 3) {
        return false;
    }
    pos += static_cast<std::size_t>(used);
    if (text.compare(pos, 8, "\r\nTime: ") != 0) return false;
    pos += 8;
    used = 0;
    if (std::sscanf(text.c_str() + pos, "%2lld:%2lld%n", &fields.hour, &fields.minute, &used) !=
        2) {
        return false;
    }
    pos += static_cast<std::size_t>(used);
    if (text.compare(pos, 2, "\r\n") != 0) return false;
    pos += 2;
    return true;
}

// True when the report has its four blocks in order, empty lines between
// them and none after, and every field in range.
inline bool IsWellFormedReport(const std::string& text, std::string* why) {
    static const char* const kHeadings[] = {"Spring", "Summer", "Autumn", "Winter"};
    std::size_t pos = 0;
    for (int season = 0; season < 4; ++season) {
        ReportFields f{};
        if (!ParseSeasonBlock(text, pos, kHeadings[season], f)) {
            *why = std::string("malformed ") + kHeadings[season] + " block";
            return false;
        }
        if (f.year == 0 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 ||
            f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59) {
            *why = std::string("field out of range in ") + kHeadings[season];
            return false;
        }
        if (season < 3) {
            if (text.compare(pos, 2, "\r\n") != 0) {
                *why = "missing empty line";
                return false;
            }
            pos += 2;
        }
    }
    if (pos != text.size()) {
        *why = "text after the winter block";
        return false;
    }
    return true;
}
