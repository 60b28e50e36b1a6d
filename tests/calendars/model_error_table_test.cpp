// The committed table of the true model's error by century is what its
// generator measures today: a change to the model, or to the reference,
// shows here until the table is made again
// (tools/model_error/measure_model_error.cpp).

#include <gtest/gtest.h>

#include "century_errors.h"

namespace dunmoral::uncertainty {
namespace {

TEST(ModelErrorTable, IsWhatTheGeneratorMeasures) {
    tools::CenturyErrors measured{};
    ASSERT_TRUE(tools::MeasureCenturyErrors(DUNMORAL_SWE_EPHE_PATH, measured));
    for (int i = 0; i < kModelErrorCenturies; ++i) {
        EXPECT_EQ(measured[static_cast<std::size_t>(i)], kModelErrorSeconds[i])
            << "the century from " << kModelErrorFirstYear + 100 * i;
    }
}

}  // namespace
}  // namespace dunmoral::uncertainty
