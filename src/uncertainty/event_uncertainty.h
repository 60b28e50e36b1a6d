#pragma once
// The uncertainty of an event of the catalogue: InstantUncertaintySeconds
// with the kind the catalogue's row says, so that every surface (the C API,
// the page, the bindings) asks one place.

#include "events/event_catalogue.h"
#include "timescale/time_scales.h"
#include "uncertainty/instant_uncertainty.h"

namespace dunmoral::uncertainty {

// KindOf: Apsis for a perihelion or an aphelion, SolarLongitude for every
// other row (the solar terms, the seasons among them).
InstantKind KindOf(const events::EventRow& row);

// EventUncertaintySeconds: how far a true-model instant of an event may be
// off on a clock.
//
// Given:   row, a catalogue row; jdeTT, its instant (JDE, TT) in the true
//          model's years; scale, the clock it is read on (a zone is UTC's).
// Returns: InstantUncertaintySeconds(jdeTT, scale, KindOf(row)), seconds;
//          NaN for a NaN jdeTT.
// Reference: doc/time-scales.md.
double EventUncertaintySeconds(const events::EventRow& row, double jdeTT, TimeScale scale);

}  // namespace dunmoral::uncertainty
