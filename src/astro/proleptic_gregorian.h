#pragma once
// The proleptic Gregorian calendar, for the places that must use it whatever
// the calendar in force: ISO 8601 date-times given by the user, and the UTC
// dates of iCalendar files.

#include <cstdint>

namespace dunmoral {

// A date of the proleptic Gregorian calendar with an astronomical year (0 is
// the year before 1; ISO 8601 numbers years the same way).
struct GregorianDate {
    std::int64_t year;
    std::int32_t month;  // 1..12
    std::int32_t day;    // 1..31
};

// The Julian day number of 1970-01-01, the start of the POSIX time count.
inline constexpr std::int64_t kUnixEpochDayNumber = 2440588;

// GregorianDayNumber: the Julian day number of a proleptic Gregorian date.
//
// Given:   date, with month 1..12 and day 1..31 (a day past the month's end
//          counts on into the next month); |year| <= 2^40.
// Returns: the Julian day number (2451545 for 2000-01-01).
// Method:  years begin on 1 March, so that the leap day ends a year; whole
//          400-year cycles of 146097 days, then centuries, four-year groups
//          and years, as in Fliegel and Van Flandern (CACM 11, 1968), in
//          64-bit integers with floored cycles so that negative years work.
std::int64_t GregorianDayNumber(const GregorianDate& date);

// GregorianDateOfDay: the proleptic Gregorian date of a Julian day number.
//
// Given:   dayNumber, |dayNumber| <= 2^48.
// Returns: the date; the inverse of GregorianDayNumber.
GregorianDate GregorianDateOfDay(std::int64_t dayNumber);

}  // namespace dunmoral
