/* de431_apsis.h: the Earth's perihelion and aphelion in JPL's DE431, through
 * the Swiss Ephemeris (Debian libswe-dev with swe-standard-data): the
 * extrema of the geometric distance between the centres of the Earth and
 * the Sun (swe_calc of the Sun, geocentric, SEFLG_TRUEPOS: no light time, no
 * aberration, no deflection). Shared by tools/de431_events.c and the check
 * against DE431 in tests/events/. Call swe_set_ephe_path first. */
#ifndef DUNMORAL_DE431_APSIS_H
#define DUNMORAL_DE431_APSIS_H

#include <math.h>
#include <swephexp.h>

/* The distance in au, or NaN when the position is not from the DE431 files. */
static double de431_distance_au(double jde) {
    double xx[6];
    char serr[AS_MAXCH];
    const int flags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
    const int used = swe_calc(jde, SE_SUN, flags, xx, serr);
    if (used < 0 || !(used & SEFLG_SWIEPH)) return NAN;
    return xx[2];
}

/* The extremum (least, or greatest for aphelion != 0) of the distance within
 * span days of nearJde: sampled every 0.05 day, the best sample refined by
 * golden section to about 1e-6 day. Returns its JDE and, in *distanceAu, the
 * distance. The DE431 minimum itself can be flat over minutes. */
static double de431_apsis(double nearJde, double span, int aphelion, double* distanceAu) {
    const double sign = aphelion ? -1.0 : 1.0;
    const double step = 0.05;
    double best = nearJde, bestValue = INFINITY;
    for (double t = nearJde - span; t <= nearJde + span; t += step) {
        const double v = sign * de431_distance_au(t);
        if (v < bestValue) bestValue = v, best = t;
    }
    const double g = 0.6180339887498949;
    double a = best - step, b = best + step;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = sign * de431_distance_au(c), fd = sign * de431_distance_au(d);
    while (b - a > 1e-6) {
        if (fc < fd) {
            b = d, d = c, fd = fc, c = b - g * (b - a), fc = sign * de431_distance_au(c);
        } else {
            a = c, c = d, fc = fd, d = a + g * (b - a), fd = sign * de431_distance_au(d);
        }
    }
    const double jde = 0.5 * (a + b);
    *distanceAu = de431_distance_au(jde);
    return jde;
}

#endif
