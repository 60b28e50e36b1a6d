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

static season_start_function season_start;
static year_range_function year_range;
static status_message_function status_message;
static version_function seasons_version;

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
    for (status = DUNMORAL_OK; status <= DUNMORAL_ERROR_NULL_POINTER; ++status) {
        CHECK(status_message(status) != NULL);
        CHECK(strcmp(status_message(status), "unknown status") != 0);
    }
    CHECK(strcmp(status_message(-1), "unknown status") == 0);
    CHECK(strcmp(status_message(INT32_MAX), "unknown status") == 0);
    CHECK(strcmp(seasons_version(), DUNMORAL_VERSION) == 0);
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
    CHECK(find_function(library, "_ZN8dunmoral13MeanSeasonJdeENS_10SeasonKindEi") == NULL);

    check_mean_march_equinox_2000();
    check_calendars_and_scales();
    check_ranges();
    check_errors();
    check_any_arguments();
    check_messages();

    CHECK(close_library(library) == 0);
    if (failures) {
        fprintf(stderr, "seasons_load_test: %d checks FAILED\n", failures);
        return 1;
    }
    puts("seasons_load_test: all checks passed");
    return 0;
}
