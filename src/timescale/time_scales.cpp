#include "timescale/time_scales.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "astro/proleptic_gregorian.h"
#include "timescale/delta_t_table.h"

namespace dunmoral {
namespace {

using std::int32_t;
using std::int64_t;

constexpr double kSecondsPerDay = 86400.0;
constexpr double kTTMinusTAISeconds = 32.184;
constexpr double kDeltaTYearLimit = 1000000.0;

// An instant on a clock: the day number and the seconds since its midnight,
// in [0, 86400).
struct DaySeconds {
    int64_t dayNumber;
    double seconds;
};

DaySeconds TTDaySeconds(double jdeTT) {
    // The fraction is exact, and so is its product with 86400 from JDE 512
    // on (every year after -4711, so all of the true model's): the fraction
    // then has at most 43 significant bits, and 86400 = 675 * 2^7 adds 10.
    const JulianDaySplit split = SplitJulianDay(jdeTT);
    return {split.dayNumber, split.fraction * kSecondsPerDay};
}

// The clock reading `seconds` before t; |seconds| < 2^40.
DaySeconds Earlier(const DaySeconds& t, double seconds) {
    const double s = t.seconds - seconds;
    const double days = std::floor(s / kSecondsPerDay);
    // s - days * 86400 is exact; the quotient can round up to a whole number
    // and leave it just below zero: then it is in the last second of the day
    // before, even where adding 86400 back rounds to 86400.
    double rest = s - days * kSecondsPerDay;
    int64_t dayNumber = t.dayNumber + static_cast<int64_t>(days);
    if (rest < 0.0) {
        rest = std::min(rest + kSecondsPerDay, std::nextafter(kSecondsPerDay, 0.0));
        --dayNumber;
    }
    return {dayNumber, rest};
}

ClockReading Truncated(const DaySeconds& t) {
    return {t.dayNumber, static_cast<int32_t>(std::floor(t.seconds))};
}

// t is before the instant `seconds` after 00:00 of dayNumber on the same clock.
bool Before(const DaySeconds& t, int64_t dayNumber, double seconds) {
    return t.dayNumber < dayNumber || (t.dayNumber == dayNumber && t.seconds < seconds);
}

double ParabolaSeconds(double year) {
    const double u = (year - 1825.0) / 100.0;
    return -320.0 + 32.5 * u * u;
}

DaySeconds UT1DaySeconds(double jdeTT) {
    const double deltaT = DeltaTSeconds(jdeTT);
    return Earlier(TTDaySeconds(jdeTT), deltaT == deltaT ? deltaT : 0.0);
}

}  // namespace

double DeltaTSeconds(double jdeTT) {
    double year = 2000.0 + (jdeTT - 2451545.0) / 365.25;
    if (year != year) return year;
    year = std::clamp(year, -kDeltaTYearLimit, kDeltaTYearLimit);
    const DeltaTSegment* first = std::begin(kDeltaTSegments);
    const DeltaTSegment* last = std::end(kDeltaTSegments);
    if (year < first->firstYear || year >= (last - 1)->lastYear) return ParabolaSeconds(year);
    const DeltaTSegment* s = std::upper_bound(
        first, last, year, [](double y, const DeltaTSegment& seg) { return y < seg.lastYear; });
    const double u = (year - s->firstYear) / (s->lastYear - s->firstYear);
    return ((s->a3 * u + s->a2) * u + s->a1) * u + s->a0;
}

ClockReading ReadUtcClock(double jdeTT, const LeapSecondTable& table) {
    const DaySeconds tai = Earlier(TTDaySeconds(jdeTT), kTTMinusTAISeconds);
    const std::vector<LeapSecondEntry>& entries = table.entries;
    // Each entry takes over at 00:00 UTC of its day, which is TAI - UTC
    // seconds later on the TAI clock.
    auto after = std::upper_bound(entries.begin(), entries.end(), tai,
                                  [](const DaySeconds& t, const LeapSecondEntry& e) {
                                      return Before(t, e.dayNumber, e.taiMinusUtc);
                                  });
    if (after == entries.begin() ||
        !Before(tai, table.expiryDayNumber, entries.back().taiMinusUtc)) {
        return Truncated(UT1DaySeconds(jdeTT));
    }
    const LeapSecondEntry& current = *(after - 1);
    // In the added second before the next entry takes over: 23:59:60.
    if (after != entries.end() && after->taiMinusUtc > current.taiMinusUtc &&
        !Before(tai, after->dayNumber, current.taiMinusUtc)) {
        return {after->dayNumber - 1, 86400};
    }
    return Truncated(Earlier(tai, current.taiMinusUtc));
}

ClockReading ReadClock(double jdeTT, TimeScale scale) {
    switch (scale) {
        case TimeScale::UT1:
            return Truncated(UT1DaySeconds(jdeTT));
        case TimeScale::UTC:
            return ReadUtcClock(jdeTT, ActiveLeapSecondTable());
        case TimeScale::TT:
            break;
    }
    return Truncated(TTDaySeconds(jdeTT));
}

CivilTime CivilTimeOf(const ClockReading& reading) {
    const int32_t s = std::clamp(reading.secondOfDay, 0, 86400);
    const bool leap = s == 86400;
    return {CalendarDateOfDay(reading.dayNumber),
            leap ? 23 : s / 3600,
            leap ? 59 : s / 60 % 60,
            leap ? 60 : s % 60,
            CalendarForDay(reading.dayNumber)};
}

namespace {

// The reading `seconds` after the start of day dayNumber: floor division,
// so that negative seconds move it to the days before.
ClockReading DayAndSecond(int64_t dayNumber, int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return {dayNumber + days, static_cast<int32_t>(rest)};
}

}  // namespace

ClockReading ReadingAtOffset(const ClockReading& reading, std::int32_t offsetSeconds) {
    const bool leap = reading.secondOfDay >= 86400;
    // The second the leap second follows, moved; whole days and seconds in
    // 64 bits.
    const int64_t second = (leap ? 86399 : std::max(reading.secondOfDay, 0)) + int64_t{offsetSeconds};
    return DayAndSecond(reading.dayNumber, second);
}

ClockReading ReadingOfPosixSeconds(std::int64_t posixSeconds) {
    return DayAndSecond(kUnixEpochDayNumber, posixSeconds);
}

std::int64_t PosixSecondsOf(const ClockReading& utc) {
    return (utc.dayNumber - kUnixEpochDayNumber) * 86400 + utc.secondOfDay;
}

CivilTime CivilTimeAtOffset(const ClockReading& reading, std::int32_t offsetSeconds) {
    CivilTime civil = CivilTimeOf(ReadingAtOffset(reading, offsetSeconds));
    if (reading.secondOfDay >= 86400) ++civil.second;
    return civil;
}

}  // namespace dunmoral
