// The library as a host uses it: loaded by path, SeasonYear found by name.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "expected_reports.h"

namespace {

using SeasonYearFunction = const char16_t* (*)(int);

TEST(LibraryLoad, HostFindsSeasonYearByName) {
    void* library = dlopen(DUNMORAL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto seasonYear = reinterpret_cast<SeasonYearFunction>(dlsym(library, "SeasonYear"));
    ASSERT_NE(seasonYear, nullptr) << dlerror();
    for (const ExpectedReport& expected : kExpectedReports) {
        EXPECT_EQ(std::u16string(seasonYear(expected.year)), AsUtf16(expected.text));
    }
    EXPECT_EQ(dlsym(library, "_ZN8dunmoral13MeanSeasonJdeENS_10SeasonKindEi"), nullptr)
        << "internal functions are hidden";
    EXPECT_EQ(dlclose(library), 0) << dlerror();
}

TEST(LibraryLoad, LoadsAndUnloadsManyTimesInOneProcess) {
    // Each load registers with the class library and each unload undoes it;
    // under LeakSanitizer a registration left behind shows as a leak.
    const std::u16string want = AsUtf16(kExpectedReports[0].text);
    for (int i = 0; i < 1000; ++i) {
        void* library = dlopen(DUNMORAL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto seasonYear = reinterpret_cast<SeasonYearFunction>(dlsym(library, "SeasonYear"));
        ASSERT_NE(seasonYear, nullptr) << dlerror();
        ASSERT_EQ(std::u16string(seasonYear(kExpectedReports[0].year)), want) << "load " << i;
        ASSERT_EQ(dlclose(library), 0) << dlerror();
        ASSERT_EQ(dlopen(DUNMORAL_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr)
            << "load " << i << " was not unloaded";
    }
}

}  // namespace
