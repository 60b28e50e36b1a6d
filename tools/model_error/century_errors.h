#pragma once
// The true model's largest error against JPL's DE431 in each century of its
// years, measured through the Swiss Ephemeris (Debian libswe-dev with
// swe-standard-data): the terms by swe_solcross on its DE431 files, apparent
// longitude of date, with its default Vondrak 2011 precession and IAU 2000B
// nutation; the apsides as the extrema of its geometric distance.
// Shared by the generator (measure_model_error.cpp) and the test that
// regenerates its table and compares.

#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "de431_apsis.h"
#include "events/apsides.h"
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

// Folds one error into a century's largest; a NaN (a missing reference)
// stays NaN, which the callers refuse.
inline void Record(double& worst, double seconds) {
    worst = std::isnan(seconds) || std::isnan(worst) ? std::nan("") : std::fmax(worst, seconds);
}

// UsesDe431Files: the Sun comes from the DE431 files at -4000, 2000 and 5350,
// not from the library's fallback. Given the folder of the .se1 files.
inline bool UsesDe431Files(const std::string& ephePath) {
    swe_set_ephe_path(ephePath.c_str());
    double xx[6];
    char error[AS_MAXCH] = {};
    for (const double jde : {260500.0, 2451545.0, 3675000.0}) {
        const std::int32_t used = swe_calc(jde, SE_SUN, SEFLG_SWIEPH, xx, error);
        if (used < 0 || (used & SEFLG_SWIEPH) == 0) return false;
    }
    return true;
}

inline void RoundUpToHundredths(CenturyErrors& errors) {
    for (double& seconds : errors) seconds = std::ceil(seconds * 100.0) / 100.0;
}

inline std::size_t CenturyOf(std::int32_t year) {
    return static_cast<std::size_t>((year - kModelErrorFirstYear) / 100);
}

// MeasureTermErrors: every solar term (the seasons among them) of every year
// of the true model's years, after UsesDe431Files.
// Returns: the largest |LongitudeJdeOfYear - DE431| per century, in seconds,
//          rounded up to the hundredth (NaN where a crossing was missing).
inline CenturyErrors MeasureTermErrors() {
    CenturyErrors errors{};
    for (std::int32_t year = kTrueModelFirstYear; year <= kTrueModelLastYear; ++year) {
        for (std::size_t i = 0; i < events::EventCount(); ++i) {
            const events::EventRow& row = events::EventAt(i);
            if ((row.groups & events::kTerms) == 0) continue;
            const double jde = events::LongitudeJdeOfYear(row.longitudeDeg, year);
            Record(errors[CenturyOf(year)], std::fabs(jde - De431CrossingJde(row.longitudeDeg, jde)) * 86400.0);
        }
    }
    RoundUpToHundredths(errors);
    return errors;
}

// MeasureApsisErrors: every perihelion and aphelion of every year of the
// centuries from firstYear to lastYear (whole centuries of the table),
// after UsesDe431Files, against the extremum of DE431's distance within
// 3 days (de431_apsis.h, as tests/events measures them).
// Returns: the largest |ApsidesOfYear - DE431| per century, in seconds,
//          rounded up to the hundredth; 0 for the centuries not measured.
inline CenturyErrors MeasureApsisErrors(std::int32_t firstYear = kTrueModelFirstYear,
                                        std::int32_t lastYear = kTrueModelLastYear) {
    CenturyErrors errors{};
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        for (const bool aphelion : {false, true}) {
            events::Apsis apsides[2];
            const std::size_t count = events::ApsidesOfYear(aphelion, year, apsides, 2);
            for (std::size_t i = 0; i < count; ++i) {
                double distanceAu = 0.0;
                const double jde = de431_apsis(apsides[i].jde, 3.0, aphelion ? 1 : 0, &distanceAu);
                Record(errors[CenturyOf(year)], std::fabs(apsides[i].jde - jde) * 86400.0);
            }
        }
    }
    RoundUpToHundredths(errors);
    return errors;
}

}  // namespace dunmoral::uncertainty::tools
