/* libdunmoral-seasons as a host uses it, from C: loaded by path, each
 * function found by name, the answers and the errors checked. */
#include <dunmoral_seasons.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
typedef HMODULE library_handle;
static library_handle open_library(const char *path) { return LoadLibraryA(path); }
static void *find_function(library_handle library, const char *name) {
    void *function;
    FARPROC found = GetProcAddress(library, name);
    memcpy(&function, &found, sizeof function);
    return function;
}
static int close_library(library_handle library) { return FreeLibrary(library) ? 0 : 1; }
#else
#include <dlfcn.h>
typedef void *library_handle;
static library_handle open_library(const char *path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
static void *find_function(library_handle library, const char *name) { return dlsym(library, name); }
static int close_library(library_handle library) { return dlclose(library); }
#endif

typedef int (*season_start_function)(int32_t, int32_t, int32_t, int32_t, dunmoral_season_instant *);
typedef int (*year_range_function)(int32_t, int32_t, int32_t *, int32_t *);
typedef const char *(*status_message_function)(int);
typedef const char *(*version_function)(void);

typedef int (*event_count_function)(int32_t *);
typedef int (*event_find_function)(const char *, int32_t *);
typedef int (*event_id_function)(int32_t, const char **);
typedef int (*event_name_function)(int32_t, int32_t, const char **);
typedef int (*parse_groups_function)(const char *, uint32_t *);
typedef int (*event_start_function)(int32_t, int32_t, int32_t, int32_t, dunmoral_event_instant *);
typedef int (*longitude_after_function)(double, double, double *);
typedef int (*sun_distance_function)(double, double *);
typedef int (*zone_open_function)(const char *, dunmoral_zone **);
typedef void (*zone_close_function)(dunmoral_zone *);
typedef int (*zone_reading_function)(const dunmoral_zone *, double, dunmoral_reading *);
typedef int (*year_events_function)(int32_t, uint32_t, int32_t, const dunmoral_zone *,
                                    dunmoral_event_record *, size_t, size_t *);
typedef int (*next_posix_function)(int64_t, uint32_t, const dunmoral_zone *, dunmoral_event_record *);
typedef int (*next_jde_function)(double, uint32_t, const dunmoral_zone *, dunmoral_event_record *);
typedef int (*event_uncertainty_function)(int32_t, double, int32_t, double *);
typedef int (*parse_calendars_function)(const char *, uint32_t *);

static season_start_function season_start;
static event_count_function event_count;
static event_find_function event_find;
static event_id_function event_id;
static event_name_function event_name;
static parse_groups_function parse_groups;
static event_start_function event_start;
static longitude_after_function longitude_after;
static sun_distance_function sun_distance_au;
static zone_open_function zone_open;
static zone_close_function zone_close;
static zone_reading_function zone_reading;
static year_events_function year_events;
static next_posix_function next_after_posix;
static next_jde_function next_after_jde;
static event_uncertainty_function event_uncertainty;
static parse_calendars_function parse_calendars;
static year_range_function year_range;
static status_message_function status_message;
static version_function seasons_version;

/* Every build reads the tz database's zone files (on Windows those of TZDIR
 * or of share/zoneinfo beside the DLL); the web build has none. */
#ifdef __EMSCRIPTEN__
#define HAS_ZONE_DATABASE 0
#else
#define HAS_ZONE_DATABASE 1
#endif

static int failures = 0;

#define CHECK(condition)                                                       \
    do {                                                                       \
        if (!(condition)) {                                                    \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                        \
        }                                                                      \
    } while (0)

/* The untyped address of a function; memcpy makes it a function pointer. */
static void *resolve(library_handle library, const char *name) {
    void *function = find_function(library, name);
    if (!function) fprintf(stderr, "not exported: %s\n", name);
    return function;
}

static void check_mean_march_equinox_2000(void) {
    /* The report says 2000-03-20 07:26 TT; UTC is TT - 64.184 s in 2000. */
    dunmoral_season_instant tt, utc;
    CHECK(season_start(2000, DUNMORAL_MARCH_EQUINOX, DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT, &tt) ==
          DUNMORAL_OK);
    CHECK(fabs(tt.jde_tt - 2451623.80984) < 1e-5);
    CHECK(tt.year == 2000 && tt.month == 3 && tt.day == 20);
    CHECK(tt.hour == 7 && tt.minute == 26);
    CHECK(tt.calendar == DUNMORAL_CALENDAR_GREGORIAN && tt.scale == DUNMORAL_SCALE_TT);
    CHECK(tt.has_delta_t == 1 && fabs(tt.delta_t - 63.83) < 0.1);
    CHECK(tt.second_of_day == (tt.hour * 60 + tt.minute) * 60 + tt.second);
    CHECK(season_start(2000, DUNMORAL_MARCH_EQUINOX, DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_UTC, &utc) ==
          DUNMORAL_OK);
    CHECK(utc.jde_tt == tt.jde_tt && utc.delta_t == tt.delta_t);
    CHECK(utc.day_number == tt.day_number);
    CHECK(tt.second_of_day - utc.second_of_day == 64 || tt.second_of_day - utc.second_of_day == 65);
}

static void check_calendars_and_scales(void) {
    dunmoral_season_instant julian, distant, ut1;
    /* The mean June solstice of 1000 is in the Julian calendar. */
    CHECK(season_start(1000, DUNMORAL_JUNE_SOLSTICE, DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT, &julian) ==
          DUNMORAL_OK);
    CHECK(julian.calendar == DUNMORAL_CALENDAR_JULIAN && julian.year == 1000 && julian.month == 6);
    /* The mean model in TT takes any year; far out there is no Delta T. */
    CHECK(season_start(INT32_MIN, DUNMORAL_DECEMBER_SOLSTICE, DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT,
                       &distant) == DUNMORAL_OK);
    CHECK(distant.has_delta_t == 0 && distant.delta_t == 0.0);
    /* UT1 trails TT by Delta T: about 20 hours at -3000. */
    CHECK(season_start(-3000, DUNMORAL_SEPTEMBER_EQUINOX, DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_UT1,
                       &ut1) == DUNMORAL_OK);
    CHECK(ut1.delta_t > 70000.0 && ut1.delta_t < 80000.0 && ut1.scale == DUNMORAL_SCALE_UT1);
}

static void check_ranges(void) {
    int32_t first = 0, last = 0, true_first = 0, true_last = 0;
    dunmoral_season_instant out;
    int model, scale;
    CHECK(year_range(DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT, &first, &last) == DUNMORAL_OK);
    CHECK(first == INT32_MIN && last == INT32_MAX);
    CHECK(year_range(DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_TT, &true_first, &true_last) == DUNMORAL_OK);
    CHECK(true_first <= -3000 && true_last >= 5000);
    for (model = DUNMORAL_MODEL_MEAN; model <= DUNMORAL_MODEL_TRUE; ++model) {
        for (scale = DUNMORAL_SCALE_TT; scale <= DUNMORAL_SCALE_UTC; ++scale) {
            if (model == DUNMORAL_MODEL_MEAN && scale == DUNMORAL_SCALE_TT) continue;
            CHECK(year_range(model, scale, &first, &last) == DUNMORAL_OK);
            CHECK(first == true_first && last == true_last);
            CHECK(season_start(first, 0, model, scale, &out) == DUNMORAL_OK);
            CHECK(season_start(last, 3, model, scale, &out) == DUNMORAL_OK);
            CHECK(season_start(first - 1, 0, model, scale, &out) == DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
            CHECK(season_start(last + 1, 3, model, scale, &out) == DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
        }
    }
}

static void check_errors(void) {
    dunmoral_season_instant out, untouched;
    int32_t year = 0;
    memset(&out, 0x5a, sizeof out);
    memcpy(&untouched, &out, sizeof out);
    CHECK(season_start(2000, -1, 0, 0, &out) == DUNMORAL_ERROR_BAD_EVENT);
    CHECK(season_start(2000, 4, 0, 0, &out) == DUNMORAL_ERROR_BAD_EVENT);
    CHECK(season_start(2000, 0, 2, 0, &out) == DUNMORAL_ERROR_BAD_MODEL);
    CHECK(season_start(2000, 0, INT32_MIN, 0, &out) == DUNMORAL_ERROR_BAD_MODEL);
    CHECK(season_start(2000, 0, 0, 3, &out) == DUNMORAL_ERROR_BAD_SCALE);
    CHECK(season_start(2000, 0, 0, -1, &out) == DUNMORAL_ERROR_BAD_SCALE);
    CHECK(season_start(9999, 0, DUNMORAL_MODEL_TRUE, 0, &out) == DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
    CHECK(memcmp(&out, &untouched, sizeof out) == 0);
    CHECK(season_start(2000, 0, 0, 0, NULL) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(year_range(0, 0, NULL, &year) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(year_range(0, 0, &year, NULL) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(year_range(5, 0, &year, &year) == DUNMORAL_ERROR_BAD_MODEL);
    CHECK(year_range(0, 5, &year, &year) == DUNMORAL_ERROR_BAD_SCALE);
}

/* Every combination of edge values: a listed status, and fields in range. */
static void check_any_arguments(void) {
    static const int32_t years[] = {INT32_MIN, INT32_MIN + 1, -3001, -3000, 0, 1752, 5000, 5001,
                                    INT32_MAX - 1, INT32_MAX};
    static const int32_t values[] = {INT32_MIN, -1, 0, 1, 2, 3, 4, INT32_MAX};
    size_t y, e, m, s;
    for (y = 0; y < sizeof years / sizeof years[0]; ++y)
        for (e = 0; e < sizeof values / sizeof values[0]; ++e)
            for (m = 0; m < sizeof values / sizeof values[0]; ++m)
                for (s = 0; s < sizeof values / sizeof values[0]; ++s) {
                    dunmoral_season_instant out;
                    const int status = season_start(years[y], values[e], values[m], values[s], &out);
                    CHECK(status >= DUNMORAL_OK && status <= DUNMORAL_ERROR_NULL_POINTER);
                    if (status != DUNMORAL_OK) continue;
                    CHECK(out.month >= 1 && out.month <= 12 && out.day >= 1 && out.day <= 31);
                    CHECK(out.hour >= 0 && out.hour <= 23 && out.minute >= 0 && out.minute <= 59);
                    CHECK(out.second >= 0 && out.second <= 60);
                    CHECK(out.second_of_day >= 0 && out.second_of_day <= 86400);
                }
}

static void check_messages(void) {
    int status;
    for (status = DUNMORAL_OK; status <= DUNMORAL_ERROR_NO_EVENT_IN_YEAR; ++status) {
        CHECK(status_message(status) != NULL);
        CHECK(strcmp(status_message(status), "unknown status") != 0);
    }
    CHECK(strcmp(status_message(-1), "unknown status") == 0);
    CHECK(strcmp(status_message(INT32_MAX), "unknown status") == 0);
    CHECK(strcmp(seasons_version(), DUNMORAL_VERSION) == 0);
}

/* Every function beside the first four, found by name. */
static int load_event_functions(library_handle library) {
    struct { const char *name; void *slot; size_t size; } table[] = {
        {"dunmoral_event_count", &event_count, sizeof event_count},
        {"dunmoral_event_find", &event_find, sizeof event_find},
        {"dunmoral_event_id", &event_id, sizeof event_id},
        {"dunmoral_event_name", &event_name, sizeof event_name},
        {"dunmoral_parse_event_groups", &parse_groups, sizeof parse_groups},
        {"dunmoral_event_start", &event_start, sizeof event_start},
        {"dunmoral_longitude_after", &longitude_after, sizeof longitude_after},
        {"dunmoral_sun_distance_au", &sun_distance_au, sizeof sun_distance_au},
        {"dunmoral_zone_open", &zone_open, sizeof zone_open},
        {"dunmoral_zone_close", &zone_close, sizeof zone_close},
        {"dunmoral_zone_reading", &zone_reading, sizeof zone_reading},
        {"dunmoral_year_events", &year_events, sizeof year_events},
        {"dunmoral_next_event_after_posix", &next_after_posix, sizeof next_after_posix},
        {"dunmoral_next_event_after_jde", &next_after_jde, sizeof next_after_jde},
        {"dunmoral_event_uncertainty", &event_uncertainty, sizeof event_uncertainty},
        {"dunmoral_parse_calendars", &parse_calendars, sizeof parse_calendars},
    };
    size_t i;
    for (i = 0; i < sizeof table / sizeof table[0]; ++i) {
        void *function = resolve(library, table[i].name);
        if (!function) return 0;
        memcpy(table[i].slot, &function, table[i].size);
    }
    return 1;
}

static int32_t event_index(const char *id) {
    int32_t index = -1;
    CHECK(event_find(id, &index) == DUNMORAL_OK);
    return index;
}

static void check_catalogue(void) {
    int32_t count = 0, i, found = -1, language;
    uint32_t groups = 99;
    const char *text = NULL;
    static const struct { const char *list; int status; uint32_t groups; } lists[] = {
        {"seasons", DUNMORAL_OK, DUNMORAL_GROUP_SEASONS},
        {"seasons,terms", DUNMORAL_OK, DUNMORAL_GROUP_SEASONS | DUNMORAL_GROUP_TERMS},
        {"all", DUNMORAL_OK, DUNMORAL_GROUP_ALL},
        {"apsides,cross-quarter", DUNMORAL_OK, DUNMORAL_GROUP_APSIDES | DUNMORAL_GROUP_CROSS_QUARTER},
        {"", DUNMORAL_ERROR_BAD_GROUPS, 99}, {"foo", DUNMORAL_ERROR_BAD_GROUPS, 99},
        {",,", DUNMORAL_ERROR_BAD_GROUPS, 99}, {"seasons,", DUNMORAL_ERROR_BAD_GROUPS, 99}};
    size_t l;
    CHECK(event_count(&count) == DUNMORAL_OK && count >= 4);
    for (i = 0; i < count; ++i) {
        CHECK(event_id(i, &text) == DUNMORAL_OK && text != NULL);
        CHECK(event_find(text, &found) == DUNMORAL_OK && found == i);
        for (language = DUNMORAL_LANGUAGE_ENGLISH; language <= DUNMORAL_LANGUAGE_VIETNAMESE; ++language) {
            text = NULL;
            CHECK(event_name(i, language, &text) == DUNMORAL_OK && text != NULL && *text != '\0');
        }
    }
    CHECK(event_name(event_index("december-solstice"), DUNMORAL_LANGUAGE_ENGLISH, &text) == DUNMORAL_OK);
    CHECK(strcmp(text, "Winter Solstice") == 0);
    text = "untouched";
    CHECK(event_id(count, &text) == DUNMORAL_ERROR_UNKNOWN_EVENT && strcmp(text, "untouched") == 0);
    CHECK(event_id(-1, &text) == DUNMORAL_ERROR_UNKNOWN_EVENT);
    CHECK(event_name(0, 6, &text) == DUNMORAL_ERROR_BAD_LANGUAGE);
    CHECK(event_name(0, -1, &text) == DUNMORAL_ERROR_BAD_LANGUAGE);
    CHECK(event_find("March-Equinox", &found) == DUNMORAL_ERROR_UNKNOWN_EVENT);
    CHECK(event_find(NULL, &found) == DUNMORAL_ERROR_NULL_POINTER);
    for (l = 0; l < sizeof lists / sizeof lists[0]; ++l) {
        groups = 99;
        CHECK(parse_groups(lists[l].list, &groups) == lists[l].status && groups == lists[l].groups);
    }
}

static void check_event_starts(void) {
    dunmoral_event_instant instant, untouched;
    dunmoral_season_instant season;
    const int32_t june = event_index("june-solstice");
    double jde = 0.0;
    int32_t count = 0;
    CHECK(event_start(2026, june, DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_UTC, &instant) == DUNMORAL_OK);
    CHECK(season_start(2026, DUNMORAL_JUNE_SOLSTICE, DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_UTC, &season) ==
          DUNMORAL_OK);
    CHECK(memcmp(&instant.instant, &season, sizeof season) == 0);
    CHECK(instant.event == june && instant.year == 2026 && fabs(instant.longitude_deg - 90.0) < 1e-6);
    CHECK(event_start(2026, june, DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT, &instant) == DUNMORAL_OK);
    memset(&untouched, 0x5a, sizeof untouched);
    memcpy(&instant, &untouched, sizeof instant);
    CHECK(event_start(2026, june, 2, DUNMORAL_SCALE_TT, &instant) == DUNMORAL_ERROR_BAD_MODEL);
    CHECK(event_start(2026, june, DUNMORAL_MODEL_TRUE, 3, &instant) == DUNMORAL_ERROR_BAD_SCALE);
    CHECK(event_start(9999, june, DUNMORAL_MODEL_TRUE, 0, &instant) == DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
    CHECK(event_start(2026, -1, DUNMORAL_MODEL_TRUE, 0, &instant) == DUNMORAL_ERROR_UNKNOWN_EVENT);
    CHECK(memcmp(&instant, &untouched, sizeof instant) == 0);
    CHECK(longitude_after(360.0, 2461200.0, &jde) == DUNMORAL_ERROR_BAD_LONGITUDE);
    CHECK(longitude_after(-1.0, 2461200.0, &jde) == DUNMORAL_ERROR_BAD_LONGITUDE);
    CHECK(longitude_after(nan(""), 2461200.0, &jde) == DUNMORAL_ERROR_BAD_LONGITUDE);
    CHECK(jde == 0.0);
    CHECK(event_count(&count) == DUNMORAL_OK && count == 26);
    CHECK(event_start(2026, event_index("lichun"), DUNMORAL_MODEL_MEAN, DUNMORAL_SCALE_TT, &instant) ==
          DUNMORAL_ERROR_NOT_IN_MODEL);
    CHECK(longitude_after(90.0, season.jde_tt - 30.0, &jde) == DUNMORAL_OK);
    CHECK(fabs(jde - season.jde_tt) < 1e-6);
    CHECK(longitude_after(90.0, nan(""), &jde) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
    /* The 2026 perihelion, 3 January near 17:16 UTC, 0.98330 au. */
    CHECK(event_start(2026, event_index("perihelion"), DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_UTC,
                      &instant) == DUNMORAL_OK);
    CHECK(instant.instant.month == 1 && instant.instant.day == 3 && instant.year == 2026);
    CHECK(fabs(instant.distance_au - 0.98330) < 1e-5);
    CHECK(sun_distance_au(instant.instant.jde_tt, &jde) == DUNMORAL_OK && jde == instant.distance_au);
    CHECK(sun_distance_au(nan(""), &jde) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
}

/* Readings in zones: the 2026 March equinox, 14:45:57 UTC, and the June
 * solstice, 08:24:30 UTC. */
static void check_zones(void) {
    static const struct {
        const char *zone;
        int32_t event, offset, hour, minute;
        const char *abbreviation;
    } cases[] = {
        {"Europe/Berlin", DUNMORAL_MARCH_EQUINOX, 3600, 15, 45, "CET"},
        {"Europe/Berlin", DUNMORAL_JUNE_SOLSTICE, 7200, 10, 24, "CEST"},
        {"Australia/Sydney", DUNMORAL_MARCH_EQUINOX, 39600, 1, 45, "AEDT"},
        {"Asia/Kolkata", DUNMORAL_JUNE_SOLSTICE, 19800, 13, 54, "IST"},
        {"-03:00", DUNMORAL_MARCH_EQUINOX, -10800, 11, 45, "-03:00"},
        {"+05:45:30", DUNMORAL_MARCH_EQUINOX, 20730, 20, 31, "+05:45:30"},
        {"UTC", DUNMORAL_MARCH_EQUINOX, 0, 14, 45, "UTC"},
        {"TT", DUNMORAL_MARCH_EQUINOX, 0, 14, 47, "TT"},
    };
    static const struct { const char *zone; int status; } bad[] = {
        {"Europe/Nowhere", DUNMORAL_ERROR_UNKNOWN_ZONE}, {"europe/berlin", DUNMORAL_ERROR_UNKNOWN_ZONE},
        {"../../etc/passwd", DUNMORAL_ERROR_NOT_A_ZONE_NAME}, {"/etc/localtime", DUNMORAL_ERROR_NOT_A_ZONE_NAME},
        {"", DUNMORAL_ERROR_NOT_A_ZONE_NAME}, {"Europe/Ber\nlin", DUNMORAL_ERROR_NOT_A_ZONE_NAME},
        {"+16:00", DUNMORAL_ERROR_OFFSET_OUT_OF_RANGE}, {"+5", DUNMORAL_ERROR_MALFORMED_OFFSET},
        {"+05:60", DUNMORAL_ERROR_MALFORMED_OFFSET}};
    size_t i;
    dunmoral_zone *zone = NULL, *untouched = (dunmoral_zone *)&zone;
    dunmoral_reading reading;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        dunmoral_season_instant season;
        if (!HAS_ZONE_DATABASE && strchr(cases[i].zone, '/')) {
            CHECK(zone_open(cases[i].zone, &zone) == DUNMORAL_ERROR_NO_ZONE_DATABASE);
            continue;
        }
        CHECK(season_start(2026, cases[i].event, DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_TT, &season) == 0);
        CHECK(zone_open(cases[i].zone, &zone) == DUNMORAL_OK);
        CHECK(zone_reading(zone, season.jde_tt, &reading) == DUNMORAL_OK);
        CHECK(reading.offset_seconds == cases[i].offset && reading.hour == cases[i].hour &&
              reading.minute == cases[i].minute);
        CHECK(strcmp(reading.abbreviation, cases[i].abbreviation) == 0);
        CHECK(reading.scale == (strcmp(cases[i].zone, "TT") == 0 ? DUNMORAL_SCALE_TT : DUNMORAL_SCALE_UTC));
        CHECK(zone_reading(zone, 1e12, &reading) ==
              (reading.scale == DUNMORAL_SCALE_TT ? DUNMORAL_OK : DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE));
        CHECK(zone_reading(zone, 1e300, &reading) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
        CHECK(zone_reading(zone, nan(""), &reading) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
        zone_close(zone);
    }
    for (i = 0; i < sizeof bad / sizeof bad[0]; ++i) {
        const int status = !HAS_ZONE_DATABASE && bad[i].status == DUNMORAL_ERROR_UNKNOWN_ZONE
                               ? DUNMORAL_ERROR_NO_ZONE_DATABASE
                               : bad[i].status;
        zone = untouched;
        CHECK(zone_open(bad[i].zone, &zone) == status && zone == untouched);
    }
    CHECK(zone_open(NULL, &zone) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(zone_open("local", &zone) == (HAS_ZONE_DATABASE ? DUNMORAL_OK : DUNMORAL_ERROR_NO_ZONE_DATABASE));
    if (HAS_ZONE_DATABASE) zone_close(zone);
    zone_close(NULL);
}

static void check_year_events(void) {
    dunmoral_event_record records[32], spare[2];
    size_t count = 0, i;
    dunmoral_zone *berlin = NULL, *tt = NULL;
    CHECK(zone_open(HAS_ZONE_DATABASE ? "Europe/Berlin" : "+01:00", &berlin) == DUNMORAL_OK);
    CHECK(zone_open("TT", &tt) == DUNMORAL_OK);
    CHECK(year_events(2026, DUNMORAL_GROUP_SEASONS, DUNMORAL_MODEL_TRUE, berlin, records, 32, &count) == 0);
    CHECK(count == 4);
    for (i = 0; i < count && i < 4; ++i) {
        dunmoral_season_instant season;
        CHECK(season_start(2026, (int32_t)i, DUNMORAL_MODEL_TRUE, DUNMORAL_SCALE_UTC, &season) == 0);
        CHECK(records[i].jde_tt == season.jde_tt && records[i].has_utc == 1 && records[i].year == 2026);
        CHECK(records[i].utc.hour == season.hour && records[i].utc.second == season.second);
        CHECK(records[i].posix_seconds % 86400 == season.second_of_day);
        CHECK(records[i].local.offset_seconds == (i == 0 || i == 3 || !HAS_ZONE_DATABASE ? 3600 : 7200));
    }
    CHECK(records[0].posix_seconds == 1774017957 && records[0].local.hour == 15);
    memset(spare, 0x5a, sizeof spare);
    memcpy(records, spare, sizeof spare);
    CHECK(year_events(2026, DUNMORAL_GROUP_SEASONS, DUNMORAL_MODEL_TRUE, berlin, records, 2, &count) ==
          DUNMORAL_ERROR_BUFFER_TOO_SMALL);
    CHECK(count == 4 && memcmp(records, spare, sizeof spare) == 0);
    /* The mean model: seasons alone, in TT in any year, in a zone only where Delta T is. */
    CHECK(year_events(-100000, DUNMORAL_GROUP_SEASONS, DUNMORAL_MODEL_MEAN, tt, records, 32, &count) == 0);
    CHECK(count == 4 && records[0].has_utc == 0 && records[0].local.scale == DUNMORAL_SCALE_TT);
    CHECK(year_events(-100000, DUNMORAL_GROUP_SEASONS, DUNMORAL_MODEL_MEAN, berlin, records, 32, &count) ==
          DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
    CHECK(year_events(2026, DUNMORAL_GROUP_TERMS, DUNMORAL_MODEL_MEAN, tt, records, 32, &count) ==
          DUNMORAL_ERROR_NOT_IN_MODEL);
    CHECK(year_events(2026, 0, DUNMORAL_MODEL_TRUE, tt, records, 32, &count) == DUNMORAL_ERROR_BAD_GROUPS);
    CHECK(year_events(2026, 16, DUNMORAL_MODEL_TRUE, tt, records, 32, &count) == DUNMORAL_ERROR_BAD_GROUPS);
    CHECK(year_events(2026, 1, DUNMORAL_MODEL_TRUE, NULL, records, 32, &count) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(year_events(2026, DUNMORAL_GROUP_ALL, DUNMORAL_MODEL_TRUE, berlin, records, 32, &count) == 0);
    for (i = 1; i < count; ++i) CHECK(records[i - 1].jde_tt < records[i].jde_tt);
    zone_close(berlin);
    zone_close(tt);
}

/* Every event at the edges of the years, in every model and scale, and the
 * year lists there: a listed status, fields in range, no NaN where a number
 * is promised. Among the years, 1246 holds no perihelion. */
static void check_any_event_arguments(void) {
    static const int32_t years[] = {INT32_MIN, -4001, -4000, 0, 1246, 2026, 5350, 5351, INT32_MAX};
    int32_t count = 0, event, model, scale;
    size_t y, records = 0, r;
    dunmoral_zone *zone = NULL;
    dunmoral_event_record list[32];
    CHECK(event_count(&count) == DUNMORAL_OK && zone_open("-03:30", &zone) == DUNMORAL_OK);
    for (y = 0; y < sizeof years / sizeof years[0]; ++y) {
        for (event = -1; event <= count; ++event)
            for (model = -1; model <= 2; ++model)
                for (scale = -1; scale <= 3; ++scale) {
                    dunmoral_event_instant out;
                    const int status = event_start(years[y], event, model, scale, &out);
                    CHECK(status >= DUNMORAL_OK && status <= DUNMORAL_ERROR_NO_EVENT_IN_YEAR);
                    if (status != DUNMORAL_OK) continue;
                    CHECK(out.instant.month >= 1 && out.instant.month <= 12);
                    CHECK(out.instant.second >= 0 && out.instant.second <= 60);
                    CHECK(out.longitude_deg >= 0.0 && out.longitude_deg < 360.0);
                    CHECK(out.event == event && out.instant.jde_tt == out.instant.jde_tt);
                }
        for (model = 0; model <= 1; ++model) {
            const int status = year_events(years[y], DUNMORAL_GROUP_SEASONS | (model ? DUNMORAL_GROUP_ALL : 0),
                                           model, zone, list, 32, &records);
            CHECK(status == DUNMORAL_OK || status == DUNMORAL_ERROR_YEAR_OUT_OF_RANGE);
            if (status != DUNMORAL_OK) continue;
            for (r = 0; r < records; ++r) {
                CHECK(list[r].year == years[y] && list[r].local.offset_seconds == -12600);
                CHECK(r == 0 || list[r - 1].jde_tt < list[r].jde_tt);
            }
        }
    }
    zone_close(zone);
}

static void check_next_events(void) {
    dunmoral_event_record next, untouched;
    dunmoral_zone *utc = NULL;
    CHECK(zone_open("UTC", &utc) == DUNMORAL_OK);
    /* A second before the 2026 March equinox, and at it. */
    CHECK(next_after_posix(1774017956, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_OK);
    CHECK(next.posix_seconds == 1774017957 && next.event == event_index("march-equinox"));
    CHECK(next_after_posix(1774017957, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_OK);
    CHECK(next.event == event_index("june-solstice") && next.local.month == 6);
    CHECK(next_after_jde(next.jde_tt, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_OK);
    CHECK(next.event == event_index("september-equinox") && next.year == 2026);
    /* After the December solstice: the next year's first season. */
    CHECK(next_after_posix(1798000000, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_OK);
    CHECK(next.year == 2027 && next.utc.year == 2027 && next.utc.month == 3);
    memset(&untouched, 0x5a, sizeof untouched);
    memcpy(&next, &untouched, sizeof next);
    CHECK(next_after_jde(nan(""), DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
    CHECK(next_after_jde(1e300, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
    CHECK(next_after_posix(INT64_MAX, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
    CHECK(next_after_posix(INT64_MIN, DUNMORAL_GROUP_SEASONS, utc, &next) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
    CHECK(next_after_posix(0, 0, utc, &next) == DUNMORAL_ERROR_BAD_GROUPS);
    CHECK(next_after_posix(0, 1, NULL, &next) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(memcmp(&next, &untouched, sizeof next) == 0);
    zone_close(utc);
}

/* The uncertainty of the events of a year: by the catalogue's row (the
 * apsides in minutes), on the record's clock; 2026's March equinox as the
 * calendar dates give it in UTC (1.640 s), its century's 0.42 s in TT and
 * 154.88 s for the apsides; UT1 as UTC. Every event of the first and last
 * years has one; bad arguments leave the output alone. */
static void check_event_uncertainties(void) {
    dunmoral_event_record records[32];
    dunmoral_zone *berlin = NULL;
    size_t count = 0, i;
    double u = 0, tt = 0, ut1 = 0, untouched = -7.0;
    int32_t year;
    CHECK(zone_open("+01:00", &berlin) == DUNMORAL_OK);
    CHECK(year_events(2026, DUNMORAL_GROUP_ALL, DUNMORAL_MODEL_TRUE, berlin, records, 32, &count) == DUNMORAL_OK);
    for (i = 0; i < count; ++i) {
        const dunmoral_event_record *r = &records[i];
        const int apsis = r->event == event_index("perihelion") || r->event == event_index("aphelion");
        CHECK(event_uncertainty(r->event, r->jde_tt, r->local.scale, &u) == DUNMORAL_OK);
        CHECK(event_uncertainty(r->event, r->jde_tt, DUNMORAL_SCALE_TT, &tt) == DUNMORAL_OK);
        CHECK(event_uncertainty(r->event, r->jde_tt, DUNMORAL_SCALE_UT1, &ut1) == DUNMORAL_OK);
        CHECK(r->local.scale == DUNMORAL_SCALE_UTC && ut1 == u);
        CHECK(tt == (apsis ? 154.88 : 0.42));
        CHECK(u - tt > 1.0 && u - tt < 1.8); /* twice Delta T's standard error in 2026 */
        if (r->event == event_index("march-equinox")) CHECK(fabs(u - 1.640) < 0.0006);
    }
    for (year = -4000; year <= 5350; year += 9350) {
        CHECK(year_events(year, DUNMORAL_GROUP_ALL, DUNMORAL_MODEL_TRUE, berlin, records, 32, &count) == DUNMORAL_OK);
        for (i = 0; i < count; ++i) {
            u = -1.0;
            CHECK(event_uncertainty(records[i].event, records[i].jde_tt, DUNMORAL_SCALE_UTC, &u) == DUNMORAL_OK);
            CHECK(u > 1.0 && u < 20000.0);
        }
    }
    zone_close(berlin);
    u = untouched;
    {
        static const struct { int32_t event; double jde; int32_t scale; int status; } bad[] = {
            {-1, 2461120.0, DUNMORAL_SCALE_UTC, DUNMORAL_ERROR_UNKNOWN_EVENT},
            {26, 2461120.0, DUNMORAL_SCALE_UTC, DUNMORAL_ERROR_UNKNOWN_EVENT},
            {0, 2461120.0, 3, DUNMORAL_ERROR_BAD_SCALE},
            {0, 2461120.0, -1, DUNMORAL_ERROR_BAD_SCALE},
            {0, 1e300, DUNMORAL_SCALE_TT, DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE},
            {0, 2451545.0 + 3400 * 365.25, DUNMORAL_SCALE_TT, DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE},
            {0, 2451545.0 - 6002 * 365.25, DUNMORAL_SCALE_UTC, DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE},
        };
        for (i = 0; i < sizeof bad / sizeof bad[0]; ++i) {
            CHECK(event_uncertainty(bad[i].event, bad[i].jde, bad[i].scale, &u) == bad[i].status);
        }
        CHECK(event_uncertainty(0, nan(""), DUNMORAL_SCALE_TT, &u) == DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE);
        CHECK(event_uncertainty(0, 2461120.0, DUNMORAL_SCALE_TT, NULL) == DUNMORAL_ERROR_NULL_POINTER);
        CHECK(u == untouched);
    }
}

/* The command's --calendar words, and what is refused. */
static void check_calendar_lists(void) {
    static const struct { const char *list; int status; uint32_t calendars; } lists[] = {
        {"persian", DUNMORAL_OK, DUNMORAL_DATES_PERSIAN},
        {"bahai,japan", DUNMORAL_OK, DUNMORAL_DATES_BAHAI | DUNMORAL_DATES_JAPAN},
        {"china,china", DUNMORAL_OK, DUNMORAL_DATES_CHINA},
        {"all", DUNMORAL_OK, DUNMORAL_DATES_ALL},
        {"", DUNMORAL_ERROR_BAD_CALENDARS, 99},
        {"persian,", DUNMORAL_ERROR_BAD_CALENDARS, 99},
        {"Persian", DUNMORAL_ERROR_BAD_CALENDARS, 99},
        {"hebrew", DUNMORAL_ERROR_BAD_CALENDARS, 99},
    };
    size_t i;
    for (i = 0; i < sizeof lists / sizeof lists[0]; ++i) {
        uint32_t calendars = 99;
        CHECK(parse_calendars(lists[i].list, &calendars) == lists[i].status);
        CHECK(calendars == lists[i].calendars);
    }
    CHECK(parse_calendars(NULL, NULL) == DUNMORAL_ERROR_NULL_POINTER);
    CHECK(strstr(status_message(DUNMORAL_ERROR_BAD_CALENDARS), "persian, bahai, japan, china, all") != NULL);
}

int main(void) {
    library_handle library = open_library(DUNMORAL_SEASONS_LIBRARY);
    if (!library) {
        fprintf(stderr, "cannot load %s\n", DUNMORAL_SEASONS_LIBRARY);
        return 1;
    }
    void *function;
    function = resolve(library, "dunmoral_season_start");
    memcpy(&season_start, &function, sizeof function);
    function = resolve(library, "dunmoral_year_range");
    memcpy(&year_range, &function, sizeof function);
    function = resolve(library, "dunmoral_status_message");
    memcpy(&status_message, &function, sizeof function);
    function = resolve(library, "dunmoral_seasons_version");
    memcpy(&seasons_version, &function, sizeof function);
    if (!season_start || !year_range || !status_message || !seasons_version) return 1;
    if (!load_event_functions(library)) return 1;
    CHECK(find_function(library, "_ZN8dunmoral13MeanSeasonJdeENS_10SeasonKindEi") == NULL);

    check_mean_march_equinox_2000();
    check_calendars_and_scales();
    check_ranges();
    check_errors();
    check_any_arguments();
    check_messages();
    check_catalogue();
    check_event_starts();
    check_zones();
    check_year_events();
    check_next_events();
    check_any_event_arguments();
    check_event_uncertainties();
    check_calendar_lists();

    CHECK(close_library(library) == 0);
    if (failures) {
        fprintf(stderr, "seasons_load_test: %d checks FAILED\n", failures);
        return 1;
    }
    puts("seasons_load_test: all checks passed");
    return 0;
}
