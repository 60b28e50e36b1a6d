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

#ifdef __cplusplus
}
#endif

#endif /* DUNMORAL_SEASONS_H */
