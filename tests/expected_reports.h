#pragma once

#include <string>
// Whole reports, shared by every test that checks the text a host receives.
// 2000 follows by hand from the constant terms; the dates of 2022, 1752 and
// -4712 are the published ones, and every time was checked against a separate
// calculation of the same mean instants.

struct ExpectedReport {
    int year;
    const char* text;
};

// Year 2000: Y is 0, so each instant is its polynomial's constant term.
// Year 1752: spring falls before the calendar reform, autumn after it.
// Year -4712: winter's mean instant falls in January of the next year.
inline constexpr ExpectedReport kExpectedReports[] = {
    {2000,
     "Spring\r\nDate: 2000-03-20\r\nTime: 07:26\r\n\r\n"
     "Summer\r\nDate: 2000-06-21\r\nTime: 01:37\r\n\r\n"
     "Autumn\r\nDate: 2000-09-22\r\nTime: 17:12\r\n\r\n"
     "Winter\r\nDate: 2000-12-21\r\nTime: 13:25\r\n"},
    {2022,
     "Spring\r\nDate: 2022-03-20\r\nTime: 15:24\r\n\r\n"
     "Summer\r\nDate: 2022-06-21\r\nTime: 09:12\r\n\r\n"
     "Autumn\r\nDate: 2022-09-23\r\nTime: 00:59\r\n\r\n"
     "Winter\r\nDate: 2022-12-21\r\nTime: 21:35\r\n"},
    {1752,
     "Spring\r\nDate: 1752-03-09\r\nTime: 04:54\r\n\r\n"
     "Summer\r\nDate: 1752-06-10\r\nTime: 03:28\r\n\r\n"
     "Autumn\r\nDate: 1752-09-22\r\nTime: 16:33\r\n\r\n"
     "Winter\r\nDate: 1752-12-21\r\nTime: 08:32\r\n"},
    {-4712,
     "Spring\r\nDate: -4713-04-29\r\nTime: 21:50\r\n\r\n"
     "Summer\r\nDate: -4713-07-31\r\nTime: 03:01\r\n\r\n"
     "Autumn\r\nDate: -4713-10-28\r\nTime: 15:27\r\n\r\n"
     "Winter\r\nDate: -4712-01-26\r\nTime: 14:52\r\n"},
};

// A report as a host receives it from SeasonYear: each ASCII byte widened to
// the UTF-16 code unit of the same value.
inline std::u16string AsUtf16(const char* text) {
    std::u16string wide;
    for (; *text != '\0'; ++text) wide.push_back(static_cast<unsigned char>(*text));
    return wide;
}
