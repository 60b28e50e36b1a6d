// Delta T and UTC against the Swiss Ephemeris, a peer that carries the
// observed Delta T and the leap seconds: Delta T within 1 s every month from
// 1955 to 2025; the UTC reading the same as swe_jdet_to_utc's, truncated,
// every 0.3713 days from 1972 to the built-in table's expiry and every
// quarter second around each leap second. Built only where libswe-dev is
// installed; the Swiss Ephemeris is never linked into anything shipped.
// Prints the figures it measured.

#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "timescale/time_scales.h"

namespace {

using namespace dunmoral;

bool DeltaTWithinOneSecond() {
    char error[AS_MAXCH] = {0};
    double worst = 0.0;
    double worstYear = 0.0;
    for (int month = 0; month <= 70 * 12; ++month) {
        const double year = 1955.0 + month / 12.0;
        const double jde = 2451545.0 + (year - 2000.0) * 365.25;
        // swe_deltat_ex takes a UT Julian day; the 70 s between the two move
        // Delta T by well under a millisecond.
        const double swiss = swe_deltat_ex(jde, SEFLG_SWIEPH, error) * 86400.0;
        const double ours = DeltaTSeconds(jde);
        if (std::fabs(ours - swiss) > std::fabs(worst)) {
            worst = ours - swiss;
            worstYear = year;
        }
    }
    std::printf("Delta T minus swe_deltat_ex, 1955..2025 monthly: largest %+.3f s at %.2f\n",
                worst, worstYear);
    return std::fabs(worst) <= 1.0;
}

// The same date and time to the second as swe_jdet_to_utc gives.
bool SameUtc(double jde, const LeapSecondTable& table) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0.0;
    swe_jdet_to_utc(jde, SE_GREG_CAL, &year, &month, &day, &hour, &minute, &second);
    const CivilTime ours = CivilTimeOf(ReadUtcClock(jde, table));
    const bool same = ours.date.year == year && ours.date.month == month &&
                      ours.date.day == day && ours.hour == hour && ours.minute == minute &&
                      ours.second == static_cast<int>(std::floor(second));
    if (!same) {
        std::printf("  JDE %.8f: swe %d-%02d-%02d %02d:%02d:%09.6f, ours %d-%02d-%02d %02d:%02d:%02d\n",
                    jde, year, month, day, hour, minute, second, ours.date.year, ours.date.month,
                    ours.date.day, ours.hour, ours.minute, ours.second);
    }
    return same;
}

bool UtcAsTheSwissEphemeris() {
    const LeapSecondTable table = BuiltInLeapSecondTable();
    int checked = 0;
    int differ = 0;
    const double end = static_cast<double>(table.expiryDayNumber) - 0.5;
    for (double jde = static_cast<double>(table.entries.front().dayNumber); jde < end;
         jde += 0.3713) {
        ++checked;
        if (!SameUtc(jde, table)) ++differ;
    }
    for (const LeapSecondEntry& entry : table.entries) {
        // 00:00:00 UTC of the entry's day in TT, and two seconds either side.
        const double midnight =
            static_cast<double>(entry.dayNumber) - 0.5 + (32.184 + entry.taiMinusUtc) / 86400.0;
        for (int quarter = -8; quarter < 8; ++quarter) {
            ++checked;
            if (!SameUtc(midnight + (quarter + 0.5) * 0.25 / 86400.0, table)) ++differ;
        }
    }
    std::printf("UTC against swe_jdet_to_utc, 1972 to the table's expiry: %d of %d differ\n",
                differ, checked);
    return differ == 0;
}

}  // namespace

int main() {
    const bool deltaT = DeltaTWithinOneSecond();
    const bool utc = UtcAsTheSwissEphemeris();
    swe_close();
    return deltaT && utc ? 0 : 1;
}
