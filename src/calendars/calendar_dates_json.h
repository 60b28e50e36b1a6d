#pragma once
// The calendar dates as text for machines: ISO 8601 dates and instants and
// one JSON object per date, the same for the command and the page.

#include <cstdint>
#include <string>

#include "calendars/calendar_dates.h"

namespace dunmoral::calendars {

// IsoDate: "2026-03-21", "-0044-03-15" (astronomical years, four digits at
// least). Given any date GregorianDateOfDay gives.
std::string IsoDate(const GregorianDate& date);

// IsoUtc: "2026-03-20T14:45:57Z", proleptic Gregorian; a leap second (86400)
// as second 60. Given a UTC reading as ReadClock gives it.
std::string IsoUtc(const ClockReading& utc);

// CalendarDateJson: one record as a JSON object, keys in this order:
// calendar, id, name, native_name, year, date, calendar_year (persian and
// bahai only), year_length_days (persian, when known), instant_utc,
// boundary_utc, margin_s, uncertainty_s (3 decimals), close, other_date.
std::string CalendarDateJson(const CalendarDateRecord& record);

// CalendarDatesJson: the dates of a year as a JSON array of those objects,
// for callers with no C++ types at hand (the page).
// Given:   year and calendars as CalendarDates takes them.
// Returns: "[...]"; "[]" for a year outside the true model's or no calendar.
std::string CalendarDatesJson(std::int32_t year, std::uint32_t calendars);

}  // namespace dunmoral::calendars
