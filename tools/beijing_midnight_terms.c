/* beijing_midnight_terms: the solar terms of JPL's DE431 that fall within ten
 * minutes of midnight in Beijing (UTC+8), through the Swiss Ephemeris (Debian
 * libswe-dev with swe-standard-data): the cases where a calendar's date of a
 * term is easily a day off.
 *
 * Usage:   beijing_midnight_terms FIRST_YEAR LAST_YEAR
 * Prints:  "year longitude YYYY-MM-DD HH:MM:SS" for each term (by the year
 *          rule: after the December solstice of year - 1, up to and
 *          including that of year) whose Beijing time lies between 10 s and
 *          10 minutes from midnight, in UT (swe_solcross_ut, with the Swiss
 *          Ephemeris's own Delta T; UTC differs from it by under a second
 *          from 1972) plus 8 hours, truncated to the second, Gregorian.
 * Build:   cc -O2 -o beijing_midnight_terms tools/beijing_midnight_terms.c -lswe -lm
 * Made tests/fixtures/beijing_midnight_terms.txt (its header gives the
 * command line). */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <swephexp.h>

#ifndef DE431_EPHE_PATH
#define DE431_EPHE_PATH "/usr/share/libswe/ephe"
#endif

static double cross_after(double longitude, double jd_ut) {
    char serr[AS_MAXCH];
    const double jd = swe_solcross_ut(longitude, jd_ut, SEFLG_SWIEPH, serr);
    if (!(jd > jd_ut)) {
        fprintf(stderr, "no crossing of %g after %f: %s\n", longitude, jd_ut, serr);
        exit(1);
    }
    return jd;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR\n", argv[0]);
        return 2;
    }
    swe_set_ephe_path(DE431_EPHE_PATH);
    const int first = atoi(argv[1]), last = atoi(argv[2]);
    /* The December solstice before the first year: from a day in November. */
    double jd = cross_after(270.0, swe_julday(first - 1, 11, 20, 0.0, SE_GREG_CAL));
    for (int year = first; year <= last; ++year) {
        for (int n = 0; n < 24; ++n) {
            const double longitude = fmod(285.0 + 15.0 * n, 360.0);
            jd = cross_after(longitude, jd);
            /* Beijing's clock reading, in whole seconds. */
            const double local = jd + 8.0 / 24.0 + 0.5;
            const double day = floor(local);
            const long second = (long)floor((local - day) * 86400.0);
            const long fromMidnight = second < 43200 ? second : 86400 - second;
            if (fromMidnight < 10 || fromMidnight > 600) continue;
            int y, m, d;
            double hour;
            swe_revjul(day, SE_GREG_CAL, &y, &m, &d, &hour);
            printf("%d %g %04d-%02d-%02d %02ld:%02ld:%02ld\n", year, longitude, y, m, d, second / 3600,
                   second / 60 % 60, second % 60);
        }
    }
    swe_close();
    return 0;
}
