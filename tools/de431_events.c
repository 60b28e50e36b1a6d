/* de431_events: the solar terms, other solar longitudes and the Earth's
 * apsides of JPL's DE431, through the Swiss Ephemeris (Debian libswe-dev with
 * swe-standard-data), by the year rule: year Y's events are those after the
 * December solstice of Y - 1, up to and including that of Y.
 *
 * Usage:   de431_events terms YEAR... [-- LONGITUDE...]
 *          de431_events apsides YEAR...
 * Prints:  "L year longitude jde" for each of the 24 terms (0, 15, ... 345
 *          degrees) and each longitude given after "--", or
 *          "P year jde distance" and "A year jde distance" for the perihelion
 *          and aphelion; jde (TT) with 8 decimals (1 ms), distance in au with
 *          12.
 * Method:  swe_solcross (apparent longitude of date: its defaults, Vondrak
 *          2011 precession and IAU 2000B nutation) from the DE431 December
 *          solstice of Y - 1; the apsides as in tools/de431_apsis.h, searched
 *          within 15 days of Meeus's mean instant (Astronomical Algorithms,
 *          ch. 38) of the cycle that falls in the year.
 * Build:   cc -O2 -o de431_events tools/de431_events.c -lswe -lm
 * Made tests/fixtures/de431_events.txt (its header gives the command lines). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <swephexp.h>

#include "de431_apsis.h"

#ifndef DE431_EPHE_PATH
#define DE431_EPHE_PATH "/usr/share/libswe/ephe"
#endif

/* The DE431 December solstice of a year, from the linear part of Meeus's
 * polynomial (within days over -5400..5400). */
static double december_solstice(int year) {
    char serr[AS_MAXCH];
    const double rough = 2451900.05952 + 365.24274049 * (year - 2000);
    const double jde = swe_solcross(270.0, rough - 20.0, SEFLG_SWIEPH, serr);
    if (!(jde > rough - 20.0 && jde < rough + 20.0)) {
        fprintf(stderr, "year %d: no December solstice: %s\n", year, serr);
        exit(1);
    }
    return jde;
}

static void terms(int year, const double* extra, int extras) {
    char serr[AS_MAXCH];
    const double start = december_solstice(year - 1);
    for (int i = 0; i < 24 + extras; ++i) {
        const double longitude = i < 24 ? 15.0 * ((i + 19) % 24) : extra[i - 24];
        /* A day on, so that 270 degrees gives this year's solstice. */
        const double jde = swe_solcross(longitude, start + 1.0, SEFLG_SWIEPH, serr);
        if (!(jde > start && jde < start + 366.0)) {
            fprintf(stderr, "year %d longitude %g: %s\n", year, longitude, serr);
            exit(1);
        }
        printf("L %d %.10g %.8f\n", year, longitude, jde);
    }
}

static void apsides(int year) {
    const double after = december_solstice(year - 1), until = december_solstice(year);
    for (int aphelion = 0; aphelion <= 1; ++aphelion) {
        const double phase = aphelion ? 0.5 : 0.0;
        int found = 0;
        for (double k = floor((after - 2451547.507) / 365.2596358) - 1.0;; k += 1.0) {
            const double mean = 2451547.507 + 365.2596358 * (k + phase) +
                                0.0000000156 * (k + phase) * (k + phase);
            if (mean > until + 15.0) break;
            if (mean < after - 15.0) continue;
            double distance = 0.0;
            const double jde = de431_apsis(mean, 15.0, aphelion, &distance);
            if (jde <= after || jde > until) continue;
            printf("%c %d %.8f %.12f\n", aphelion ? 'A' : 'P', year, jde, distance);
            ++found;
        }
        if (found != 1) fprintf(stderr, "year %d: %d %s\n", year, found, aphelion ? "aphelia" : "perihelia");
    }
}

int main(int argc, char** argv) {
    if (argc < 3 || (strcmp(argv[1], "terms") != 0 && strcmp(argv[1], "apsides") != 0)) {
        fprintf(stderr, "usage: %s terms YEAR... [-- LONGITUDE...] | apsides YEAR...\n", argv[0]);
        return 2;
    }
    swe_set_ephe_path(DE431_EPHE_PATH);
    int years = argc - 2;
    double extra[64];
    int extras = 0;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--") != 0) continue;
        years = i - 2;
        for (int j = i + 1; j < argc && extras < 64; ++j) extra[extras++] = atof(argv[j]);
        break;
    }
    for (int i = 0; i < years; ++i) {
        const int year = atoi(argv[2 + i]);
        if (argv[1][0] == 't') terms(year, extra, extras);
        else apsides(year);
    }
    return 0;
}
