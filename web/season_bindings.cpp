// What the season page asks of the C++: the catalogue of the Sun's events,
// the events of a year under a model, read on a UTC clock, with their
// uncertainties, the next one after an instant, the season each start
// begins, the year as an iCalendar file, the calendar dates of a year, and a
// UTC clock reading moved by a zone's offset turned into our own civil date
// and time. Every figure the page shows comes from here; the page
// itself only formats and draws.

#include <emscripten/bind.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calendars/calendar_dates.h"
#include "calendars/calendar_dates_json.h"
#include "events/event_catalogue.h"
#include "icalendar/icalendar_writer.h"
#include "icalendar/sun_event_calendar.h"
#include "seasons/next_start.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"
#include "timescale/time_scales.h"
#include "uncertainty/event_uncertainty.h"
#include "local_clock.h"

namespace dunmoral::web {
namespace {

// An event's instant as the page uses it. Day numbers and seconds go to
// JavaScript as doubles: every value here is an integer below 2^53.
struct PageInstant {
    bool ok;             // false: outside the models' years, or not computed
    int year;            // the event year
    int event;           // the catalogue row's index (eventRow)
    int seasonKind;      // 0..3 for the four seasons, -1 otherwise
    double jde;          // TT, Julian Ephemeris Day
    double deltaT;       // TT - UT1, seconds
    double dayNumber;    // UTC civil day (Julian day number of the day)
    double secondOfDay;  // 0..86399, 86400 in a leap second
    double unixSeconds;  // the same reading as seconds from 1970-01-01 UTC
    bool leapSecond;     // the reading is 23:59:60 UTC
    double longitudeDeg; // the Sun's apparent longitude at the instant
    double distanceAu;   // the geometric Earth-Sun distance; NaN where not computed
    double uncertaintyS; // how far the instant may be off in UTC, seconds; NaN in the mean model
};

// A catalogue row: its id, groups, season and names (English where the
// catalogue has none in a language).
struct PageEventRow {
    std::string id;
    int groups;
    int seasonKind;
    double longitudeDeg;  // NaN for the apsides
    std::string english, pinyin, simplifiedChinese, traditionalChinese, japanese, vietnamese;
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

// RowIndex: the catalogue index of a row (EventAt), -1 for nullptr or a
// row not in the catalogue.
int RowIndex(const events::EventRow* row) {
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        if (&events::EventAt(i) == row) return static_cast<int>(i);
    }
    return -1;
}

// The page's models: 0 mean, 1 true.
SeasonModel ModelOf(int model) { return model == 1 ? SeasonModel::True : SeasonModel::Mean; }
bool IsModel(int model) { return model == 0 || model == 1; }

// PageInstantOf: an event computed in UTC (ComputeEventInstant, YearEvents,
// NextEvent) under a model (0 mean, 1 true) as the page takes it, ok true;
// its uncertainty on the UTC clock, which every zone's is, in the true
// model (EventUncertaintySeconds), NaN in the mean.
PageInstant PageInstantOf(const EventInstant& event, int model) {
    PageInstant page{};
    const SeasonInstant& instant = event.instant;
    page.ok = true;
    page.year = event.year;
    page.event = RowIndex(event.event);
    page.seasonKind = event.event != nullptr ? event.event->seasonKind : -1;
    page.jde = instant.jdeTT;
    page.deltaT = instant.deltaT;
    page.dayNumber = static_cast<double>(instant.clock.dayNumber);
    page.secondOfDay = static_cast<double>(instant.clock.secondOfDay);
    page.unixSeconds = static_cast<double>(PosixSecondsOf(instant.clock));
    page.leapSecond = instant.clock.secondOfDay >= 86400;
    page.longitudeDeg = event.longitudeDeg;
    page.distanceAu = event.distanceAu;
    page.uncertaintyS = model == 1 && event.event != nullptr
                            ? uncertainty::EventUncertaintySeconds(*event.event, instant.jdeTT, TimeScale::UTC)
                            : std::nan("");
    return page;
}

// SeasonAtUtc: season start 0..3 (March equinox .. December solstice) of a
// year; model 0 mean, 1 true. Any other start or model, or a year outside
// the true model's years, gives ok false.
PageInstant SeasonAtUtc(int year, int season, int model) {
    if (season < 0 || season > 3 || !IsModel(model)) return PageInstant{};
    EventInstant event{};
    if (ComputeEventInstant(static_cast<std::int32_t>(year),
                            events::SeasonEvent(static_cast<SeasonKind>(season)), ModelOf(model),
                            TimeScale::UTC, event) != SeasonStatus::Ok) {
        return PageInstant{};
    }
    return PageInstantOf(event, model);
}

// YearEventsAtUtc: the events of a year in the groups asked for (EventGroup
// bits), in time order (YearEvents); an empty array where YearEvents
// refuses them (the year, or the mean model with more than the seasons).
emscripten::val YearEventsAtUtc(int year, int groups, int model) {
    emscripten::val out = emscripten::val::array();
    std::vector<EventInstant> events;
    if (!IsModel(model) || groups <= 0 ||
        YearEvents(static_cast<std::int32_t>(year), static_cast<std::uint32_t>(groups),
                   ModelOf(model), TimeScale::UTC, events) != SeasonStatus::Ok) {
        return out;
    }
    for (const EventInstant& event : events) out.call<void>("push", PageInstantOf(event, model));
    return out;
}

// A POSIX time from the page, if it is a whole number of seconds within
// 2^50 s of 1970.
bool ReadPosixSeconds(double unixSeconds, ClockReading& utc) {
    const double limit = 1125899906842624.0;  // 2^50
    if (!(unixSeconds > -limit && unixSeconds < limit) ||
        static_cast<double>(static_cast<std::int64_t>(unixSeconds)) != unixSeconds) {
        return false;
    }
    utc = ReadingOfPosixSeconds(static_cast<std::int64_t>(unixSeconds));
    return true;
}

// NextEventAfter: the first event of the groups (NextEvent) whose UTC
// reading, to the second, is later than a POSIX time in whole seconds.
// ok false past the models' years, for what the model does not compute, or
// for a time that is not a whole number within 2^50 s.
PageInstant NextEventAfter(double unixSeconds, int groups, int model) {
    ClockReading after{};
    EventInstant next{};
    if (!IsModel(model) || groups <= 0 || !ReadPosixSeconds(unixSeconds, after) ||
        NextEvent(after, static_cast<std::uint32_t>(groups), ModelOf(model), next) !=
            SeasonStatus::Ok) {
        return PageInstant{};
    }
    return PageInstantOf(next, model);
}

// CalendarDates: the dates of the four calendars in a Gregorian year, as
// the JSON array CalendarDatesJson writes for the command's --format json
// (calendar_dates_json.h); "[]" outside the true model's years.
std::string CalendarDates(int year) {
    return calendars::CalendarDatesJson(static_cast<std::int32_t>(year), calendars::kAllCalendars);
}

// SeasonBegunBy: the season (0 spring .. 3 winter) that season start 0..3
// begins, in the south if southern (SeasonBegunIn); -1 for another start.
int SeasonBegunBy(int seasonKind, bool southern) {
    if (seasonKind < 0 || seasonKind > 3) return -1;
    return static_cast<int>(SeasonBegunIn(southern ? Hemisphere::South : Hemisphere::North,
                                          static_cast<SeasonKind>(seasonKind)));
}

int EventCount() { return static_cast<int>(events::EventCount()); }

// EventRowAt: the catalogue row at an index, 0 <= index < EventCount();
// another index gives an empty id.
PageEventRow EventRowAt(int index) {
    PageEventRow page{};
    if (index < 0 || index >= EventCount()) return page;
    const events::EventRow& row = events::EventAt(static_cast<std::size_t>(index));
    using events::NameLanguage;
    const auto name = [&row](NameLanguage language) {
        return std::string(events::EventName(row, language));
    };
    page.id = row.id;
    page.groups = static_cast<int>(row.groups);
    page.seasonKind = row.seasonKind;
    page.longitudeDeg = row.longitudeDeg;
    page.english = name(NameLanguage::English);
    page.pinyin = name(NameLanguage::Pinyin);
    page.simplifiedChinese = name(NameLanguage::SimplifiedChinese);
    page.traditionalChinese = name(NameLanguage::TraditionalChinese);
    page.japanese = name(NameLanguage::Japanese);
    page.vietnamese = name(NameLanguage::Vietnamese);
    return page;
}

// The words the calendar's summaries give the seasons.
constexpr const char* kSeasonWords[] = {"spring", "summer", "autumn", "winter"};
constexpr const char* kSeasonHeadings[] = {"Spring", "Summer", "Autumn", "Winter"};

// CalendarFile: the events of a year in the groups asked for as an
// iCalendar file, written as the command writes its ics (src/icalendar/),
// stamped at a POSIX time. Empty where the year's events are not computed
// or lie outside iCalendar's years 1..9999.
std::string CalendarFile(int year, int groups, int model, bool southern, double stampSeconds) {
    std::vector<EventInstant> events;
    ClockReading stamp{};
    if (!IsModel(model) || groups <= 0 || !ReadPosixSeconds(stampSeconds, stamp) ||
        YearEvents(static_cast<std::int32_t>(year), static_cast<std::uint32_t>(groups),
                   ModelOf(model), TimeScale::UTC, events) != SeasonStatus::Ok) {
        return {};
    }
    // iCalendar's dates: 0001-01-01 .. 9999-12-31, proleptic Gregorian.
    constexpr std::int64_t kFirstDayNumber = 1721426, kLastDayNumber = 5373484;
    for (const EventInstant& event : events) {
        const std::int64_t day = event.instant.clock.dayNumber;
        if (day < kFirstDayNumber || day > kLastDayNumber) return {};
    }
    std::string text;
    icalendar::AppendCalendarStart(
        text, icalendar::SunCalendarName(southern, static_cast<std::uint32_t>(groups) == events::kSeasons));
    for (const EventInstant& event : events) {
        icalendar::SunEventFacts facts;
        facts.year = event.year;
        facts.id = event.event->id;
        facts.name = events::EventName(*event.event, events::NameLanguage::English);
        if (event.event->seasonKind >= 0) {
            const int season = SeasonBegunBy(event.event->seasonKind, southern);
            facts.season = kSeasonWords[season];
            facts.seasonHeading = kSeasonHeadings[season];
        }
        facts.southern = southern;
        facts.model = ModelOf(model);
        facts.quantity = event.event->quantity;
        facts.longitudeDeg = event.event->longitudeDeg;
        facts.utc = event.instant.clock;
        facts.jdeTT = event.instant.jdeTT;
        icalendar::AppendEvent(text, icalendar::SunCalendarEvent(facts),
                               static_cast<std::int64_t>(stampSeconds));
    }
    icalendar::AppendCalendarEnd(text);
    return text;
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
        .field("seasonKind", &PageInstant::seasonKind)
        .field("jde", &PageInstant::jde)
        .field("deltaT", &PageInstant::deltaT)
        .field("dayNumber", &PageInstant::dayNumber)
        .field("secondOfDay", &PageInstant::secondOfDay)
        .field("unixSeconds", &PageInstant::unixSeconds)
        .field("leapSecond", &PageInstant::leapSecond)
        .field("longitudeDeg", &PageInstant::longitudeDeg)
        .field("distanceAu", &PageInstant::distanceAu)
        .field("uncertaintyS", &PageInstant::uncertaintyS);
    emscripten::value_object<PageEventRow>("PageEventRow")
        .field("id", &PageEventRow::id)
        .field("groups", &PageEventRow::groups)
        .field("seasonKind", &PageEventRow::seasonKind)
        .field("longitudeDeg", &PageEventRow::longitudeDeg)
        .field("english", &PageEventRow::english)
        .field("pinyin", &PageEventRow::pinyin)
        .field("simplifiedChinese", &PageEventRow::simplifiedChinese)
        .field("traditionalChinese", &PageEventRow::traditionalChinese)
        .field("japanese", &PageEventRow::japanese)
        .field("vietnamese", &PageEventRow::vietnamese);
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
    emscripten::function("yearEvents", &YearEventsAtUtc);
    emscripten::function("nextEventAfter", &NextEventAfter);
    emscripten::function("seasonBegunBy", &SeasonBegunBy);
    emscripten::function("eventCount", &EventCount);
    emscripten::function("eventRow", &EventRowAt);
    emscripten::function("calendarFile", &CalendarFile);
    emscripten::function("calendarDates", &CalendarDates);
    emscripten::function("civilTimeAt", &CivilTimeAt);
    emscripten::function("trueModelFirstYear", &TrueModelFirstYear);
    emscripten::function("trueModelLastYear", &TrueModelLastYear);
}
