#pragma once
// How far an instant of the true model may be from the truth on a given
// clock: the model's own error in TT, and Delta T's on the clocks of the
// Earth's rotation (UT1, UTC and the zones built on UTC). doc/time-scales.md
// gives the method and its sources.

#include <cstdint>

#include "timescale/time_scales.h"

namespace dunmoral::uncertainty {

// ModelErrorSeconds: the true model's largest error against DE431 in the
// century of a year.
//
// Given:   year, astronomical numbering; any int32.
// Returns: seconds of TT from model_error_table.cpp for the century holding
//          the year (-4000..-3901, ..., 5300..5350); a year outside the true
//          model's years takes its nearest century's figure.
double ModelErrorSeconds(std::int32_t year);

// ApsisErrorSeconds: the same for the perihelia and aphelia, whose instants
// (extrema of the distance, flat over minutes) are known far less well.
double ApsisErrorSeconds(std::int32_t year);

// DeltaTUncertaintySeconds: the standard error of Delta T at an instant.
//
// Given:   jdeTT, any double (NaN gives NaN).
// Returns: seconds, in the TT year y = 2000 + (jdeTT - 2451545) / 365.25:
//          y < 1600: 0.8 ((y - 1820) / 100)^2, at least 20 (Morrison and
//            Stephenson 2004, J. Hist. Astron. 35, 327; the 20 s of the
//            decade fluctuations of 1300..1600 is theirs too);
//          1600..1955.5: through 20 (1600), 5 (1700), 1 (1800), 0.1 (1900)
//            (Stephenson and Houlden 1986), geometric between them, to the
//            observed era's floor at 1955.5;
//          1955.5..2023.7, the observations: 0.005, the few ms of day-to-day
//            wobble the Delta T table drops;
//          after 2023.7, the forecast, L = y - 2023.7 years ahead: that
//            floor plus the larger of the decade fluctuations, 0.2 L^1.2
//            (the RMS error of carrying this curve on at its rate over
//            1700..2023, measured), and the random walk in the length of day
//            of 1.78 ms per root century (Huber 2000, as Espenak and Meeus
//            2006 quote it), 1.78e-3 * 36525 * sqrt(T^3 / 3), T = L / 100,
//            which takes over after about 280 years.
// Reference: doc/time-scales.md, with each source and its span.
double DeltaTUncertaintySeconds(double jdeTT);

enum class InstantKind { SolarLongitude, Apsis };

// InstantUncertaintySeconds: the uncertainty of a true-model instant on a
// clock.
//
// Given:   jdeTT, an instant of the true model; scale; kind, SolarLongitude
//          for a season start, a term, a longitude asked for or an instant
//          derived from them (the default), Apsis for a perihelion or an
//          aphelion.
// Returns: seconds: in TT ModelErrorSeconds (Apsis: ApsisErrorSeconds) of
//          the instant's TT year; in UT1
//          and UTC (and every zone, which is UTC moved) that plus twice
//          DeltaTUncertaintySeconds(jdeTT): the first is a largest error, so
//          Delta T's standard error is taken at about its 95% bound and the
//          two are added, not combined in quadrature.
double InstantUncertaintySeconds(double jdeTT, TimeScale scale,
                                 InstantKind kind = InstantKind::SolarLongitude);

}  // namespace dunmoral::uncertainty
