#pragma once
// The next of the Sun's events after an instant, and the season each season
// start begins in either hemisphere: the one search and the one mapping that
// the page and the command both show.

#include <cstdint>
#include <vector>

#include "seasons/season_instant.h"

namespace dunmoral {

enum class Hemisphere { North, South };

// SeasonBegunIn: the season that a season start begins in a hemisphere.
//
// Given:   hemisphere; event, the start (SeasonKind names it by the northern
//          season: Spring is the March equinox).
// Returns: event in the north; the season half a year away in the south
//          (the March equinox begins the southern autumn).
SeasonKind SeasonBegunIn(Hemisphere hemisphere, SeasonKind event);

// NextEvent: the first event of the catalogue groups asked for, under a
// model, whose UTC reading truncated to the second is later than afterUtc.
//
// Given:   afterUtc, a UTC reading (|dayNumber| < 2^62, secondOfDay 0..86400);
//          groups, EventGroup bits, at least one; model, either.
// Returns: Ok with out filled (in UTC); YearOutOfRange, out as it was, if
//          afterUtc's year or the event after it lies outside the true
//          model's years (kTrueModelFirstYear..kTrueModelLastYear), where UTC
//          is given; BadArgument for no group or an unknown bit; NotInModel
//          for the mean model with any group but the seasons.
// Note:    the events of the year afterUtc falls in and of the years either
//          side hold the next one whatever day the calendar year begins.
SeasonStatus NextEvent(const ClockReading& afterUtc, std::uint32_t groups, SeasonModel model,
                       EventInstant& out);

// NextEvents: the first count such events, in time order (NextEvent's, then
// those after it).
//
// Given:   as NextEvent; count >= 1.
// Returns: Ok with out replaced by count events; as NextEvent otherwise,
//          YearOutOfRange too where the count runs past the true model's
//          last year, and BadArgument for a count below 1; out as it was on
//          an error.
SeasonStatus NextEvents(const ClockReading& afterUtc, std::uint32_t groups, SeasonModel model,
                        std::int32_t count, std::vector<EventInstant>& out);

}  // namespace dunmoral
