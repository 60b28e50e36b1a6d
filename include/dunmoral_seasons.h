/*
 * dunmoral_seasons.h: when the seasons begin, for programs, from
 * libdunmoral-seasons (DunmoralSeasons.dll on Windows).
 *
 * For a year, an event and a model it gives the instant in dynamical time
 * (TT) as a Julian Ephemeris Day, Delta T = TT - UT1, and the date and time
 * on a clock in TT, UT1 or UTC, to the second (truncated), in the Julian
 * calendar up to 1752-09-02 and the Gregorian from 1752-09-14.
 *
 *   mean model: Meeus's mean equinoxes and solstices, as SeasonYear reports
 *               them; every int32_t year in TT.
 *   true model: the instants at which the Sun's apparent longitude is 0, 90,
 *               180 or 270 degrees; the years dunmoral_year_range gives.
 *   UT1 = TT - Delta T; UTC follows the leap-second table from 1972 to the
 *   table's expiry and is taken as UT1 outside it. A leap second shows as
 *   second 60. UT1 and UTC are given for the true model's years.
 *
 * Every function is thread-safe and takes any argument without undefined
 * behaviour: bad ones give an error status. Nothing changes between calls
 * but one thing done once: the first UTC call reads the system's
 * leap-second list (tzdata's leap-seconds.list), which serves when it runs
 * later than the copy built in; so UTC after the built-in copy's expiry
 * (2027-06-28) can differ by host. A malformed list is reported once on
 * stderr and the built-in copy used.
 * C89, C99, C11 and C++.
 */
#ifndef DUNMORAL_SEASONS_H
#define DUNMORAL_SEASONS_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(DUNMORAL_SEASONS_BUILDING)
#    define DUNMORAL_SEASONS_API __declspec(dllexport)
#  else
#    define DUNMORAL_SEASONS_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define DUNMORAL_SEASONS_API __attribute__((visibility("default")))
#else
#  define DUNMORAL_SEASONS_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Events, in the order of the year (the `event` argument). */
#define DUNMORAL_MARCH_EQUINOX 0
#define DUNMORAL_JUNE_SOLSTICE 1
#define DUNMORAL_SEPTEMBER_EQUINOX 2
#define DUNMORAL_DECEMBER_SOLSTICE 3

/* Models (the `model` argument). */
#define DUNMORAL_MODEL_MEAN 0
#define DUNMORAL_MODEL_TRUE 1

/* Time scales (the `scale` argument). */
#define DUNMORAL_SCALE_TT 0
#define DUNMORAL_SCALE_UT1 1
#define DUNMORAL_SCALE_UTC 2

/* Calendars (the `calendar` member). */
#define DUNMORAL_CALENDAR_JULIAN 0
#define DUNMORAL_CALENDAR_GREGORIAN 1

/* Status codes: every function returns one. */
#define DUNMORAL_OK 0
#define DUNMORAL_ERROR_YEAR_OUT_OF_RANGE 1 /* outside dunmoral_year_range */
#define DUNMORAL_ERROR_BAD_EVENT 2         /* not 0..3 */
#define DUNMORAL_ERROR_BAD_MODEL 3         /* not a DUNMORAL_MODEL_ value */
#define DUNMORAL_ERROR_BAD_SCALE 4         /* not a DUNMORAL_SCALE_ value */
#define DUNMORAL_ERROR_NULL_POINTER 5      /* an output pointer is NULL */

/* A season start. The date and time are those of a clock in `scale`,
 * truncated to the second. */
typedef struct dunmoral_season_instant {
    double jde_tt;         /* the instant, Julian Ephemeris Day in TT */
    double delta_t;        /* TT - UT1 at the instant, seconds; 0 if has_delta_t is 0 */
    int64_t day_number;    /* Julian day number of the date */
    int32_t second_of_day; /* 0..86399, 86400 in a leap second */
    int32_t has_delta_t;   /* 1 in the true model's years (in any scale), else 0 */
    int32_t scale;         /* DUNMORAL_SCALE_TT, _UT1 or _UTC, as asked */
    int32_t calendar;      /* DUNMORAL_CALENDAR_JULIAN or _GREGORIAN */
    int32_t year;          /* historical: 1 is AD 1, -1 is 1 BC; no year 0 */
    int32_t month;         /* 1..12 */
    int32_t day;           /* 1..31 */
    int32_t hour;          /* 0..23 */
    int32_t minute;        /* 0..59 */
    int32_t second;        /* 0..59, 60 in a leap second */
} dunmoral_season_instant;

/*
 * dunmoral_season_start: the start of a season.
 *   year:  astronomical numbering (0 is 1 BC); any int32_t.
 *   event, model, scale: one of the values above.
 *   out:   filled on DUNMORAL_OK, untouched on an error.
 * The event of a year is the one nearest its mean instant; in UT1 and UTC,
 * and for the true model, its date may fall in the next or previous year.
 */
DUNMORAL_SEASONS_API int dunmoral_season_start(int32_t year, int32_t event, int32_t model,
                                               int32_t scale, dunmoral_season_instant *out);

/*
 * dunmoral_year_range: the first and last year a model answers for in a
 * scale: every int32_t year for the mean model in TT, else the true model's
 * years.
 */
DUNMORAL_SEASONS_API int dunmoral_year_range(int32_t model, int32_t scale, int32_t *first_year,
                                             int32_t *last_year);

/* dunmoral_status_message: a short English text for a status code; never NULL,
 * static, "unknown status" for a code not listed above. */
DUNMORAL_SEASONS_API const char *dunmoral_status_message(int status);

/* dunmoral_seasons_version: the library's version, as "1.0.0.1"; static. */
DUNMORAL_SEASONS_API const char *dunmoral_seasons_version(void);

/*
 * Calendar dates fixed by an instant of the Sun's year, each with how far
 * the instant lies from the boundary that would change it and how far it
 * may be off (the `calendars` argument, bits to combine):
 *   PERSIAN  Nowruz: the day of the March equinox if it comes before 12:00
 *            at UTC+03:30, else the next; the Solar Hijri year and its length.
 *   BAHAI    Naw-Ruz: the day, sunset to sunset at Tehran, holding the
 *            March equinox; the Baha'i year.
 *   JAPAN    Vernal and Autumnal Equinox Day: the equinoxes' UTC+09:00 dates.
 *   CHINA    the UTC+08:00 date of each of the 24 solar terms.
 */
#define DUNMORAL_DATES_PERSIAN 1u
#define DUNMORAL_DATES_BAHAI 2u
#define DUNMORAL_DATES_JAPAN 4u
#define DUNMORAL_DATES_CHINA 8u
#define DUNMORAL_DATES_ALL 15u
#define DUNMORAL_MAX_CALENDAR_DATES 28 /* the most dates one year gives */

/* One date. The strings are static UTF-8. Dates are proleptic Gregorian
 * with astronomical years (ISO 8601); UTC readings are truncated to the
 * second (86400: a leap second). */
typedef struct dunmoral_calendar_date {
    const char *calendar;    /* "persian", "bahai", "japan" or "china" */
    const char *id;          /* "nowruz", "naw-ruz", "vernal-equinox-day", ..., a term's id */
    const char *name;        /* English */
    const char *native_name; /* in the calendar's language */
    int32_t year;            /* the Gregorian year asked */
    int32_t date_year, date_month, date_day;  /* the date the rule gives */
    int32_t calendar_year;    /* Solar Hijri or Baha'i year; 0 for japan and china */
    int32_t year_length_days; /* persian: 365 or 366; 0 where not known */
    double instant_jde_tt;    /* the equinox or term, JDE in TT */
    int64_t instant_utc_day_number;
    int32_t instant_utc_second_of_day;
    double boundary_jde_tt;   /* the boundary nearest the instant */
    int64_t boundary_utc_day_number;
    int32_t boundary_utc_second_of_day;
    double margin_s;          /* |instant - boundary|, seconds, never negative */
    double uncertainty_s;     /* how far the instant may be off in UTC, seconds */
    int32_t close;            /* 1 if margin_s < uncertainty_s: too close to call */
    int32_t other_year, other_month, other_day; /* the date across that boundary */
} dunmoral_calendar_date;

/*
 * dunmoral_calendar_dates: the dates of a Gregorian year, by calendar and
 * then in time order.
 *   year:      within the true model's years (dunmoral_year_range, true
 *              model, UTC), else DUNMORAL_ERROR_YEAR_OUT_OF_RANGE.
 *   calendars: DUNMORAL_DATES_ bits; others are ignored (none: no dates).
 *   out, capacity: room for capacity dates (out may be NULL if capacity is
 *              0); DUNMORAL_MAX_CALENDAR_DATES always suffice.
 *   count:     set to the number of dates the year has, which may exceed
 *              capacity (then only the first capacity are written).
 * DUNMORAL_ERROR_NULL_POINTER if count is NULL, or out with capacity > 0.
 */
DUNMORAL_SEASONS_API int dunmoral_calendar_dates(int32_t year, uint32_t calendars,
                                                 dunmoral_calendar_date *out, int32_t capacity,
                                                 int32_t *count);

#ifdef __cplusplus
}
#endif

#endif /* DUNMORAL_SEASONS_H */
