// What the season page asks of the C++: the season starts of a year under a
// model, read on a UTC clock, and a UTC clock reading moved by a zone's offset
// turned into our own civil date and time. Every figure the page shows comes
// from here; the page itself only formats and draws.

#include <emscripten/bind.h>

#include <cstdint>

#include "seasons/next_start.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"
#include "timescale/time_scales.h"
#include "local_clock.h"

namespace dunmoral::web {
namespace {

// A season start as the page uses it. Day numbers and seconds go to
// JavaScript as doubles: every value here is an integer below 2^53.
struct PageInstant {
    bool ok;             // false: the year is outside the models' years
    int year;            // the year whose start it is
    int event;           // 0..3, March equinox .. December solstice
    double jde;          // TT, Julian Ephemeris Day
    double deltaT;       // TT - UT1, seconds
    double dayNumber;    // UTC civil day (Julian day number of the day)
    double secondOfDay;  // 0..86399, 86400 in a leap second
    double unixSeconds;  // the same reading as seconds from 1970-01-01 UTC
    bool leapSecond;     // the reading is 23:59:60 UTC
};

struct PageCivilTime {
    bool ok;  // false: the offset is not one a zone can have
    int year;  // historical numbering: -1 is the year before 1
    int month;
    int day;
    int hour;
    int minute;
    int second;  // 60 in a leap second at a whole-minute offset
    int weekday;  // 0 Sunday .. 6 Saturday
    bool julian;  // the date is in the Julian calendar (before 1752-09-14)
};

// SeasonAtUtc: event 0..3 (March equinox .. December solstice) of a year;
// model 0 mean, 1 true. Any other event or model, or a year outside the true
// model's years, gives ok false.
PageInstant PageInstantOf(int year, int event, const SeasonInstant& instant) {
    PageInstant page{};
    page.ok = true;
    page.year = year;
    page.event = event;
    page.jde = instant.jdeTT;
    page.deltaT = instant.deltaT;
    page.dayNumber = static_cast<double>(instant.clock.dayNumber);
    page.secondOfDay = static_cast<double>(instant.clock.secondOfDay);
    page.unixSeconds = static_cast<double>(PosixSecondsOf(instant.clock));
    page.leapSecond = instant.clock.secondOfDay >= 86400;
    return page;
}

PageInstant SeasonAtUtc(int year, int event, int model) {
    if (event < 0 || event > 3 || model < 0 || model > 1) return PageInstant{};
    SeasonInstant instant{};
    const SeasonModel seasonModel = model == 1 ? SeasonModel::True : SeasonModel::Mean;
    if (ComputeSeasonInstant(static_cast<std::int32_t>(year), static_cast<SeasonKind>(event),
                             seasonModel, TimeScale::UTC, instant) != SeasonStatus::Ok) {
        return PageInstant{};
    }
    return PageInstantOf(year, event, instant);
}

// NextSeasonAfter: the first season start (NextSeasonStart) whose UTC
// reading, to the second, is later than a POSIX time in whole seconds;
// model 0 mean, 1 true. ok false past the models' years, for a time that is
// not a whole number within 2^50 s, or for another model.
PageInstant NextSeasonAfter(double unixSeconds, int model) {
    const double limit = 1125899906842624.0;  // 2^50
    if (!(unixSeconds > -limit && unixSeconds < limit) || unixSeconds != unixSeconds ||
        static_cast<double>(static_cast<std::int64_t>(unixSeconds)) != unixSeconds ||
        model < 0 || model > 1) {
        return PageInstant{};
    }
    NextStart next{};
    const ClockReading after = ReadingOfPosixSeconds(static_cast<std::int64_t>(unixSeconds));
    if (NextSeasonStart(after, model == 1 ? SeasonModel::True : SeasonModel::Mean, next) !=
        SeasonStatus::Ok) {
        return PageInstant{};
    }
    return PageInstantOf(next.year, static_cast<int>(next.kind), next.utc);
}

// SeasonBegunBy: the season (0 spring .. 3 winter) that start 0..3 begins,
// in the south if southern (SeasonBegunIn); -1 for another start.
int SeasonBegunBy(int event, bool southern) {
    if (event < 0 || event > 3) return -1;
    return static_cast<int>(SeasonBegunIn(southern ? Hemisphere::South : Hemisphere::North,
                                          static_cast<SeasonKind>(event)));
}

// CivilTimeAt: the date and time a clock reads offsetSeconds east of UTC
// when the UTC clock reads (dayNumber, secondOfDay). The day number must be
// an integer the season instants can reach (|dayNumber| < 2^40).
PageCivilTime CivilTimeAt(double dayNumber, int secondOfDay, int offsetSeconds) {
    PageCivilTime page{};
    const double limit = 1099511627776.0;  // 2^40
    if (!(dayNumber > -limit && dayNumber < limit) || secondOfDay < 0 || secondOfDay > 86400) {
        return page;
    }
    const ClockReading utc{static_cast<std::int64_t>(dayNumber), secondOfDay};
    if (!IsZoneReading(utc, offsetSeconds)) return page;
    const CivilTime civil = CivilTimeAtOffset(utc, offsetSeconds);
    page.ok = true;
    page.year = civil.date.year;
    page.month = civil.date.month;
    page.day = civil.date.day;
    page.hour = civil.hour;
    page.minute = civil.minute;
    page.second = civil.second;
    page.weekday = WeekdayOfDay(ReadingAtOffset(utc, offsetSeconds).dayNumber);
    page.julian = civil.calendar == Calendar::Julian;
    return page;
}

int TrueModelFirstYear() { return kTrueModelFirstYear; }
int TrueModelLastYear() { return kTrueModelLastYear; }

}  // namespace
}  // namespace dunmoral::web

EMSCRIPTEN_BINDINGS(dunmoral_seasons) {
    using namespace dunmoral::web;
    emscripten::value_object<PageInstant>("PageInstant")
        .field("ok", &PageInstant::ok)
        .field("year", &PageInstant::year)
        .field("event", &PageInstant::event)
        .field("jde", &PageInstant::jde)
        .field("deltaT", &PageInstant::deltaT)
        .field("dayNumber", &PageInstant::dayNumber)
        .field("secondOfDay", &PageInstant::secondOfDay)
        .field("unixSeconds", &PageInstant::unixSeconds)
        .field("leapSecond", &PageInstant::leapSecond);
    emscripten::value_object<PageCivilTime>("PageCivilTime")
        .field("ok", &PageCivilTime::ok)
        .field("year", &PageCivilTime::year)
        .field("month", &PageCivilTime::month)
        .field("day", &PageCivilTime::day)
        .field("hour", &PageCivilTime::hour)
        .field("minute", &PageCivilTime::minute)
        .field("second", &PageCivilTime::second)
        .field("weekday", &PageCivilTime::weekday)
        .field("julian", &PageCivilTime::julian);
    emscripten::function("seasonAtUtc", &SeasonAtUtc);
    emscripten::function("civilTimeAt", &CivilTimeAt);
    emscripten::function("nextSeasonAfter", &NextSeasonAfter);
    emscripten::function("seasonBegunBy", &SeasonBegunBy);
    emscripten::function("trueModelFirstYear", &TrueModelFirstYear);
    emscripten::function("trueModelLastYear", &TrueModelLastYear);
}
