/* almanac_seasons: the equinoxes and solstices in UT, as an almanac prints
 * them, from the Swiss Ephemeris (Debian libswe-dev with swe-standard-data).
 *
 * Usage:   almanac_seasons FIRST_YEAR LAST_YEAR [STEP]
 * Prints:  a header of '#' lines naming the source and the command line,
 *          then one line per event, "year kind date time jd_ut": kind 0..3
 *          for the March equinox .. the December solstice; the date and
 *          time in UT, to the millisecond, in the calendar the dunmoral
 *          command shows (Julian up to 1752-09-02, Gregorian from
 *          1752-09-14); jd_ut the same instant as a UT Julian day.
 * Method:  swe_solcross_ut, the Swiss Ephemeris's own search for the
 *          instant in UT when the Sun's apparent longitude (true equinox
 *          and ecliptic of date) crosses 0, 90, 180 or 270 degrees, on its
 *          DE431-based se1 files (SEFLG_SWIEPH, which the program checks is
 *          what the library really used) and its default Delta T; started
 *          twenty days before a rough mean instant (the linear part of
 *          Meeus's ch. 27 polynomials, within days over -5400..5400).
 * Range:   years whose events fall in the se1 files' -5400..5399.
 * Build:   cc -O2 -o almanac_seasons tools/almanac_seasons.c -lswe -lm
 *          (the tests build it as dunmoral_almanac_seasons where the Swiss
 *          Ephemeris is found).
 * Made tests/almanac/almanac_ut_seasons.txt: almanac_seasons 1800 2100 10.
 * The check of every year runs almanac_seasons 1800 2100. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <swephexp.h>

#ifndef DUNMORAL_SWE_EPHE_PATH
#define DUNMORAL_SWE_EPHE_PATH "/usr/share/libswe/ephe"
#endif

/* The Julian day number of 1752-09-14, the first Gregorian day. */
#define FIRST_GREGORIAN_DAY 2361222.0

static double approximate_jde(int year, int kind) {
    const double y = (year - 2000) * 0.001;
    static const double start[4] = {2451623.80984, 2451716.56767, 2451810.21715, 2451900.05952};
    static const double rate[4] = {365242.37404, 365241.62603, 365242.01767, 365242.74049};
    return start[kind] + rate[kind] * y;
}

/* Prints a UT Julian day as the civil date and time to the millisecond,
 * rounded once; the day number is whole, so swe_revjul's date is exact. */
static void print_civil(double jd_ut) {
    double day_number = floor(jd_ut + 0.5);
    double ms = floor((jd_ut + 0.5 - day_number) * 86400000.0 + 0.5);
    if (ms >= 86400000.0) {
        day_number += 1.0;
        ms -= 86400000.0;
    }
    int year = 0, month = 0, day = 0;
    double hour = 0.0;
    const int calendar = day_number < FIRST_GREGORIAN_DAY ? SE_JUL_CAL : SE_GREG_CAL;
    swe_revjul(day_number, calendar, &year, &month, &day, &hour);
    const long total_ms = (long)ms;
    printf("%d-%02d-%02d %02ld:%02ld:%02ld.%03ld", year, month, day, total_ms / 3600000,
           total_ms / 60000 % 60, total_ms / 1000 % 60, total_ms % 1000);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR [STEP]\n", argv[0]);
        return 2;
    }
    const int first = atoi(argv[1]), last = atoi(argv[2]);
    const int step = argc > 3 ? atoi(argv[3]) : 1;
    if (step < 1) {
        fprintf(stderr, "%s: STEP must be 1 or more\n", argv[0]);
        return 2;
    }
    char serr[AS_MAXCH];
    char version[AS_MAXCH];
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    printf("# Equinoxes and solstices in UT from the Swiss Ephemeris %s: swe_solcross_ut\n",
           swe_version(version));
    printf("# on its DE431 files, with its default Delta T; made by tools/almanac_seasons.c:\n");
    printf("# almanac_seasons %d %d %d\n", first, last, step);
    printf("# year kind date time(UT, ms) jd_ut (kind 0..3: March equinox .. December solstice)\n");
    for (int year = first; year <= last; year += step) {
        double xx[6];
        /* The Earth-Sun position must come from the files, not the fallback. */
        const int32 used = swe_calc(approximate_jde(year, 0), SE_SUN, SEFLG_SWIEPH, xx, serr);
        if (used < 0 || !(used & SEFLG_SWIEPH)) {
            fprintf(stderr, "year %d: not from the DE431 files: %s\n", year, serr);
            return 1;
        }
        for (int kind = 0; kind < 4; ++kind) {
            const double start = approximate_jde(year, kind) - 20.0;
            const double jd_ut = swe_solcross_ut(90.0 * kind, start, SEFLG_SWIEPH, serr);
            if (jd_ut < start - 1.0 || jd_ut > start + 41.0) {
                fprintf(stderr, "year %d kind %d: %s\n", year, kind, serr);
                return 1;
            }
            printf("%d %d ", year, kind);
            print_civil(jd_ut);
            printf(" %.8f\n", jd_ut);
        }
        if (year > last - step) break; /* no signed overflow near INT_MAX */
    }
    swe_close();
    return 0;
}
