#include "uncertainty/event_uncertainty.h"

namespace dunmoral::uncertainty {

InstantKind KindOf(const events::EventRow& row) {
    return row.quantity == events::EventQuantity::SolarLongitude ? InstantKind::SolarLongitude
                                                                 : InstantKind::Apsis;
}

double EventUncertaintySeconds(const events::EventRow& row, double jdeTT, TimeScale scale) {
    return InstantUncertaintySeconds(jdeTT, scale, KindOf(row));
}

}  // namespace dunmoral::uncertainty
