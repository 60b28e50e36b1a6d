// The calendar dates of libdunmoral-seasons: the C face of
// calendars::CalendarDates, which computes them for every caller.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "calendars/calendar_dates.h"
#include "dunmoral_seasons.h"

namespace {

using dunmoral::calendars::CalendarDateRecord;

dunmoral_calendar_date ToC(const CalendarDateRecord& r) {
    dunmoral_calendar_date c{};
    c.calendar = dunmoral::calendars::CalendarName(r.calendar).data();  // a literal: NUL-terminated
    c.id = r.id;
    c.name = r.name;
    c.native_name = r.nativeName;
    c.year = r.gregorianYear;
    c.date_year = static_cast<int32_t>(r.date.year);
    c.date_month = r.date.month;
    c.date_day = r.date.day;
    c.calendar_year = r.calendarYear;
    c.year_length_days = r.yearLengthDays;
    c.instant_jde_tt = r.instantJde;
    c.instant_utc_day_number = r.instantUtc.reading.dayNumber;
    c.instant_utc_second_of_day = r.instantUtc.reading.secondOfDay;
    c.boundary_jde_tt = r.boundaryJde;
    c.boundary_utc_day_number = r.boundaryUtc.reading.dayNumber;
    c.boundary_utc_second_of_day = r.boundaryUtc.reading.secondOfDay;
    c.margin_s = r.marginSeconds;
    c.uncertainty_s = r.uncertaintySeconds;
    c.close = r.close ? 1 : 0;
    c.other_year = static_cast<int32_t>(r.otherDate.year);
    c.other_month = r.otherDate.month;
    c.other_day = r.otherDate.day;
    return c;
}

}  // namespace

extern "C" {

int dunmoral_calendar_dates(int32_t year, uint32_t calendars, dunmoral_calendar_date* out, int32_t capacity,
                            int32_t* count) {
    if (count == nullptr || (out == nullptr && capacity > 0)) return DUNMORAL_ERROR_NULL_POINTER;
    std::vector<CalendarDateRecord> records;
    const std::uint32_t known = calendars & dunmoral::calendars::kAllCalendars;
    try {
        if (known != 0 && dunmoral::calendars::CalendarDates(year, known, records) ==
                              dunmoral::SeasonStatus::YearOutOfRange) {
            return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        }
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
    const std::size_t room = static_cast<std::size_t>(std::max<int32_t>(capacity, 0));
    for (std::size_t i = 0; i < records.size() && i < room; ++i) out[i] = ToC(records[i]);
    *count = static_cast<int32_t>(records.size());
    return DUNMORAL_OK;
}

int dunmoral_parse_calendars(const char* list, uint32_t* calendars) {
    if (!list || !calendars) return DUNMORAL_ERROR_NULL_POINTER;
    try {
        std::string error;
        std::uint32_t bits = 0;
        if (!dunmoral::calendars::ParseCalendars(list, bits, error)) return DUNMORAL_ERROR_BAD_CALENDARS;
        *calendars = bits;
        return DUNMORAL_OK;
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

}  // extern "C"
