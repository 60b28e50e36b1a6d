// Delta T against the Swiss Ephemeris's swe_deltat_ex, a peer that carries
// the observed values: within 1 s every month from 1955 to 2025. Built only
// where libswe-dev is installed; the Swiss Ephemeris is never linked into
// anything shipped. Prints the largest difference and where it is.

#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "timescale/time_scales.h"

int main() {
    char error[AS_MAXCH] = {0};
    double worst = 0.0;
    double worstYear = 0.0;
    for (int month = 0; month <= 70 * 12; ++month) {
        const double year = 1955.0 + month / 12.0;
        const double jde = 2451545.0 + (year - 2000.0) * 365.25;
        // swe_deltat_ex takes a UT Julian day; the 70 s between the two move
        // Delta T by well under a millisecond.
        const double swiss = swe_deltat_ex(jde, SEFLG_SWIEPH, error) * 86400.0;
        const double ours = dunmoral::DeltaTSeconds(jde);
        if (std::fabs(ours - swiss) > std::fabs(worst)) {
            worst = ours - swiss;
            worstYear = year;
        }
    }
    std::printf("Delta T minus swe_deltat_ex, 1955..2025 monthly: largest %+.3f s at %.2f\n",
                worst, worstYear);
    for (int year = 1900; year <= 2030; year += 10) {
        const double jde = 2451545.0 + (year - 2000.0) * 365.25;
        std::printf("  %d: %8.3f s, Swiss Ephemeris %8.3f s\n", year, dunmoral::DeltaTSeconds(jde),
                    swe_deltat_ex(jde, SEFLG_SWIEPH, error) * 86400.0);
    }
    swe_close();
    return std::fabs(worst) <= 1.0 ? 0 : 1;
}
