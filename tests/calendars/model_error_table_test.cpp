// The committed table of the true model's error by century is what its
// generator measures today: a change to the model, or to the reference,
// shows here until the table is made again
// (tools/model_error/measure_model_error.cpp).

#include <gtest/gtest.h>

#include "century_errors.h"
#include "seasons/true_season.h"

namespace dunmoral::uncertainty {
namespace {

// Within a hundredth of a second and 1%: a change in the last bits of the
// ephemeris's arithmetic can move a rounded-up figure by a hundredth, or a
// flat apsis by a little; a changed model moves them further.
void ExpectTable(const tools::CenturyErrors& measured, const double (&table)[kModelErrorCenturies],
                 int firstCentury = 0, int endCentury = kModelErrorCenturies) {
    for (int i = firstCentury; i < endCentury; ++i) {
        EXPECT_NEAR(measured[static_cast<std::size_t>(i)], table[i], 0.01 + 0.01 * table[i])
            << "the century from " << kModelErrorFirstYear + 100 * i;
    }
}

TEST(ModelErrorTable, TermsAreWhatTheGeneratorMeasures) {
    ASSERT_TRUE(tools::UsesDe431Files(DUNMORAL_SWE_EPHE_PATH));
    ExpectTable(tools::MeasureTermErrors(), kModelErrorSeconds);
    swe_close();
}

// The apsides in two halves of the centuries, two tests that run side by side.
constexpr int kHalfCenturies = kModelErrorCenturies / 2;
constexpr std::int32_t kHalfYear = kModelErrorFirstYear + 100 * kHalfCenturies;

TEST(ModelErrorTable, ApsidesOfTheEarlierCenturiesAreWhatTheGeneratorMeasures) {
    ASSERT_TRUE(tools::UsesDe431Files(DUNMORAL_SWE_EPHE_PATH));
    ExpectTable(tools::MeasureApsisErrors(kTrueModelFirstYear, kHalfYear - 1), kApsisErrorSeconds, 0, kHalfCenturies);
    swe_close();
}

TEST(ModelErrorTable, ApsidesOfTheLaterCenturiesAreWhatTheGeneratorMeasures) {
    ASSERT_TRUE(tools::UsesDe431Files(DUNMORAL_SWE_EPHE_PATH));
    ExpectTable(tools::MeasureApsisErrors(kHalfYear, kTrueModelLastYear), kApsisErrorSeconds, kHalfCenturies,
                kModelErrorCenturies);
    swe_close();
}

}  // namespace
}  // namespace dunmoral::uncertainty
