/*
 * dunmoral_seasons.h: when the seasons and the Sun's other yearly events
 * begin, for programs, from libdunmoral-seasons (DunmoralSeasons.dll on
 * Windows): the four seasons below, then the catalogue of events (the 24
 * solar terms, the cross-quarter days, the apsides), zones, the events of a
 * year and the next event.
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

#include <stddef.h>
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
#define DUNMORAL_ERROR_NOT_IN_MODEL 6      /* the mean model has only the four seasons */
#define DUNMORAL_ERROR_BAD_LONGITUDE 7     /* not a number L with 0 <= L < 360 */
#define DUNMORAL_ERROR_BAD_LANGUAGE 8      /* not a DUNMORAL_LANGUAGE_ value */
#define DUNMORAL_ERROR_BAD_GROUPS 9        /* no group, a bit no group has, or a bad list */
#define DUNMORAL_ERROR_UNKNOWN_EVENT 10    /* not an index or id of the catalogue */
#define DUNMORAL_ERROR_UNKNOWN_ZONE 11     /* not a name of the tz database */
#define DUNMORAL_ERROR_MISSING_ZONE_FILE 12 /* listed, but its file is missing or unreadable */
#define DUNMORAL_ERROR_NOT_A_ZONE_NAME 13  /* a path, or characters no zone name has */
#define DUNMORAL_ERROR_UNKNOWN_LOCAL_ZONE 14 /* "local", but TZ names no zone */
#define DUNMORAL_ERROR_MALFORMED_OFFSET 15 /* starts with + or - but is not +HH:MM[:SS] */
#define DUNMORAL_ERROR_OFFSET_OUT_OF_RANGE 16 /* beyond 15:59:59 */
#define DUNMORAL_ERROR_NO_ZONE_DATABASE 17 /* a name or "local" where there is no tz database */
#define DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE 18 /* not a number, or outside the true model's years */
#define DUNMORAL_ERROR_BUFFER_TOO_SMALL 19 /* fewer records than the year has; *count says how many */
#define DUNMORAL_ERROR_OUT_OF_MEMORY 20    /* the library could not allocate */
#define DUNMORAL_ERROR_NO_EVENT_IN_YEAR 21 /* a perihelion of a year about 1173..1300 that holds none */
#define DUNMORAL_ERROR_BAD_TZ_RULE 22      /* "local", and TZ is a rule that is not well formed */
#define DUNMORAL_ERROR_BAD_SYSTEM_ZONE 23  /* "local" with TZ unset, and the system's zone file is no zone file */
#define DUNMORAL_ERROR_BAD_CALENDARS 24    /* no calendar, an empty item or an unknown word in a list */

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

/* ---- The catalogue of the Sun's yearly events ----------------------------
 *
 * Each event has an index 0..count-1 (its place in the catalogue, fixed for a
 * version of the library), a stable id ("march-equinox", "lichun",
 * "perihelion") and names. The solar terms are the instants at which the
 * Sun's apparent longitude reaches a multiple of 15 degrees, the four seasons
 * among them; the apsides are the extrema of the geometric distance between
 * the centres of the Earth and the Sun. Year Y's events are those after the
 * true December solstice of Y-1, up to and including that of Y.
 */

/* Groups of events (the `groups` argument), as the command's --events words. */
#define DUNMORAL_GROUP_SEASONS 1u
#define DUNMORAL_GROUP_TERMS 2u
#define DUNMORAL_GROUP_CROSS_QUARTER 4u
#define DUNMORAL_GROUP_APSIDES 8u
#define DUNMORAL_GROUP_ALL 15u

/* Languages of the names (the `language` argument). */
#define DUNMORAL_LANGUAGE_ENGLISH 0
#define DUNMORAL_LANGUAGE_PINYIN 1
#define DUNMORAL_LANGUAGE_SIMPLIFIED_CHINESE 2
#define DUNMORAL_LANGUAGE_TRADITIONAL_CHINESE 3
#define DUNMORAL_LANGUAGE_JAPANESE 4
#define DUNMORAL_LANGUAGE_VIETNAMESE 5

/* dunmoral_event_count: how many events the catalogue holds. */
DUNMORAL_SEASONS_API int dunmoral_event_count(int32_t *count);

/* dunmoral_event_find: the index of an event by its id (NUL-terminated). */
DUNMORAL_SEASONS_API int dunmoral_event_find(const char *id, int32_t *event);

/* dunmoral_event_id: the id of an event; static, UTF-8. */
DUNMORAL_SEASONS_API int dunmoral_event_id(int32_t event, const char **id);

/* dunmoral_event_name: the name of an event in a language; static, UTF-8.
 * English names the terms as the Hong Kong Observatory writes them. */
DUNMORAL_SEASONS_API int dunmoral_event_name(int32_t event, int32_t language, const char **name);

/* dunmoral_parse_event_groups: the groups of a comma-separated list of the
 * words "seasons", "terms", "cross-quarter", "apsides" and "all", as the
 * command's --events reads it. */
DUNMORAL_SEASONS_API int dunmoral_parse_event_groups(const char *list, uint32_t *groups);

/* An event of a year: the instant as dunmoral_season_start gives it, and the
 * Sun there. */
typedef struct dunmoral_event_instant {
    dunmoral_season_instant instant; /* in the scale asked */
    double longitude_deg;            /* the Sun's apparent longitude, degrees, 0 <= L < 360 */
    double distance_au;              /* geometric Earth-Sun distance, au; NaN outside the true model's years */
    int32_t event;                   /* its index */
    int32_t year;                    /* the event year */
} dunmoral_event_instant;

/*
 * dunmoral_event_start: an event of a year in a model and scale. The mean
 * model answers only for the four seasons (DUNMORAL_ERROR_NOT_IN_MODEL for
 * the others), as dunmoral_season_start does; the true model for every event
 * of its years. out is filled on DUNMORAL_OK, untouched on an error.
 */
DUNMORAL_SEASONS_API int dunmoral_event_start(int32_t year, int32_t event, int32_t model,
                                              int32_t scale, dunmoral_event_instant *out);

/*
 * dunmoral_longitude_after: the first instant later than after_jde_tt (a
 * Julian Ephemeris Day in TT) at which the Sun's apparent longitude reaches
 * longitude_deg (0 <= L < 360), with the true model's chain and accuracy;
 * DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE outside its years.
 */
DUNMORAL_SEASONS_API int dunmoral_longitude_after(double longitude_deg, double after_jde_tt,
                                                  double *jde_tt);

/*
 * dunmoral_sun_distance_au: the geometric distance between the centres of
 * the Earth and the Sun, without light time, at a TT instant (Julian
 * Ephemeris Day) of the true model's years, in au.
 */
DUNMORAL_SEASONS_API int dunmoral_sun_distance_au(double jde_tt, double *distance_au);

/* ---- Zones -----------------------------------------------------------------
 *
 * A zone as the command's --zone takes it: "local" (TZ, else /etc/localtime),
 * a name of the system's tz database ("Europe/Berlin"), an offset "+05:30" or
 * "-03:00:00", or a time scale's name, "TT", "UT1" or "UTC". Named zones are
 * read from their own files, so that threads may use different zones at once
 * without touching TZ. Windows builds have offsets and scales only.
 */
typedef struct dunmoral_zone dunmoral_zone;

/* dunmoral_zone_open: a zone from its text (NUL-terminated); *zone is set on
 * DUNMORAL_OK, else left alone. Close it with dunmoral_zone_close. A zone
 * may serve any number of threads at once. "local" calls tzset(), so that it
 * is the zone TZ names at the time it is opened. */
DUNMORAL_SEASONS_API int dunmoral_zone_open(const char *text, dunmoral_zone **zone);

/* dunmoral_zone_close: frees a zone; NULL is allowed. */
DUNMORAL_SEASONS_API void dunmoral_zone_close(dunmoral_zone *zone);

/* A reading of a clock: the date and time to the second (truncated), in the
 * Julian calendar up to 1752-09-02 and the Gregorian from 1752-09-14. */
typedef struct dunmoral_reading {
    int64_t day_number;      /* Julian day number of the date */
    int32_t second_of_day;   /* 0..86399, 86400 in a leap second */
    int32_t scale;           /* the clock zones are built on: TT or UT1 for those, else UTC */
    int32_t offset_seconds;  /* zone - UTC, seconds east; 0 for TT, UT1 and UTC */
    int32_t calendar;        /* DUNMORAL_CALENDAR_JULIAN or _GREGORIAN */
    int32_t year;            /* historical: 1 is AD 1, -1 is 1 BC */
    int32_t month, day, hour, minute, second; /* second 60 in a leap second */
    char abbreviation[36];   /* "CET", "LMT", "+0545", "+05:30" for an offset, "UTC", "TT"; NUL-terminated */
} dunmoral_reading;

/* dunmoral_zone_reading: the reading in a zone of a TT instant (Julian
 * Ephemeris Day), with the offset in force there and its abbreviation.
 * DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE where Delta T is not given (every zone
 * but TT needs it). */
DUNMORAL_SEASONS_API int dunmoral_zone_reading(const dunmoral_zone *zone, double jde_tt,
                                               dunmoral_reading *out);

/* ---- Events as a program shows them --------------------------------------- */

typedef struct dunmoral_event_record {
    double jde_tt;          /* the instant, Julian Ephemeris Day in TT */
    double delta_t;         /* TT - UT1, seconds; 0 if has_delta_t is 0 */
    double longitude_deg;   /* the Sun's apparent longitude, degrees */
    double distance_au;     /* geometric Earth-Sun distance, au; NaN outside the true model's years */
    int64_t posix_seconds;  /* the UTC reading as time_t counts it (a leap second as the next); if has_utc */
    int32_t event;          /* its index in the catalogue */
    int32_t year;           /* the event year */
    int32_t has_delta_t;    /* 1 in the true model's years */
    int32_t has_utc;        /* 1 if utc is filled: the years Delta T is given for */
    dunmoral_reading utc;   /* the UTC reading */
    dunmoral_reading local; /* the reading in the zone asked */
} dunmoral_event_record;

/*
 * dunmoral_year_events: the events of a year in the groups asked, in time
 * order, a season once even though it is also a term, read in a zone.
 *   records, capacity: room for the records; 32 is enough for every year.
 *   count: set to the number of records the year has. If that passes
 *          capacity, DUNMORAL_ERROR_BUFFER_TOO_SMALL and records untouched.
 * The mean model answers for the seasons group alone, in TT for any year.
 */
DUNMORAL_SEASONS_API int dunmoral_year_events(int32_t year, uint32_t groups, int32_t model,
                                              const dunmoral_zone *zone,
                                              dunmoral_event_record *records, size_t capacity,
                                              size_t *count);

/*
 * dunmoral_next_event_after_posix, dunmoral_next_event_after_jde: the first
 * event of the groups, in the true model, whose UTC reading to the second is
 * later than a POSIX second, or whose instant is later than a TT Julian
 * Ephemeris Day; read in a zone.
 */
DUNMORAL_SEASONS_API int dunmoral_next_event_after_posix(int64_t after_posix_seconds,
                                                         uint32_t groups,
                                                         const dunmoral_zone *zone,
                                                         dunmoral_event_record *out);
DUNMORAL_SEASONS_API int dunmoral_next_event_after_jde(double after_jde_tt, uint32_t groups,
                                                       const dunmoral_zone *zone,
                                                       dunmoral_event_record *out);

/*
 * dunmoral_event_uncertainty: how far a true-model instant of an event may
 * be off on a clock, in seconds: in TT the true model's largest error
 * against JPL's DE431 in the instant's century (minutes for the perihelion
 * and aphelion, which the catalogue's row tells, fractions of a second to
 * half a minute for the others); in UT1 and UTC (and every zone, which is
 * UTC moved) that plus twice Delta T's standard error at the instant.
 *   event:  a catalogue index (a record's `event`).
 *   jde_tt: the instant, Julian Ephemeris Day in TT, within the true
 *           model's years, else DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE.
 *   scale:  DUNMORAL_SCALE_TT, _UT1 or _UTC (a reading's `scale`).
 * *uncertainty_s is set on DUNMORAL_OK, untouched on an error. The mean
 * model's instants are not estimates of the true ones: this is not theirs.
 */
DUNMORAL_SEASONS_API int dunmoral_event_uncertainty(int32_t event, double jde_tt, int32_t scale,
                                                    double *uncertainty_s);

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

/*
 * dunmoral_parse_calendars: the DUNMORAL_DATES_ bits of a comma-separated
 * list (NUL-terminated) of the words "persian", "bahai", "japan", "china"
 * and "all", as the command's --calendar reads it; repeats are allowed.
 * DUNMORAL_ERROR_BAD_CALENDARS for an empty list or item or an unknown word,
 * and *calendars untouched.
 */
DUNMORAL_SEASONS_API int dunmoral_parse_calendars(const char *list, uint32_t *calendars);

#ifdef __cplusplus
}
#endif

#endif /* DUNMORAL_SEASONS_H */
