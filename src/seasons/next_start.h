#pragma once
// The next season start after an instant, and the season each start begins
// in either hemisphere: the one search and the one mapping that the page and
// the command both show.

#include <cstdint>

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

struct NextStart {
    std::int32_t year;    // the year whose start it is
    SeasonKind kind;      // which start
    SeasonInstant utc;    // ComputeSeasonInstant in UTC
};

// NextSeasonStart: the first season start, under a model, whose UTC reading
// truncated to the second is later than afterUtc.
//
// Given:   afterUtc, a UTC reading (|dayNumber| < 2^62, secondOfDay 0..86400);
//          model, either.
// Returns: Ok with out filled; YearOutOfRange, out as it was, if afterUtc's
//          year or the start after it lies outside the true model's years
//          (kTrueModelFirstYear..kTrueModelLastYear), where UTC is given.
// Note:    the starts of the year afterUtc falls in and of the years either
//          side hold the next one whatever day the calendar year begins.
SeasonStatus NextSeasonStart(const ClockReading& afterUtc, SeasonModel model, NextStart& out);

}  // namespace dunmoral
