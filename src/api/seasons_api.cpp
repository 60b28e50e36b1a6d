// The C API of libdunmoral-seasons: argument checks and the translation of
// ComputeSeasonInstant's answer into the public struct. Nothing is kept
// between calls.

#include "dunmoral_seasons.h"

#include "seasons/season_instant.h"

namespace {

using dunmoral::SeasonModel;
using dunmoral::TimeScale;

bool ToModel(int32_t model, SeasonModel& out) {
    if (model == DUNMORAL_MODEL_MEAN) out = SeasonModel::Mean;
    else if (model == DUNMORAL_MODEL_TRUE) out = SeasonModel::True;
    else return false;
    return true;
}

bool ToScale(int32_t scale, TimeScale& out) {
    if (scale == DUNMORAL_SCALE_TT) out = TimeScale::TT;
    else if (scale == DUNMORAL_SCALE_UT1) out = TimeScale::UT1;
    else if (scale == DUNMORAL_SCALE_UTC) out = TimeScale::UTC;
    else return false;
    return true;
}

// The model and scale, or the status that says which is wrong.
int CheckModelAndScale(int32_t model, int32_t scale, SeasonModel& m, TimeScale& s) {
    if (!ToModel(model, m)) return DUNMORAL_ERROR_BAD_MODEL;
    if (!ToScale(scale, s)) return DUNMORAL_ERROR_BAD_SCALE;
    return DUNMORAL_OK;
}

}  // namespace

extern "C" {

int dunmoral_season_start(int32_t year, int32_t event, int32_t model, int32_t scale,
                          dunmoral_season_instant* out) {
    if (event < DUNMORAL_MARCH_EQUINOX || event > DUNMORAL_DECEMBER_SOLSTICE) {
        return DUNMORAL_ERROR_BAD_EVENT;
    }
    SeasonModel m{};
    TimeScale s{};
    if (const int status = CheckModelAndScale(model, scale, m, s); status != DUNMORAL_OK) {
        return status;
    }
    if (!out) return DUNMORAL_ERROR_NULL_POINTER;
    dunmoral::SeasonInstant instant{};
    switch (dunmoral::ComputeSeasonInstant(year, static_cast<dunmoral::SeasonKind>(event), m, s,
                                           instant)) {
        case dunmoral::SeasonStatus::Ok:
            break;
        case dunmoral::SeasonStatus::YearOutOfRange:
            return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        case dunmoral::SeasonStatus::BadArgument:
        case dunmoral::SeasonStatus::NotInModel:
        case dunmoral::SeasonStatus::NoEventInYear:
            return DUNMORAL_ERROR_BAD_EVENT;  // not reached: every argument is checked above
    }
    const dunmoral::CivilTime& civil = instant.civil;
    out->jde_tt = instant.jdeTT;
    out->delta_t = instant.deltaT;
    out->has_delta_t = instant.hasDeltaT ? 1 : 0;
    out->scale = scale;
    out->calendar = civil.calendar == dunmoral::Calendar::Julian ? DUNMORAL_CALENDAR_JULIAN
                                                                 : DUNMORAL_CALENDAR_GREGORIAN;
    out->year = civil.date.year;
    out->month = civil.date.month;
    out->day = civil.date.day;
    out->hour = civil.hour;
    out->minute = civil.minute;
    out->second = civil.second;
    out->second_of_day = instant.clock.secondOfDay;
    out->day_number = instant.clock.dayNumber;
    return DUNMORAL_OK;
}

int dunmoral_year_range(int32_t model, int32_t scale, int32_t* first_year, int32_t* last_year) {
    SeasonModel m{};
    TimeScale s{};
    if (const int status = CheckModelAndScale(model, scale, m, s); status != DUNMORAL_OK) {
        return status;
    }
    if (!first_year || !last_year) return DUNMORAL_ERROR_NULL_POINTER;
    const dunmoral::SeasonYearRange years = dunmoral::ModelYearRange(m, s);
    *first_year = years.firstYear;
    *last_year = years.lastYear;
    return DUNMORAL_OK;
}

const char* dunmoral_status_message(int status) {
    switch (status) {
        case DUNMORAL_OK:
            return "ok";
        case DUNMORAL_ERROR_YEAR_OUT_OF_RANGE:
            return "year outside the years the model answers for in this scale";
        case DUNMORAL_ERROR_BAD_EVENT:
            return "event is not one of the four equinoxes and solstices";
        case DUNMORAL_ERROR_BAD_MODEL:
            return "model is neither mean nor true";
        case DUNMORAL_ERROR_BAD_SCALE:
            return "time scale is not TT, UT1 or UTC";
        case DUNMORAL_ERROR_NULL_POINTER:
            return "an output pointer is null";
        default:
            return "unknown status";
    }
}

const char* dunmoral_seasons_version(void) { return DUNMORAL_SEASONS_VERSION; }

}  // extern "C"
