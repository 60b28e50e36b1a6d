/*
 * Checks that SeasonYear gives the expected reports as UTF-16 and that its result belongs to the
 * calling thread. The returned pointer leads to storage that the same thread's next call reuses,
 * so a caller who needs the text for longer must copy it, as the tests do.
 */
#include "dunmoral.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "expected_reports.h"

namespace {

TEST(SeasonYear, ReturnsTheReportAsUtf16) {
    for (const ExpectedReport& expected : kExpectedReports) {
        EXPECT_EQ(std::u16string(SeasonYear(expected.year)), AsUtf16(expected.text))
            << expected.year;
    }
}

TEST(SeasonYear, KeepsTheTextUntilTheSameThreadCallsAgain) {
    const char16_t* first = SeasonYear(2000);
    const std::u16string copy = first;
    std::thread([] { SeasonYear(1752); }).join();
    EXPECT_EQ(std::u16string(first), copy);
    // Compares addresses, not text: the 2022 report now stands where the 2000 report was.
    EXPECT_EQ(SeasonYear(2022), first) << "one result storage per thread";
}

TEST(SeasonYearThreads, EachThreadGetsItsOwnCompleteReport) {
    constexpr int kThreads = 8;
    constexpr int kCalls = 2000;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            // Neighbouring threads ask for different years, so storage shared between them would
            // show up as the wrong text.
            const ExpectedReport& mine = kExpectedReports[t % std::size(kExpectedReports)];
            const std::u16string want = AsUtf16(mine.text);
            for (int call = 0; call < kCalls; ++call) {
                const char16_t* text = SeasonYear(mine.year);
                // Read it twice: other threads' calls must not change it.
                if (std::u16string(text) != want) ++failures;
                std::this_thread::yield();
                if (std::u16string(text) != want) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
