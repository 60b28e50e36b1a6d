// The committed table of the true model's error by century is what its
// generator measures today: a change to the model, or to the reference,
// shows here until the table is made again
// (tools/model_error/measure_model_error.cpp).

#include <gtest/gtest.h>

#include "century_errors.h"

namespace dunmoral::uncertainty {
namespace {

// Within a hundredth of a second and 1%: a change in the last bits of the
// ephemeris's arithmetic can move a rounded-up figure by a hundredth, or a
// flat apsis by a little; a changed model moves them further.
void ExpectTable(const tools::CenturyErrors& measured, const double (&table)[kModelErrorCenturies]) {
    for (int i = 0; i < kModelErrorCenturies; ++i) {
        EXPECT_NEAR(measured[static_cast<std::size_t>(i)], table[i], 0.01 + 0.01 * table[i])
            << "the century from " << kModelErrorFirstYear + 100 * i;
    }
}

TEST(ModelErrorTable, TermsAreWhatTheGeneratorMeasures) {
    ASSERT_TRUE(tools::UsesDe431Files(DUNMORAL_SWE_EPHE_PATH));
    ExpectTable(tools::MeasureTermErrors(), kModelErrorSeconds);
    swe_close();
}

TEST(ModelErrorTable, ApsidesAreWhatTheGeneratorMeasures) {
    ASSERT_TRUE(tools::UsesDe431Files(DUNMORAL_SWE_EPHE_PATH));
    ExpectTable(tools::MeasureApsisErrors(), kApsisErrorSeconds);
    swe_close();
}

}  // namespace
}  // namespace dunmoral::uncertainty
