// The WebAssembly side of the npm package: libdunmoral-seasons's C API, with
// each record and calendar date flattened into doubles that the JavaScript
// side reads from memory. Zones of the tz database are read in JavaScript through Intl; here
// the C API reads offsets and the time scales, and the date and time at an
// offset Intl gives (so that dates before 1752-09-14 are Julian, as the
// command writes them).

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dunmoral_seasons.h"

namespace {

// The doubles of one record, in this order (index.d.ts's fields).
enum Field {
    kEvent, kYear, kJde, kDeltaT, kLongitude, kDistanceAu, kPosixSeconds,
    kLocalYear, kMonth, kDay, kHour, kMinute, kSecond, kOffset, kCalendar, kUncertainty, kFields
};

// The doubles of one calendar date (dunmoral_calendar_date), in this order;
// its strings as addresses of the library's static UTF-8.
enum DateField {
    kDateCalendar, kDateId, kDateName, kDateNativeName, kDateAskedYear, kDateYear, kDateMonth, kDateDay,
    kDateCalendarYear, kDateYearLength, kDateInstantJde, kDateInstantPosix, kDateBoundaryJde,
    kDateBoundaryPosix, kDateMargin, kDateUncertainty, kDateClose, kDateOtherYear, kDateOtherMonth,
    kDateOtherDay, kDateFields
};

// A UTC reading as a POSIX second (a leap second as the next), as a double:
// every reading of the true model's years is within 2^53 seconds.
double PosixOf(int64_t dayNumber, int32_t secondOfDay) {
    return static_cast<double>((dayNumber - 2440588) * 86400 + secondOfDay);
}

void PutReading(const dunmoral_reading& local, double* out) {
    out[kLocalYear] = local.year;
    out[kMonth] = local.month;
    out[kDay] = local.day;
    out[kHour] = local.hour;
    out[kMinute] = local.minute;
    out[kSecond] = local.second;
    out[kOffset] = local.offset_seconds;
    out[kCalendar] = local.calendar;
}

// trueModel: whether the record is of the true model, whose instants have
// an uncertainty (NaN for the mean model's).
void PutRecord(const dunmoral_event_record& record, bool trueModel, double* out) {
    const double none = std::nan("");
    double uncertainty = none;
    if (!trueModel || dunmoral_event_uncertainty(record.event, record.jde_tt, record.local.scale,
                                                 &uncertainty) != DUNMORAL_OK) {
        uncertainty = none;
    }
    out[kUncertainty] = uncertainty;
    out[kEvent] = record.event;
    out[kYear] = record.year;
    out[kJde] = record.jde_tt;
    out[kDeltaT] = record.has_delta_t ? record.delta_t : none;
    out[kLongitude] = record.longitude_deg;
    out[kDistanceAu] = record.distance_au;
    // Every reading of the true model's years is within 2^53 seconds.
    out[kPosixSeconds] = record.has_utc ? static_cast<double>(record.posix_seconds) : none;
    PutReading(record.local, out);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int dm_fields() { return kFields; }

// dm_year_events: the records of a year into out (room for capacity), their
// number into *count; a DUNMORAL_ status.
EMSCRIPTEN_KEEPALIVE int dm_year_events(int32_t year, const char* kinds, int32_t model,
                                        const char* zoneText, double* out, int32_t capacity,
                                        int32_t* count) {
    uint32_t groups = 0;
    int status = dunmoral_parse_event_groups(kinds, &groups);
    if (status != DUNMORAL_OK) return status;
    dunmoral_zone* zone = nullptr;
    if ((status = dunmoral_zone_open(zoneText, &zone)) != DUNMORAL_OK) return status;
    dunmoral_event_record records[32];
    size_t found = 0;
    status = dunmoral_year_events(year, groups, model, zone, records, 32, &found);
    dunmoral_zone_close(zone);
    if (status != DUNMORAL_OK) return status;
    if (found > static_cast<size_t>(capacity)) return DUNMORAL_ERROR_BUFFER_TOO_SMALL;
    for (size_t i = 0; i < found; ++i) PutRecord(records[i], model == DUNMORAL_MODEL_TRUE, out + i * kFields);
    *count = static_cast<int32_t>(found);
    return DUNMORAL_OK;
}

// dm_next_event: the first event of the kinds after a POSIX second (a whole
// number of seconds, as a double).
EMSCRIPTEN_KEEPALIVE int dm_next_event(double afterPosixSeconds, const char* kinds,
                                       const char* zoneText, double* out) {
    if (!(std::fabs(afterPosixSeconds) < 9.0e15)) return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    uint32_t groups = 0;
    int status = dunmoral_parse_event_groups(kinds, &groups);
    if (status != DUNMORAL_OK) return status;
    dunmoral_zone* zone = nullptr;
    if ((status = dunmoral_zone_open(zoneText, &zone)) != DUNMORAL_OK) return status;
    dunmoral_event_record record;
    status = dunmoral_next_event_after_posix(static_cast<int64_t>(afterPosixSeconds), groups, zone,
                                             &record);
    dunmoral_zone_close(zone);
    if (status == DUNMORAL_OK) PutRecord(record, true, out);
    return status;
}

EMSCRIPTEN_KEEPALIVE int dm_date_fields() { return kDateFields; }

// dm_calendar_dates: the calendar dates of a year for a list of the
// command's --calendar words into out (room for capacity), their number
// into *count; a DUNMORAL_ status.
EMSCRIPTEN_KEEPALIVE int dm_calendar_dates(int32_t year, const char* list, double* out, int32_t capacity,
                                           int32_t* count) {
    uint32_t calendars = 0;
    int status = dunmoral_parse_calendars(list, &calendars);
    if (status != DUNMORAL_OK) return status;
    dunmoral_calendar_date dates[DUNMORAL_MAX_CALENDAR_DATES];
    int32_t found = 0;
    status = dunmoral_calendar_dates(year, calendars, dates, DUNMORAL_MAX_CALENDAR_DATES, &found);
    if (status != DUNMORAL_OK) return status;
    if (found > capacity || found > DUNMORAL_MAX_CALENDAR_DATES) return DUNMORAL_ERROR_BUFFER_TOO_SMALL;
    for (int32_t i = 0; i < found; ++i) {
        const dunmoral_calendar_date& d = dates[i];
        double* at = out + static_cast<size_t>(i) * kDateFields;
        // Addresses of wasm32's memory: below 2^32.
        at[kDateCalendar] = static_cast<double>(reinterpret_cast<uintptr_t>(d.calendar));
        at[kDateId] = static_cast<double>(reinterpret_cast<uintptr_t>(d.id));
        at[kDateName] = static_cast<double>(reinterpret_cast<uintptr_t>(d.name));
        at[kDateNativeName] = static_cast<double>(reinterpret_cast<uintptr_t>(d.native_name));
        at[kDateAskedYear] = d.year;
        at[kDateYear] = d.date_year;
        at[kDateMonth] = d.date_month;
        at[kDateDay] = d.date_day;
        at[kDateCalendarYear] = d.calendar_year;
        at[kDateYearLength] = d.year_length_days;
        at[kDateInstantJde] = d.instant_jde_tt;
        at[kDateInstantPosix] = PosixOf(d.instant_utc_day_number, d.instant_utc_second_of_day);
        at[kDateBoundaryJde] = d.boundary_jde_tt;
        at[kDateBoundaryPosix] = PosixOf(d.boundary_utc_day_number, d.boundary_utc_second_of_day);
        at[kDateMargin] = d.margin_s;
        at[kDateUncertainty] = d.uncertainty_s;
        at[kDateClose] = d.close;
        at[kDateOtherYear] = d.other_year;
        at[kDateOtherMonth] = d.other_month;
        at[kDateOtherDay] = d.other_day;
    }
    *count = found;
    return DUNMORAL_OK;
}

// dm_reading_at_offset: the date and time of a TT instant at an offset from
// UTC, in seconds east (|offset| <= 15:59:59), into out's reading fields.
EMSCRIPTEN_KEEPALIVE int dm_reading_at_offset(double jdeTT, int32_t offsetSeconds, double* out) {
    const int32_t magnitude = std::abs(offsetSeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", offsetSeconds < 0 ? '-' : '+',
                  magnitude / 3600 % 100, magnitude / 60 % 60, magnitude % 60);
    dunmoral_zone* zone = nullptr;
    int status = dunmoral_zone_open(text, &zone);
    if (status != DUNMORAL_OK) return status;
    dunmoral_reading reading;
    status = dunmoral_zone_reading(zone, jdeTT, &reading);
    dunmoral_zone_close(zone);
    if (status == DUNMORAL_OK) PutReading(reading, out);
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* dm_status_message(int status) { return dunmoral_status_message(status); }

EMSCRIPTEN_KEEPALIVE const char* dm_event_id(int32_t event) {
    const char* id = "";
    dunmoral_event_id(event, &id);
    return id;
}

EMSCRIPTEN_KEEPALIVE const char* dm_event_name(int32_t event, int32_t language) {
    const char* name = "";
    dunmoral_event_name(event, language, &name);
    return name;
}

EMSCRIPTEN_KEEPALIVE const char* dm_version() { return dunmoral_seasons_version(); }

}  // extern "C"
