/* de431_seasons: the true equinoxes and solstices of JPL's DE431, through the
 * Swiss Ephemeris (Debian libswe-dev with swe-standard-data), as JDE (TT).
 *
 * Usage:   de431_seasons FIRST_YEAR LAST_YEAR [STEP]
 * Prints:  one line per event, "year kind jde", kind 0..3 for the March
 *          equinox .. the December solstice; jde with 8 decimals (1 ms).
 * Method:  swe_solcross on the DE431-based se1 files (SEFLG_SWIEPH, which
 *          the program checks is what the library really used), from twenty
 *          days before a rough mean instant (the linear part of Meeus's
 *          ch. 27 polynomials: within a few days over -5400..5400, which is
 *          all it needs to pick the crossing).
 *          The Swiss Ephemeris defaults: Vondrak 2011 precession, IAU 2000B
 *          nutation, IAU 2006 frame bias.
 * Build:   cc -O2 -o de431_seasons tools/de431_seasons.c -lswe -lm
 * Made tests/fixtures/de431_seasons.txt (its header gives the command
 * lines). */
#include <stdio.h>
#include <stdlib.h>
#include <swephexp.h>

#ifndef DE431_EPHE_PATH
#define DE431_EPHE_PATH "/usr/share/libswe/ephe"
#endif

static double approximate_jde(int year, int kind) {
    const double y = (year - 2000) * 0.001;
    static const double start[4] = {2451623.80984, 2451716.56767, 2451810.21715, 2451900.05952};
    static const double rate[4] = {365242.37404, 365241.62603, 365242.01767, 365242.74049};
    return start[kind] + rate[kind] * y;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR [STEP]\n", argv[0]);
        return 2;
    }
    const int first = atoi(argv[1]), last = atoi(argv[2]);
    const int step = argc > 3 ? atoi(argv[3]) : 1;
    char serr[AS_MAXCH];
    swe_set_ephe_path(DE431_EPHE_PATH);
    for (int year = first; year <= last; year += step) {
        double xx[6];
        /* The Earth-Sun position must come from the files, not the fallback. */
        const int32 used = swe_calc(approximate_jde(year, 0), SE_SUN, SEFLG_SWIEPH, xx, serr);
        if (used < 0 || !(used & SEFLG_SWIEPH)) {
            fprintf(stderr, "year %d: not from the DE431 files: %s\n", year, serr);
            return 1;
        }
        for (int kind = 0; kind < 4; ++kind) {
            const double jde = swe_solcross(90.0 * kind, approximate_jde(year, kind) - 20.0,
                                            SEFLG_SWIEPH, serr);
            if (jde < approximate_jde(year, kind) - 20.0 || jde > approximate_jde(year, kind) + 20.0) {
                fprintf(stderr, "year %d kind %d: %s\n", year, kind, serr);
                return 1;
            }
            printf("%d %d %.8f\n", year, kind, jde);
        }
    }
    return 0;
}
