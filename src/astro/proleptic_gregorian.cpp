#include "astro/proleptic_gregorian.h"

namespace dunmoral {
namespace {

constexpr std::int64_t kDaysIn400Years = 146097;
// Day number of 0000-03-01, the first day of cycle 0 in the March-based count.
constexpr std::int64_t kCycleZeroDayNumber = 1721120;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t GregorianDayNumber(const GregorianDate& date) {
    const std::int64_t marchYear = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t cycle = FloorDivide(marchYear, 400);
    const std::int64_t yearOfCycle = marchYear - cycle * 400;              // 0..399
    const std::int64_t marchMonth = (date.month + 9) % 12;                 // March is 0
    const std::int64_t dayOfYear = (153 * marchMonth + 2) / 5 + date.day - 1;
    const std::int64_t dayOfCycle =
        yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return kCycleZeroDayNumber + cycle * kDaysIn400Years + dayOfCycle;
}

GregorianDate GregorianDateOfDay(std::int64_t dayNumber) {
    const std::int64_t days = dayNumber - kCycleZeroDayNumber;
    const std::int64_t cycle = FloorDivide(days, kDaysIn400Years);
    const std::int64_t dayOfCycle = days - cycle * kDaysIn400Years;  // 0..146096
    // The last day of each cycle and of each century is the leap day that
    // the plain division by 365 would push into the next year.
    const std::int64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const std::int64_t dayOfYear =
        dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<std::int32_t>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
    const auto month = static_cast<std::int32_t>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
    const std::int64_t year = cycle * 400 + yearOfCycle + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

}  // namespace dunmoral
