#include "astro/calendar_instant.h"

#include <cmath>
#include <limits>

namespace dunmoral {
namespace {

using std::int32_t;
using std::int64_t;

// Constants of the Fliegel-Van Flandern steps for one calendar.
struct CalendarConstants {
    int32_t offset;          // a
    int32_t daysIn400Years;  // K: one full cycle of the calendar
    int32_t q;               // Q: 1461001 on both sides
};

constexpr CalendarConstants kJulianConstants{68607, 146100, 1461001};
constexpr CalendarConstants kGregorianConstants{68569, 146097, 1461001};

// The window in which the 32-bit steps are used as published: from the first
// day with a non-negative L on the Julian side, to the last day for which
// 4 * L fits in 32 bits on the Gregorian side (K * N + 3 then fits too).
constexpr int64_t kFirstDirectDayNumber = -kJulianConstants.offset;
constexpr int64_t kLastDirectDayNumber =
    std::numeric_limits<int32_t>::max() / 4 - kGregorianConstants.offset;

// |t| from which a double holds only whole numbers far beyond any 32-bit year
// and no longer fits int64 comfortably.
constexpr double kFarDayNumber = 4611686018427387904.0;  // 2^62

struct AstronomicalDate {
    int64_t year;  // astronomical: 0 is the year before 1
    int32_t month;
    int32_t day;
};

// The published steps, for a day number inside the direct window. The
// constants are template arguments so that every division is by a constant,
// which compilers turn into multiplications.
template <int32_t kOffset, int32_t kDaysIn400Years, int32_t kQ>
AstronomicalDate FliegelVanFlandern(int32_t z) {
    int32_t l = z + kOffset;
    const int32_t n = (4 * l) / kDaysIn400Years;
    l = l - (kDaysIn400Years * n + 3) / 4;
    const int32_t i = (4000 * (l + 1)) / kQ;
    l = l - (1461 * i) / 4 + 31;
    const int32_t j = (80 * l) / 2447;
    const int32_t day = l - (2447 * j) / 80;
    const int32_t l2 = j / 11;
    const int32_t month = j + 2 - 12 * l2;
    const int32_t year = 100 * (n - 49) + i + l2;
    return {year, month, day};
}

template <const CalendarConstants& c>
AstronomicalDate FliegelVanFlandern(int32_t z) {
    return FliegelVanFlandern<c.offset, c.daysIn400Years, c.q>(z);
}

// Whole 400-year cycles that move a day number into the direct window.
int64_t CyclesOutsideDirectWindow(int64_t dayNumber, int64_t cycleDays) {
    if (dayNumber < kFirstDirectDayNumber) {
        return -((kFirstDirectDayNumber - dayNumber + cycleDays - 1) / cycleDays);
    }
    if (dayNumber > kLastDirectDayNumber) {
        return (dayNumber - kFirstGregorianDayNumber) / cycleDays;
    }
    return 0;
}

// Any day number: whole cycles move the day into the direct window and the
// year back out of it. Both calendars repeat exactly every 400 years.
AstronomicalDate DateOfDayNumber(int64_t dayNumber) {
    const bool julian = CalendarForDay(dayNumber) == Calendar::Julian;
    const int64_t cycleDays =
        julian ? kJulianConstants.daysIn400Years : kGregorianConstants.daysIn400Years;
    const int64_t cycles = CyclesOutsideDirectWindow(dayNumber, cycleDays);
    const auto z = static_cast<int32_t>(dayNumber - cycles * cycleDays);
    AstronomicalDate date = julian ? FliegelVanFlandern<kJulianConstants>(z)
                                   : FliegelVanFlandern<kGregorianConstants>(z);
    date.year += 400 * cycles;
    return date;
}

int32_t HistoricalYear(int64_t astronomicalYear) {
    const int64_t year = astronomicalYear <= 0 ? astronomicalYear - 1 : astronomicalYear;
    if (year > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (year < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(year);
}

}  // namespace

JulianDaySplit SplitJulianDay(double jd) {
    const double t = jd + 0.5;
    const double z = std::floor(t);
    if (z > -kFarDayNumber && z < kFarDayNumber) {
        return {static_cast<int64_t>(z), t - z};
    }
    // Keep the remainder in the 400-year cycle of the calendar in force. fmod
    // is exact, so this is the same on every target.
    const bool future = z > 0.0;
    const CalendarConstants& c = future ? kGregorianConstants : kJulianConstants;
    double remainder = std::fmod(z, static_cast<double>(c.daysIn400Years));
    if (remainder != remainder) remainder = 0.0;  // infinity or NaN
    const int64_t far = int64_t{c.daysIn400Years} << 44;
    return {(future ? far : -far) + static_cast<int64_t>(remainder), 0.0};
}

CalendarInstant JdeToCalendarInstant(double jd) { return CalendarInstantOf(SplitJulianDay(jd)); }

CalendarDate CalendarDateOfDay(std::int64_t dayNumber) {
    const AstronomicalDate date = DateOfDayNumber(dayNumber);
    return {HistoricalYear(date.year), date.month, date.day};
}

CalendarInstant CalendarInstantOf(const JulianDaySplit& split) {
    const CalendarDate date = CalendarDateOfDay(split.dayNumber);

    // fraction < 1 is exact (t - floor(t) is never rounded up to 1 for a t
    // that is jd + 0.5), and then fraction * 24 < 24 and the minute < 60.
    const double h = split.fraction * 24.0;
    const int32_t hour = static_cast<int32_t>(h);
    const int32_t minute = static_cast<int32_t>((h - static_cast<double>(hour)) * 60.0);
    return {date.year, date.month, date.day, hour, minute};
}

}  // namespace dunmoral
