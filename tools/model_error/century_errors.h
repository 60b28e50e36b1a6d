#pragma once
// The true model's largest error against JPL's DE431 in each century of its
// years, measured through the Swiss Ephemeris (Debian libswe-dev with
// swe-standard-data): swe_solcross on its DE431 files, apparent longitude of
// date, with its default Vondrak 2011 precession and IAU 2000B nutation.
// Shared by the generator (measure_model_error.cpp) and the test that
// regenerates its table and compares.

#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "events/event_catalogue.h"
#include "events/solar_longitude.h"
#include "uncertainty/model_error_table.h"

namespace dunmoral::uncertainty::tools {

using CenturyErrors = std::array<double, kModelErrorCenturies>;

// The DE431 crossing of a longitude within a day of an instant; NaN if the
// library finds none there.
inline double De431CrossingJde(double longitudeDeg, double nearJde) {
    char error[AS_MAXCH] = {};
    const double jde = swe_solcross(longitudeDeg, nearJde - 1.0, SEFLG_SWIEPH, error);
    return std::fabs(jde - nearJde) < 1.0 ? jde : std::nan("");
}

// MeasureCenturyErrors: every solar term (the seasons among them) of every
// year of the true model's years.
// Given:   ephePath, the folder of the DE431 .se1 files.
// Returns: the largest |LongitudeJdeOfYear - DE431| per century, in seconds,
//          rounded up to the hundredth (a NaN where a crossing was missing,
//          which the callers refuse); false if the Sun did not come from
//          the DE431 files.
inline bool MeasureCenturyErrors(const std::string& ephePath, CenturyErrors& errors) {
    swe_set_ephe_path(ephePath.c_str());
    double xx[6];
    char error[AS_MAXCH] = {};
    for (const double jde : {260500.0, 2451545.0, 3675000.0}) {  // -4000, 2000, 5350
        const std::int32_t used = swe_calc(jde, SE_SUN, SEFLG_SWIEPH, xx, error);
        if (used < 0 || (used & SEFLG_SWIEPH) == 0) return false;
    }
    errors.fill(0.0);
    for (std::int32_t year = kTrueModelFirstYear; year <= kTrueModelLastYear; ++year) {
        double& worst = errors[static_cast<std::size_t>((year - kModelErrorFirstYear) / 100)];
        for (std::size_t i = 0; i < events::EventCount(); ++i) {
            const events::EventRow& row = events::EventAt(i);
            if ((row.groups & events::kTerms) == 0) continue;
            const double jde = events::LongitudeJdeOfYear(row.longitudeDeg, year);
            const double seconds = std::fabs(jde - De431CrossingJde(row.longitudeDeg, jde)) * 86400.0;
            worst = std::isnan(seconds) || std::isnan(worst) ? std::nan("") : std::fmax(worst, seconds);
        }
    }
    swe_close();
    for (double& seconds : errors) seconds = std::ceil(seconds * 100.0) / 100.0;
    return true;
}

}  // namespace dunmoral::uncertainty::tools
