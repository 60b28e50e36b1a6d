// The C API of libdunmoral-seasons: argument checks and the translation of
// the season and event solvers' answers, and of the zones' readings, into the
// public structs. Nothing is kept between calls but the zones a caller opens.

#include "dunmoral_seasons.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "api/event_source.h"
#include "astro/proleptic_gregorian.h"
#include "seasons/season_instant.h"
#include "seasons/true_season.h"
#include "zone/zone.h"
#include "ephemeris/earth_distance.h"
#include "uncertainty/event_uncertainty.h"

// An opened zone holds its rules, read once from its file or TZ rule
// (zone/zone.h), so that threads can read zones of their own at once
// without touching TZ.
struct dunmoral_zone {
    dunmoral::Zone zone;
};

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

// The public form of a season instant, in the scale (a DUNMORAL_SCALE_ value) it was read in.
void FillSeasonInstant(const dunmoral::SeasonInstant& instant, int32_t scale,
                       dunmoral_season_instant& out) {
    const dunmoral::CivilTime& civil = instant.civil;
    out.jde_tt = instant.jdeTT;
    out.delta_t = instant.deltaT;
    out.has_delta_t = instant.hasDeltaT ? 1 : 0;
    out.scale = scale;
    out.calendar = civil.calendar == dunmoral::Calendar::Julian ? DUNMORAL_CALENDAR_JULIAN
                                                                 : DUNMORAL_CALENDAR_GREGORIAN;
    out.year = civil.date.year;
    out.month = civil.date.month;
    out.day = civil.date.day;
    out.hour = civil.hour;
    out.minute = civil.minute;
    out.second = civil.second;
    out.second_of_day = instant.clock.secondOfDay;
    out.day_number = instant.clock.dayNumber;
}

using dunmoral::ClockReading;
using dunmoral::EventInstant;
using dunmoral::ZoneKind;
namespace events = dunmoral::events;

// The event at a catalogue index, or nullptr.
const events::EventRow* EventAtIndex(int32_t event) {
    if (event < 0 || static_cast<std::size_t>(event) >= events::EventCount()) return nullptr;
    return &events::EventAt(static_cast<std::size_t>(event));
}

int32_t IndexOf(const events::EventRow* row) {
    for (std::size_t i = 0; i < events::EventCount(); ++i) {
        if (&events::EventAt(i) == row) return static_cast<int32_t>(i);
    }
    return -1;
}

// The status of a zone text ChooseZone refused.
int ZoneStatus(dunmoral::ZoneChoice choice) {
    using dunmoral::ZoneChoice;
    switch (choice) {
        case ZoneChoice::Ok: return DUNMORAL_OK;
        case ZoneChoice::UnknownName: return DUNMORAL_ERROR_UNKNOWN_ZONE;
        case ZoneChoice::MissingZoneFile: return DUNMORAL_ERROR_MISSING_ZONE_FILE;
        case ZoneChoice::NotAName:
        case ZoneChoice::PathLike: return DUNMORAL_ERROR_NOT_A_ZONE_NAME;
        case ZoneChoice::UnknownLocal: return DUNMORAL_ERROR_UNKNOWN_LOCAL_ZONE;
        case ZoneChoice::BadTzRule: return DUNMORAL_ERROR_BAD_TZ_RULE;
        case ZoneChoice::BadSystemZone: return DUNMORAL_ERROR_BAD_SYSTEM_ZONE;
        case ZoneChoice::MalformedOffset: return DUNMORAL_ERROR_MALFORMED_OFFSET;
        case ZoneChoice::OffsetOutOfRange: return DUNMORAL_ERROR_OFFSET_OUT_OF_RANGE;
        case ZoneChoice::NoDatabase: break;
    }
    return DUNMORAL_ERROR_NO_ZONE_DATABASE;
}

const char* ScaleName(TimeScale scale) {
    return scale == TimeScale::TT ? "TT" : scale == TimeScale::UT1 ? "UT1" : "UTC";
}

int32_t ScaleCode(TimeScale scale) {
    return scale == TimeScale::TT ? DUNMORAL_SCALE_TT
                                  : scale == TimeScale::UT1 ? DUNMORAL_SCALE_UT1 : DUNMORAL_SCALE_UTC;
}

// Whether Delta T is given at a TT instant: the true model's years, by the
// year the instant falls in (a Julian year of 365.25 days from J2000).
bool HasDeltaTAt(double jdeTT) {
    if (!std::isfinite(jdeTT)) return false;
    const double year = 2000.0 + (jdeTT - 2451545.0) / 365.25;
    return year >= dunmoral::kTrueModelFirstYear && year < dunmoral::kTrueModelLastYear + 1.0;
}

// The offset of a zone built on UTC at a UTC reading, from the zone's own
// rules.
dunmoral::ZoneOffset OffsetIn(const dunmoral_zone& zone, const ClockReading& utc) {
    dunmoral::ZoneOffset offset;
    if (!dunmoral::OffsetAt(zone.zone, utc, offset)) offset = {0, "?"};
    return offset;
}

// ReadIn: the reading of a TT instant in a zone; false where the zone needs
// Delta T and the instant has none, and beyond 10^15 days (far past the mean
// model's int32 years, well within the day numbers a reading holds).
bool ReadIn(const dunmoral_zone& zone, double jdeTT, bool hasDeltaT, dunmoral_reading& out) {
    const TimeScale scale = zone.zone.scale;
    constexpr double kMaxDays = 1e15;
    if (!(std::fabs(jdeTT) < kMaxDays) || (scale != TimeScale::TT && !hasDeltaT)) return false;
    const ClockReading clock = dunmoral::ReadClock(jdeTT, scale);
    dunmoral::ZoneOffset offset{0, ScaleName(scale)};
    if (zone.zone.kind != ZoneKind::Scale) offset = OffsetIn(zone, clock);
    const dunmoral::CivilTime civil = zone.zone.kind == ZoneKind::Scale
                                          ? dunmoral::CivilTimeOf(clock)
                                          : dunmoral::CivilTimeAtOffset(clock, offset.seconds);
    dunmoral_reading reading{};
    reading.day_number = clock.dayNumber;
    reading.second_of_day = clock.secondOfDay;
    reading.scale = ScaleCode(scale);
    reading.offset_seconds = offset.seconds;
    reading.calendar = civil.calendar == dunmoral::Calendar::Julian ? DUNMORAL_CALENDAR_JULIAN
                                                                    : DUNMORAL_CALENDAR_GREGORIAN;
    reading.year = civil.date.year;
    reading.month = civil.date.month;
    reading.day = civil.date.day;
    reading.hour = civil.hour;
    reading.minute = civil.minute;
    reading.second = civil.second;
    const std::size_t length = std::min(offset.abbreviation.size(), sizeof reading.abbreviation - 1);
    std::memcpy(reading.abbreviation, offset.abbreviation.data(), length);
    out = reading;
    return true;
}

const dunmoral_zone& UtcZone() {
    static const dunmoral_zone utc{dunmoral::Zone{ZoneKind::Scale, TimeScale::UTC, 0, {}, {}}};
    return utc;
}

// MakeRecord: an event as a program shows it, read in UTC and in the zone.
bool MakeRecord(const EventInstant& instant, const dunmoral_zone& zone, dunmoral_event_record& out) {
    dunmoral_event_record record{};
    const double jde = instant.instant.jdeTT;
    const bool hasDeltaT = instant.instant.hasDeltaT;
    if (!ReadIn(zone, jde, hasDeltaT, record.local)) return false;
    record.has_utc = ReadIn(UtcZone(), jde, hasDeltaT, record.utc) ? 1 : 0;
    if (record.has_utc) {
        record.posix_seconds =
            dunmoral::PosixSecondsOf({record.utc.day_number, record.utc.second_of_day});
    }
    record.jde_tt = jde;
    record.delta_t = instant.instant.deltaT;
    record.has_delta_t = hasDeltaT ? 1 : 0;
    record.longitude_deg = instant.longitudeDeg;
    record.distance_au = instant.distanceAu;
    record.event = IndexOf(instant.event);
    record.year = instant.year;
    out = record;
    return true;
}

bool ValidGroups(uint32_t groups) { return groups != 0 && (groups & ~uint32_t{events::kAllGroups}) == 0; }

// NextEvent: the first event of the groups, over the event years around
// aroundYear, for which isLater holds; INSTANT_OUT_OF_RANGE where the true
// model has no answer.
template <typename IsLater>
int NextEvent(double aroundYear, uint32_t groups, const dunmoral_zone* zone,
              dunmoral_event_record* out, IsLater isLater) {
    if (!ValidGroups(groups)) return DUNMORAL_ERROR_BAD_GROUPS;
    if (!zone || !out) return DUNMORAL_ERROR_NULL_POINTER;
    if (!(aroundYear >= dunmoral::kTrueModelFirstYear && aroundYear <= dunmoral::kTrueModelLastYear)) {
        return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    }
    const auto year = static_cast<int32_t>(std::floor(aroundYear));
    std::vector<EventInstant> found;
    for (int32_t candidate = year - 1; candidate <= year + 2 && found.empty(); ++candidate) {
        std::vector<EventInstant> events;
        if (dunmoral::YearEvents(candidate, groups, SeasonModel::True, TimeScale::UTC, events) !=
            dunmoral::SeasonStatus::Ok) {
            continue;
        }
        for (const EventInstant& event : events) {
            if (isLater(event)) {
                found.push_back(event);
                break;
            }
        }
    }
    if (found.empty()) return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    return MakeRecord(found.front(), *zone, *out) ? DUNMORAL_OK : DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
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
    const dunmoral::SeasonStatus status =
        dunmoral::ComputeSeasonInstant(year, static_cast<dunmoral::SeasonKind>(event), m, s, instant);
    if (status == dunmoral::SeasonStatus::YearOutOfRange) return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
    // Not reached: every argument is checked above.
    if (status != dunmoral::SeasonStatus::Ok) return DUNMORAL_ERROR_BAD_EVENT;
    FillSeasonInstant(instant, scale, *out);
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
        case DUNMORAL_ERROR_NOT_IN_MODEL:
            return "the mean model gives only the four seasons: use the true model";
        case DUNMORAL_ERROR_BAD_LONGITUDE:
            return "longitude is not a number of degrees from 0 up to but not including 360";
        case DUNMORAL_ERROR_BAD_LANGUAGE:
            return "language is not one of the languages of the names";
        case DUNMORAL_ERROR_BAD_GROUPS:
            return "events must be a comma-separated list of seasons, terms, cross-quarter, apsides, all";
        case DUNMORAL_ERROR_UNKNOWN_EVENT:
            return "event is not in the catalogue";
        case DUNMORAL_ERROR_UNKNOWN_ZONE:
            return "zone is not a name of the tz database, an offset such as +05:30, or local";
        case DUNMORAL_ERROR_MISSING_ZONE_FILE:
            return "zone is listed by the tz database but its file is missing or unreadable";
        case DUNMORAL_ERROR_NOT_A_ZONE_NAME:
            return "zone is a path or holds characters no zone name has";
        case DUNMORAL_ERROR_UNKNOWN_LOCAL_ZONE:
            return "local zone: TZ names no zone of the tz database";
        case DUNMORAL_ERROR_MALFORMED_OFFSET:
            return "offset is not +HH:MM or +HH:MM:SS (or with -)";
        case DUNMORAL_ERROR_OFFSET_OUT_OF_RANGE:
            return "offset is beyond 15:59:59 from UTC";
        case DUNMORAL_ERROR_NO_ZONE_DATABASE:
            return "no tz database here: use an offset such as +01:00, or UTC";
        case DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE:
            return "instant outside the true model's years, or not a number";
        case DUNMORAL_ERROR_BUFFER_TOO_SMALL:
            return "too little room for the year's records";
        case DUNMORAL_ERROR_OUT_OF_MEMORY:
            return "out of memory";
        case DUNMORAL_ERROR_NO_EVENT_IN_YEAR:
            return "that year holds no such event: the perihelion passes the year's end then";
        case DUNMORAL_ERROR_BAD_TZ_RULE:
            return "local zone: TZ is not a well-formed time zone rule";
        case DUNMORAL_ERROR_BAD_SYSTEM_ZONE:
            return "local zone: the system's zone file is no zone file";
        case DUNMORAL_ERROR_BAD_CALENDARS:
            return "calendars must be a comma-separated list of persian, bahai, japan, china, all";
        default:
            return "unknown status";
    }
}

const char* dunmoral_seasons_version(void) { return DUNMORAL_SEASONS_VERSION; }

int dunmoral_event_count(int32_t* count) {
    if (!count) return DUNMORAL_ERROR_NULL_POINTER;
    *count = static_cast<int32_t>(events::EventCount());
    return DUNMORAL_OK;
}

int dunmoral_event_find(const char* id, int32_t* event) {
    if (!id || !event) return DUNMORAL_ERROR_NULL_POINTER;
    const events::EventRow* row = events::FindEvent(id);
    if (!row) return DUNMORAL_ERROR_UNKNOWN_EVENT;
    *event = IndexOf(row);
    return DUNMORAL_OK;
}

int dunmoral_event_id(int32_t event, const char** id) {
    const events::EventRow* row = EventAtIndex(event);
    if (!row) return DUNMORAL_ERROR_UNKNOWN_EVENT;
    if (!id) return DUNMORAL_ERROR_NULL_POINTER;
    *id = row->id;
    return DUNMORAL_OK;
}

int dunmoral_event_name(int32_t event, int32_t language, const char** name) {
    const events::EventRow* row = EventAtIndex(event);
    if (!row) return DUNMORAL_ERROR_UNKNOWN_EVENT;
    if (language < 0 || language >= events::kNameLanguages) return DUNMORAL_ERROR_BAD_LANGUAGE;
    if (!name) return DUNMORAL_ERROR_NULL_POINTER;
    // Every name is a NUL-terminated literal of the catalogue.
    *name = events::EventName(*row, static_cast<events::NameLanguage>(language)).data();
    return DUNMORAL_OK;
}

int dunmoral_parse_event_groups(const char* list, uint32_t* groups) {
    if (!list || !groups) return DUNMORAL_ERROR_NULL_POINTER;
    try {
        std::string error;
        uint32_t bits = 0;
        if (!events::ParseEventGroups(list, bits, error)) return DUNMORAL_ERROR_BAD_GROUPS;
        *groups = bits;
        return DUNMORAL_OK;
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

int dunmoral_event_start(int32_t year, int32_t event, int32_t model, int32_t scale,
                         dunmoral_event_instant* out) {
    const events::EventRow* row = EventAtIndex(event);
    if (!row) return DUNMORAL_ERROR_UNKNOWN_EVENT;
    SeasonModel m{};
    TimeScale s{};
    if (const int status = CheckModelAndScale(model, scale, m, s); status != DUNMORAL_OK) {
        return status;
    }
    if (!out) return DUNMORAL_ERROR_NULL_POINTER;
    EventInstant instant{};
    const int status = dunmoral::api::ApiStatus(dunmoral::ComputeEventInstant(year, *row, m, s, instant));
    if (status != DUNMORAL_OK) return status;
    dunmoral_event_instant answer{};
    FillSeasonInstant(instant.instant, scale, answer.instant);
    answer.longitude_deg = instant.longitudeDeg;
    answer.distance_au = instant.distanceAu;
    answer.event = event;
    answer.year = instant.year;
    *out = answer;
    return DUNMORAL_OK;
}

int dunmoral_longitude_after(double longitude_deg, double after_jde_tt, double* jde_tt) {
    if (!(longitude_deg >= 0.0 && longitude_deg < 360.0)) return DUNMORAL_ERROR_BAD_LONGITUDE;
    if (!jde_tt) return DUNMORAL_ERROR_NULL_POINTER;
    const double jde = events::SolarLongitudeJdeAfter(longitude_deg, after_jde_tt);
    if (!std::isfinite(jde)) return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    *jde_tt = jde;
    return DUNMORAL_OK;
}

int dunmoral_sun_distance_au(double jde_tt, double* distance_au) {
    if (!HasDeltaTAt(jde_tt)) return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    if (!distance_au) return DUNMORAL_ERROR_NULL_POINTER;
    *distance_au = dunmoral::ephemeris::GeometricEarthSunDistance(jde_tt).distanceAu;
    return DUNMORAL_OK;
}

int dunmoral_event_uncertainty(int32_t event, double jde_tt, int32_t scale, double* uncertainty_s) {
    const events::EventRow* row = EventAtIndex(event);
    if (!row) return DUNMORAL_ERROR_UNKNOWN_EVENT;
    TimeScale s{};
    if (!ToScale(scale, s)) return DUNMORAL_ERROR_BAD_SCALE;
    if (!HasDeltaTAt(jde_tt)) return DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    if (!uncertainty_s) return DUNMORAL_ERROR_NULL_POINTER;
    *uncertainty_s = dunmoral::uncertainty::EventUncertaintySeconds(*row, jde_tt, s);
    return DUNMORAL_OK;
}

int dunmoral_zone_open(const char* text, dunmoral_zone** zone) {
    if (!text || !zone) return DUNMORAL_ERROR_NULL_POINTER;
    try {
        dunmoral::Zone chosen;
        std::string note;
        const dunmoral::ZoneChoice choice = dunmoral::ChooseZone(text, chosen, note);
        if (choice != dunmoral::ZoneChoice::Ok) return ZoneStatus(choice);
        auto* opened = new dunmoral_zone{std::move(chosen)};
        *zone = opened;
        return DUNMORAL_OK;
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

void dunmoral_zone_close(dunmoral_zone* zone) { delete zone; }

int dunmoral_zone_reading(const dunmoral_zone* zone, double jde_tt, dunmoral_reading* out) {
    if (!zone || !out) return DUNMORAL_ERROR_NULL_POINTER;
    try {
        return ReadIn(*zone, jde_tt, HasDeltaTAt(jde_tt), *out) ? DUNMORAL_OK
                                                                 : DUNMORAL_ERROR_INSTANT_OUT_OF_RANGE;
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

int dunmoral_year_events(int32_t year, uint32_t groups, int32_t model, const dunmoral_zone* zone,
                         dunmoral_event_record* records, size_t capacity, size_t* count) {
    SeasonModel m{};
    if (!ToModel(model, m)) return DUNMORAL_ERROR_BAD_MODEL;
    if (!ValidGroups(groups)) return DUNMORAL_ERROR_BAD_GROUPS;
    if (!zone || !count || (!records && capacity > 0)) return DUNMORAL_ERROR_NULL_POINTER;
    if (m == SeasonModel::Mean && groups != events::kSeasons) return DUNMORAL_ERROR_NOT_IN_MODEL;
    try {
        std::vector<EventInstant> instants;
        const int status =
            dunmoral::api::ApiStatus(dunmoral::YearEvents(year, groups, m, zone->zone.scale, instants));
        if (status != DUNMORAL_OK) return status;
        std::vector<dunmoral_event_record> made(instants.size());
        for (std::size_t i = 0; i < instants.size(); ++i) {
            if (!MakeRecord(instants[i], *zone, made[i])) return DUNMORAL_ERROR_YEAR_OUT_OF_RANGE;
        }
        *count = made.size();
        if (made.size() > capacity) return DUNMORAL_ERROR_BUFFER_TOO_SMALL;
        std::copy(made.begin(), made.end(), records);
        return DUNMORAL_OK;
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

int dunmoral_next_event_after_posix(int64_t after_posix_seconds, uint32_t groups,
                                    const dunmoral_zone* zone, dunmoral_event_record* out) {
    const ClockReading after = dunmoral::ReadingOfPosixSeconds(after_posix_seconds);
    const double year = static_cast<double>(dunmoral::GregorianDateOfDay(after.dayNumber).year);
    try {
        return NextEvent(year, groups, zone, out, [&](const EventInstant& event) {
            const ClockReading& utc = event.instant.clock;
            return utc.dayNumber != after.dayNumber ? utc.dayNumber > after.dayNumber
                                                    : utc.secondOfDay > after.secondOfDay;
        });
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

int dunmoral_next_event_after_jde(double after_jde_tt, uint32_t groups, const dunmoral_zone* zone,
                                  dunmoral_event_record* out) {
    const double year = std::isfinite(after_jde_tt) ? 2000.0 + (after_jde_tt - 2451545.0) / 365.25
                                                    : std::nan("");
    try {
        return NextEvent(year, groups, zone, out,
                         [&](const EventInstant& event) { return event.instant.jdeTT > after_jde_tt; });
    } catch (const std::bad_alloc&) {
        return DUNMORAL_ERROR_OUT_OF_MEMORY;
    }
}

}  // extern "C"
