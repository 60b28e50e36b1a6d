#pragma once
// The events the C API serves: the catalogue and its solvers, and the
// status of the C API for each of the solvers' answers.

#include "dunmoral_seasons.h"
#include "events/event_catalogue.h"
#include "events/solar_longitude.h"
#include "seasons/season_instant.h"

namespace dunmoral::api {

// ApiStatus: the C API's status for a solver's.
inline int ApiStatus(SeasonStatus status) {
    switch (status) {
        case SeasonStatus::Ok: return DUNMORAL_OK;
        case SeasonStatus::YearOutOfRange: return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        case SeasonStatus::NotInModel: return DUNMORAL_ERROR_NOT_IN_MODEL;
        case SeasonStatus::NoEventInYear: return DUNMORAL_ERROR_NO_EVENT_IN_YEAR;
        case SeasonStatus::BadArgument: break;
    }
    return DUNMORAL_ERROR_UNKNOWN_EVENT;  // not reached: the C API checks its arguments first
}

}  // namespace dunmoral::api
