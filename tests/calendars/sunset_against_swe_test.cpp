// Tehran's sunsets against the Swiss Ephemeris's swe_rise_trans_true_hor, a
// yardstick only: its DE431 Sun, topocentric, the upper limb at a true
// altitude of -34' with its own refraction turned off, in UT. Both sides
// take Delta T from their own curves; the comparison is in UT1, where the
// sunset belongs, so that their Delta T enters only through the Sun's motion.

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "astro/proleptic_gregorian.h"
#include "calendars/calendar_dates.h"
#include "horizon/sun_horizon.h"
#include "timescale/time_scales.h"

namespace dunmoral {
namespace {

// The days: Naw-Rúz eves (2026's is seconds from the equinox), the
// solstices' long and short days, and years far from 2000.
constexpr GregorianDate kDays[] = {{2015, 3, 20}, {2026, 3, 20}, {2024, 6, 21}, {2024, 12, 21},
                                   {1900, 3, 21}, {2100, 3, 20}, {1600, 3, 20}};

TEST(SunsetAgainstSwissEphemeris, AgreesAtTehranWithinHalfASecond) {
    swe_set_ephe_path(DUNMORAL_SWE_EPHE_PATH);
    double place[3] = {calendars::kTehran.eastLongitudeDeg, calendars::kTehran.latitudeDeg, 0.0};
    for (const GregorianDate& date : kDays) {
        const std::int64_t day = GregorianDayNumber(date);
        const double jde = horizon::SunsetJde(day, calendars::kIranOffsetSeconds, calendars::kTehran);
        const double oursUt1 = jde - DeltaTSeconds(jde) / 86400.0;
        double set = 0.0;
        char error[AS_MAXCH] = {};
        const double localNoonUt = static_cast<double>(day) - 0.5 + (12.0 - 3.5) / 24.0;
        ASSERT_EQ(swe_rise_trans_true_hor(localNoonUt, SE_SUN, nullptr, SEFLG_SWIEPH,
                                          SE_CALC_SET | SE_BIT_NO_REFRACTION, place, 0.0, 0.0,
                                          -horizon::kHorizonRefractionArcmin / 60.0, &set, error),
                  0)
            << error;
        const double seconds = (oursUt1 - set) * 86400.0;
        std::printf("%04lld-%02d-%02d sunset: ours - swe = %+.2f s\n", static_cast<long long>(date.year),
                    date.month, date.day, seconds);
        EXPECT_LT(std::fabs(seconds), 0.5) << date.year << "-" << date.month << "-" << date.day;
    }
    swe_close();
}

}  // namespace
}  // namespace dunmoral
