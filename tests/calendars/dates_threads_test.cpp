// The calendar dates from many threads at once, as the C API promises:
// each thread gets what one thread alone gets (the first UTC reading loads
// the leap-second table once, under the others' feet).

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "dunmoral_seasons.h"

namespace {

TEST(CalendarDatesThreads, EveryThreadGetsTheSameDates) {
    constexpr int kThreads = 8;
    std::vector<std::vector<dunmoral_calendar_date>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&seen, t] {
            for (int32_t year = 2020; year <= 2027; ++year) {
                dunmoral_calendar_date dates[DUNMORAL_MAX_CALENDAR_DATES];
                int32_t count = 0;
                if (dunmoral_calendar_dates(year, DUNMORAL_DATES_ALL, dates, DUNMORAL_MAX_CALENDAR_DATES, &count) !=
                    DUNMORAL_OK) {
                    return;
                }
                seen[static_cast<std::size_t>(t)].insert(seen[static_cast<std::size_t>(t)].end(), dates, dates + count);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(seen[0].size(), 8u * DUNMORAL_MAX_CALENDAR_DATES);
    for (int t = 1; t < kThreads; ++t) {
        const std::vector<dunmoral_calendar_date>& mine = seen[static_cast<std::size_t>(t)];
        ASSERT_EQ(mine.size(), seen[0].size());
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const dunmoral_calendar_date& a = mine[i];
            const dunmoral_calendar_date& b = seen[0][i];
            EXPECT_TRUE(a.id == b.id && a.date_day == b.date_day && a.instant_jde_tt == b.instant_jde_tt &&
                        a.boundary_jde_tt == b.boundary_jde_tt && a.margin_s == b.margin_s &&
                        a.uncertainty_s == b.uncertainty_s && a.instant_utc_second_of_day == b.instant_utc_second_of_day)
                << "thread " << t << ", date " << i;
        }
    }
}

}  // namespace
