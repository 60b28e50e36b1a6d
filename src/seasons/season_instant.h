#pragma once
// The one place a season start is computed for every caller (the command, the
// C API, the page): the instant in TT under either model, Delta T, and the
// clock reading and civil date and time in a chosen scale.

#include <cstdint>
#include <vector>

#include "astro/mean_season.h"
#include "events/event_catalogue.h"
#include "timescale/time_scales.h"

namespace dunmoral {

enum class SeasonModel { Mean, True };

struct SeasonInstant {
    double jdeTT;        // the instant, Julian Ephemeris Day in TT
    double deltaT;       // TT - UT1 at that instant, seconds; 0 if !hasDeltaT
    bool hasDeltaT;      // the year is one Delta T is given for (see below)
    ClockReading clock;  // in the scale asked
    CivilTime civil;     // the same as a date and time
};

enum class SeasonStatus {
    Ok,
    YearOutOfRange,  // outside the years the model and scale answer for
    BadArgument,     // kind, model or scale not one of their enumerators
    NotInModel,      // the mean model: only the four seasons
    NoEventInYear,   // a perihelion in one of the years about 1246 that hold none
};

// The years a model answers for in a scale. The mean model in TT takes every
// int32 year; UT1 and UTC need Delta T, which is given for the true model's
// years (kTrueModelFirstYear..kTrueModelLastYear), and the true model answers
// only for those in any scale.
struct SeasonYearRange {
    std::int32_t firstYear;
    std::int32_t lastYear;
};
SeasonYearRange ModelYearRange(SeasonModel model, TimeScale scale);

// ComputeSeasonInstant: the start of a season in a model and scale.
//
// Given:   year, astronomical numbering (0 is 1 BC); any int32.
//          kind, model, scale: any value of their types.
// Returns: Ok and out filled: jdeTT from MeanSeasonJde or TrueSeasonJde;
//          deltaT, Delta T at jdeTT, whenever the year is in the true model's
//          range (also in TT, where it is not applied; hasDeltaT says so);
//          clock, ReadClock(jdeTT, scale); civil, CivilTimeOf(clock).
//          YearOutOfRange for a year outside ModelYearRange(model, scale);
//          BadArgument for a kind, model or scale outside its enumerators.
//          On an error out is left as it was.
// Note:    the true event of a year is the one that refines the mean instant
//          of that year, so its date can fall in the next or previous
//          calendar year, as can any reading in UT1 or UTC.
SeasonStatus ComputeSeasonInstant(std::int32_t year, SeasonKind kind, SeasonModel model,
                                  TimeScale scale, SeasonInstant& out);

// One event of a year: a catalogue row (or a longitude asked for, event
// nullptr) with its instant.
struct EventInstant {
    const events::EventRow* event;  // the catalogue row; nullptr for a longitude asked for
    std::int32_t year;              // the event year (the year rule below)
    SeasonInstant instant;          // jdeTT, deltaT, hasDeltaT, clock, civil in the scale asked
    double longitudeDeg;            // the Sun's apparent longitude at the instant, degrees
    double distanceAu;              // geometric Earth-Sun distance at the instant, au
};

// The year rule: year Y's events are those after the true December solstice
// of Y - 1, up to and including the true December solstice of Y. So the 24
// terms run from Xiaohan (285 degrees, early January) to the December
// solstice, and each year holds one aphelion and one perihelion (that of
// 1800-12-31 belongs to 1801) but for the years 1173..1300 or so: the
// perihelion then passes the December solstice, its instant moved back and
// forth by a day or two by the Moon and the planets, and some of those
// years hold none and some two (events/apsides.h).

// ComputeEventInstant: the instant of a catalogue event in a year.
//
// Given:   year, astronomical numbering; any int32. row, a catalogue row
//          (events::EventAt); model and scale, any value of their types.
// Returns: Ok and out filled. The four seasons are ComputeSeasonInstant's
//          instants in either model; the other events have only the true
//          model (NotInModel for the mean one). longitudeDeg is the row's
//          longitude for a solar longitude, the theory's apparent longitude
//          for an apsis; distanceAu the geometric distance at the instant
//          (NaN for a mean season outside the true model's years, where no
//          distance is computed, and the row's longitude is given).
//          A year that holds two perihelia gives the first (YearEvents
//          lists both); NoEventInYear for a perihelion in a year that holds
//          none. YearOutOfRange outside ModelYearRange(model, scale);
//          BadArgument for a model or
//          scale outside its enumerators. On an error out is left as it was.
SeasonStatus ComputeEventInstant(std::int32_t year, const events::EventRow& row, SeasonModel model,
                                 TimeScale scale, EventInstant& out);

// LongitudeInstant: the instant of the year (by the year rule) at which the
// Sun's apparent longitude is longitudeDeg, event nullptr.
//
// Given:   longitudeDeg, 0 <= L < 360 (else BadArgument); the rest as above.
// Returns: as ComputeEventInstant; the mean model gives NotInModel.
SeasonStatus LongitudeInstant(std::int32_t year, double longitudeDeg, SeasonModel model,
                              TimeScale scale, EventInstant& out);

// YearEvents: the events of a year whose groups intersect `groups`, plus
// any extra longitudes, in time order, no instant twice (a season is one
// record even if it is also a term; a longitude asked for that is a
// catalogue row's gives that row's record).
//
// Given:   groups, EventGroup bits (others: BadArgument); longitudesDeg, each
//          0 <= L < 360 (else BadArgument); the rest as above.
// Returns: Ok and out replaced by the records; with the mean model only the
//          seasons (NotInModel for any other group or a longitude). On an
//          error out is left as it was.
SeasonStatus YearEvents(std::int32_t year, std::uint32_t groups, SeasonModel model, TimeScale scale,
                        std::vector<EventInstant>& out);
SeasonStatus YearEvents(std::int32_t year, std::uint32_t groups,
                        const std::vector<double>& longitudesDeg, SeasonModel model,
                        TimeScale scale, std::vector<EventInstant>& out);

}  // namespace dunmoral
