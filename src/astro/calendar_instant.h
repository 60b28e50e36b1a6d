#pragma once
// From a Julian day value to the civil date and clock time: Julian calendar up
// to 2 September 1752, Gregorian from 14 September 1752.

#include <cstdint>

namespace dunmoral {

// A date and time of day, as the report prints it. The year has historical
// numbering, with no year zero: 1 is the first year of the era, -1 the year
// before it. Ranges: month 1..12, day 1..31, hour 0..23, minute 0..59.
struct CalendarInstant {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
};

enum class Calendar { Julian, Gregorian };

// The Julian day number on which the Gregorian calendar takes over.
inline constexpr std::int64_t kFirstGregorianDayNumber = 2361222;  // 1752-09-14

// A Julian day value split at midnight: dayNumber = floor(jd + 0.5) and the
// fraction of that civil day, in [0, 1).
struct JulianDaySplit {
    std::int64_t dayNumber;
    double fraction;
};

// SplitJulianDay: t = jd + 0.5, dayNumber = floor(t), fraction = t - floor(t).
//
// Given:   jd, a Julian day value (days from noon, 1 January -4712 Julian).
// Returns: the day number, exact for |t| < 2^62. Beyond that t is a whole
//          number far outside any 32-bit calendar year; the day number is then
//          replaced by one with the same remainder in both 400-year calendar
//          cycles and the same sign, and the fraction is 0. Non-finite values
//          (no year produces them) give such a day number with remainder 0.
JulianDaySplit SplitJulianDay(double jd);

// The calendar in force on a day number.
constexpr Calendar CalendarForDay(std::int64_t dayNumber) {
    return dayNumber < kFirstGregorianDayNumber ? Calendar::Julian : Calendar::Gregorian;
}

// JdeToCalendarInstant: the civil date and time of a Julian day value.
//
// Given:   jd, a Julian day value; any double.
// Returns: the date in the calendar in force (Julian for day numbers up to
//          2361221, Gregorian from 2361222), and the hour and minute,
//          truncated: seconds are dropped, nothing is rounded up.
// Method:  the integer algorithm of Fliegel and Van Flandern (CACM 11, 1968),
//          with its published Gregorian constants and a Julian set in the
//          same steps, in 32-bit integers with truncating division.
// Domain:  for day numbers -68607 (1 March of astronomical -4900) through
//          536802342 the published steps are used as they stand; every
//          product stays within 32 bits there. Outside that window the day is
//          first moved by whole 400-year cycles (146100 days Julian, 146097
//          Gregorian) into it and the year moved back by 400 per cycle, in
//          64-bit integers, so the date is the true proleptic one wherever its
//          year fits in 32 bits. Where it cannot (season instants of input
//          years beyond roughly +-5.6 million, where the quartic terms run
//          away) the year saturates at the int32 limit and month, day, hour
//          and minute stay in range.
CalendarInstant JdeToCalendarInstant(double jd);

// The same from a value already split, for callers that also want the day
// number: JdeToCalendarInstant(jd) is CalendarInstantOf(SplitJulianDay(jd)).
CalendarInstant CalendarInstantOf(const JulianDaySplit& split);

// A civil date, with the historical year (no year zero) as above.
struct CalendarDate {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

// CalendarDateOfDay: the date of a day number in the calendar in force, by
// the same steps and with the same domain as JdeToCalendarInstant; the date
// part of CalendarInstantOf.
CalendarDate CalendarDateOfDay(std::int64_t dayNumber);

}  // namespace dunmoral
