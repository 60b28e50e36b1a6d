#pragma once
// Civil dates fixed by where an instant of the Sun's year falls, each with
// how far the instant is from the boundary that would change it and how far
// the instant may be off: the one place the command, the C API and the page
// take them from.
//
//   persian  Nowruz, the first day of the Solar Hijri year: the day of the
//            March equinox if it comes before 12:00 at UTC+03:30, else the
//            next day; the year's number and its length (365 or 366 days).
//   bahai    Naw-Rúz and the Bahá'í year: the day, from sunset to sunset at
//            Tehran, that holds the March equinox.
//   japan    Vernal and Autumnal Equinox Day: the UTC+09:00 dates of the
//            equinoxes.
//   china    the UTC+08:00 date of each of the 24 solar terms.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/proleptic_gregorian.h"
#include "horizon/sun_horizon.h"
#include "seasons/season_instant.h"
#include "timescale/time_scales.h"

namespace dunmoral::calendars {

enum class CalendarId : std::int32_t { Persian = 0, Bahai = 1, Japan = 2, China = 3 };
inline constexpr int kCalendarCount = 4;

// Sets of calendars, as the command's --calendar words.
enum CalendarBits : std::uint32_t { kPersian = 1, kBahai = 2, kJapan = 4, kChina = 8, kAllCalendars = 15 };

// The reference point of Tehran for the Bahá'í day: GeoNames 112931
// (Tehran, the capital's point), 35.69439 N 51.42151 E.
inline constexpr horizon::GeographicPlace kTehran = {35.69439, 51.42151};

// The zones the rules are stated in, seconds ahead of UTC.
inline constexpr std::int32_t kIranOffsetSeconds = 12600;   // UTC+03:30
inline constexpr std::int32_t kJapanOffsetSeconds = 32400;  // UTC+09:00
inline constexpr std::int32_t kChinaOffsetSeconds = 28800;  // UTC+08:00

// The calendar's word: "persian", "bahai", "japan", "china".
std::string_view CalendarName(CalendarId calendar);

// ParseCalendars: "persian,bahai" or "all" to bits; false with a message
// for the user for an empty list, an empty item or an unknown word.
bool ParseCalendars(std::string_view list, std::uint32_t& calendars, std::string& error);

// An instant on the UTC clock with its fraction of a second.
struct UtcInstant {
    ClockReading reading;   // truncated to the second, as ReadClock gives it
    double utcJulianDate;   // the same as a Julian date of 86400 s days (no leap second)
};

struct CalendarDateRecord {
    CalendarId calendar = CalendarId::Persian;
    const char* id = "";          // "nowruz", "naw-ruz", "vernal-equinox-day",
                                  // "autumnal-equinox-day", or a solar term's id
    const char* name = "";        // English
    const char* nativeName = "";  // in the calendar's own language, UTF-8
    std::int32_t gregorianYear = 0;  // the year asked
    GregorianDate date{};            // the civil date the rule gives
    std::int32_t calendarYear = 0;   // Solar Hijri or Bahá'í year; 0 for japan, china
    std::int32_t yearLengthDays = 0; // persian: 365 or 366 (0 in the model's last year)
    double instantJde = 0;           // the event, JDE (TT)
    UtcInstant instantUtc{};
    double boundaryJde = 0;          // the boundary nearest the instant, JDE (TT)
    UtcInstant boundaryUtc{};
    double marginSeconds = 0;        // |instant - boundary|, never negative
    double uncertaintySeconds = 0;   // uncertainty::InstantUncertaintySeconds in UTC
    bool close = false;              // marginSeconds < uncertaintySeconds
    GregorianDate otherDate{};       // the date had the instant been across that boundary
};

// CalendarDates: the dates of the chosen calendars in a Gregorian year.
//
// Given:   year, astronomical numbering, within the true model's years
//          (ModelYearRange(True, UTC)); calendars, CalendarBits.
// Returns: Ok with the records appended to out, in calendar order and then
//          in time order; YearOutOfRange outside the years, BadArgument for
//          no known bit. The instants are those of the true model.
SeasonStatus CalendarDates(std::int32_t year, std::uint32_t calendars, std::vector<CalendarDateRecord>& out);

}  // namespace dunmoral::calendars
