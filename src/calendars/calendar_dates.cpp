#include "calendars/calendar_dates.h"

#include <algorithm>
#include <cmath>

#include "calendars/solar_terms.h"
#include "seasons/true_season.h"
#include "uncertainty/instant_uncertainty.h"

namespace dunmoral::calendars {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kTTMinusTAISeconds = 32.184;

constexpr std::string_view kCalendarNames[kCalendarCount] = {"persian", "bahai", "japan", "china"};

// TT - UTC at an instant, seconds: 32.184 + (TAI - UTC) where the active
// leap-second table holds, else Delta T (ReadClock's UTC is UT1 there).
double TTMinusUtcSeconds(double jde) {
    const LeapSecondTable& table = ActiveLeapSecondTable();
    const ClockReading utc = ReadClock(jde, TimeScale::UTC);
    if (table.entries.empty() || utc.dayNumber < table.entries.front().dayNumber ||
        utc.dayNumber >= table.expiryDayNumber) {
        return DeltaTSeconds(jde);
    }
    std::int32_t taiMinusUtc = table.entries.front().taiMinusUtc;
    for (const LeapSecondEntry& entry : table.entries) {
        if (entry.dayNumber > utc.dayNumber) break;
        taiMinusUtc = entry.taiMinusUtc;
    }
    return kTTMinusTAISeconds + taiMinusUtc;
}

UtcInstant UtcOf(double jde) {
    return {ReadClock(jde, TimeScale::UTC), jde - TTMinusUtcSeconds(jde) / kSecondsPerDay};
}

// A boundary that is a civil time: the reading is exact, the JDE follows.
UtcInstant CivilBoundary(std::int64_t utcDayNumber, std::int32_t secondOfDay) {
    return {{utcDayNumber, secondOfDay},
            static_cast<double>(utcDayNumber) - 0.5 + secondOfDay / kSecondsPerDay};
}

// The Julian day number of the civil day, in a zone offsetSeconds ahead of
// UTC, that holds a UTC Julian date.
std::int64_t ZoneDayNumber(double utcJulianDate, std::int32_t offsetSeconds) {
    return static_cast<std::int64_t>(std::floor(utcJulianDate + 0.5 + offsetSeconds / kSecondsPerDay));
}

void FillCloseness(CalendarDateRecord& r) {
    r.marginSeconds = std::fabs(r.instantJde - r.boundaryJde) * kSecondsPerDay;
    r.uncertaintySeconds = uncertainty::InstantUncertaintySeconds(r.instantJde, TimeScale::UTC);
    r.close = r.marginSeconds < r.uncertaintySeconds;
}

// DailyBoundaryRecord: the date of an instant where each day's date is set
// by a clock time of a zone: boundarySecond seconds after its midnight.
// The instant in [boundary of day S, boundary of day S + 1) gets the date
// S + dayShift. Fills date, otherDate, the boundary and the closeness.
void DailyBoundaryRecord(CalendarDateRecord& r, std::int32_t offsetSeconds, std::int32_t boundarySecond,
                         std::int32_t dayShift) {
    r.instantUtc = UtcOf(r.instantJde);
    const double shifted = r.instantUtc.utcJulianDate + (offsetSeconds - boundarySecond) / kSecondsPerDay;
    const std::int64_t day = static_cast<std::int64_t>(std::floor(shifted + 0.5));
    const double intoInterval = (shifted + 0.5 - static_cast<double>(day)) * kSecondsPerDay;
    const bool nearerNext = intoInterval > kSecondsPerDay / 2;
    const std::int64_t boundaryDay = nearerNext ? day + 1 : day;  // in the zone
    r.date = GregorianDateOfDay(day + dayShift);
    r.otherDate = GregorianDateOfDay(day + dayShift + (nearerNext ? 1 : -1));
    // The zone's clock time boundarySecond of boundaryDay, on the UTC clock.
    const std::int32_t utcSeconds = boundarySecond - offsetSeconds;  // within +-2 days
    const std::int32_t dayShiftUtc = utcSeconds < 0 ? -((86399 - utcSeconds) / 86400) : utcSeconds / 86400;
    const std::int64_t utcDay = boundaryDay + dayShiftUtc;
    const std::int32_t utcSecond = utcSeconds - dayShiftUtc * 86400;
    r.boundaryUtc = CivilBoundary(utcDay, utcSecond);
    r.boundaryJde = r.boundaryUtc.utcJulianDate + TTMinusUtcSeconds(r.instantJde) / kSecondsPerDay;
    FillCloseness(r);
}

CalendarDateRecord Nowruz(std::int32_t year, double equinoxJde) {
    CalendarDateRecord r;
    r.calendar = CalendarId::Persian;
    r.id = "nowruz";
    r.name = "Nowruz";
    r.nativeName = "نوروز";
    r.gregorianYear = year;
    r.calendarYear = year - 621;
    r.instantJde = equinoxJde;
    // Before 12:00 Iran Standard Time: that day; from noon: the next. The
    // days from noon to noon carry the date of the noon that ends them.
    DailyBoundaryRecord(r, kIranOffsetSeconds, 12 * 3600, 1);
    return r;
}

CalendarDateRecord NawRuz(std::int32_t year, double equinoxJde) {
    CalendarDateRecord r;
    r.calendar = CalendarId::Bahai;
    r.id = "naw-ruz";
    r.name = "Naw-Rúz";
    r.nativeName = "نوروز";
    r.gregorianYear = year;
    r.calendarYear = year - 1843;
    r.instantJde = equinoxJde;
    r.instantUtc = UtcOf(equinoxJde);
    // The day of the equinox at Tehran, then the sunsets that bound the
    // Bahá'í day holding it: a Bahá'í day runs from the sunset before the
    // civil day of its name to the sunset of that day.
    const std::int64_t day = ZoneDayNumber(r.instantUtc.utcJulianDate, kIranOffsetSeconds);
    const double sunset = horizon::SunsetJde(day, kIranOffsetSeconds, kTehran);
    const bool afterSunset = equinoxJde >= sunset;
    const std::int64_t named = afterSunset ? day + 1 : day;
    const double earlier = afterSunset ? sunset : horizon::SunsetJde(day - 1, kIranOffsetSeconds, kTehran);
    const double later = afterSunset ? horizon::SunsetJde(day + 1, kIranOffsetSeconds, kTehran) : sunset;
    const bool nearerLater = later - equinoxJde < equinoxJde - earlier;
    r.date = GregorianDateOfDay(named);
    r.otherDate = GregorianDateOfDay(nearerLater ? named + 1 : named - 1);
    r.boundaryJde = nearerLater ? later : earlier;
    r.boundaryUtc = UtcOf(r.boundaryJde);
    FillCloseness(r);
    return r;
}

CalendarDateRecord JapanDay(std::int32_t year, SeasonKind kind) {
    CalendarDateRecord r;
    r.calendar = CalendarId::Japan;
    const bool vernal = kind == SeasonKind::Spring;
    r.id = vernal ? "vernal-equinox-day" : "autumnal-equinox-day";
    r.name = vernal ? "Vernal Equinox Day" : "Autumnal Equinox Day";
    r.nativeName = vernal ? "春分の日" : "秋分の日";
    r.gregorianYear = year;
    r.instantJde = TrueSeasonJde(kind, year);
    DailyBoundaryRecord(r, kJapanOffsetSeconds, 0, 0);
    return r;
}

CalendarDateRecord ChinaTerm(std::int32_t year, const SolarTerm& term) {
    CalendarDateRecord r;
    r.calendar = CalendarId::China;
    r.id = term.id;
    r.name = term.name;
    r.nativeName = term.nativeName;
    r.gregorianYear = year;
    r.instantJde = term.jde;
    DailyBoundaryRecord(r, kChinaOffsetSeconds, 0, 0);
    return r;
}

}  // namespace

std::string_view CalendarName(CalendarId calendar) {
    const auto index = static_cast<std::int32_t>(calendar);
    return index >= 0 && index < kCalendarCount ? kCalendarNames[index] : std::string_view{};
}

bool ParseCalendars(std::string_view list, std::uint32_t& calendars, std::string& error) {
    std::uint32_t bits = 0;
    if (list.empty()) {
        error = "the list of calendars is empty (choose persian, bahai, japan, china or all)";
        return false;
    }
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view word = list.substr(start, comma - start);
        std::uint32_t bit = word == "all" ? std::uint32_t{kAllCalendars} : 0u;
        for (int i = 0; i < kCalendarCount; ++i) {
            if (word == kCalendarNames[i]) bit = 1u << i;
        }
        if (bit == 0) {
            error = word.empty() ? "an empty calendar in the list (choose persian, bahai, japan, china or all)"
                                 : "unknown calendar '" + std::string(word) +
                                       "' (choose persian, bahai, japan, china or all)";
            return false;
        }
        bits |= bit;
        start = comma + 1;
    }
    calendars = bits;
    return true;
}

SeasonStatus CalendarDates(std::int32_t year, std::uint32_t calendars, std::vector<CalendarDateRecord>& out) {
    const SeasonYearRange range = ModelYearRange(SeasonModel::True, TimeScale::UTC);
    if (year < range.firstYear || year > range.lastYear) return SeasonStatus::YearOutOfRange;
    if ((calendars & kAllCalendars) == 0) return SeasonStatus::BadArgument;
    const double equinox = TrueSeasonJde(SeasonKind::Spring, year);
    if (calendars & kPersian) {
        CalendarDateRecord r = Nowruz(year, equinox);
        if (year < range.lastYear) {
            const CalendarDateRecord next = Nowruz(year + 1, TrueSeasonJde(SeasonKind::Spring, year + 1));
            r.yearLengthDays = static_cast<std::int32_t>(GregorianDayNumber(next.date) - GregorianDayNumber(r.date));
        }
        out.push_back(r);
    }
    if (calendars & kBahai) out.push_back(NawRuz(year, equinox));
    if (calendars & kJapan) {
        out.push_back(JapanDay(year, SeasonKind::Spring));
        out.push_back(JapanDay(year, SeasonKind::Autumn));
    }
    if (calendars & kChina) {
        for (const SolarTerm& term : SolarTermsOfYear(year)) out.push_back(ChinaTerm(year, term));
    }
    return SeasonStatus::Ok;
}

}  // namespace dunmoral::calendars
