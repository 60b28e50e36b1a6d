// The runtime's arithmetic, built for armhf Linux, against the C library and
// the compiler there: floor and fmod bit for bit, the 64-bit divisions (the
// C functions and the register interface of __rt_udiv64 and __rt_sdiv64),
// and the conversions of doubles to 64-bit integers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "runtime.h"

extern "C" void __rt_udiv64();
extern "C" void __rt_sdiv64();

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Equal bits, or both NaN (a NaN's payload is not part of the contract).
::testing::AssertionResult SameDouble(double got, double want) {
    if ((std::isnan(got) && std::isnan(want)) || Bits(got) == Bits(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " != " << want;
}

// Edge values and random bit patterns (every exponent, subnormals, NaNs).
std::vector<double> Doubles() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 1.5, -1.5, 2.5, -2.5,
                                  0x1p52, -0x1p52, 0x1p52 + 1, 0x1p53, 0x1.fffffffffffffp51,
                                  -0x1.fffffffffffffp51, 0x1p-1074, -0x1p-1074, 0x1p-1022,
                                  std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                  inf, -inf, std::nan(""), 2451545.0, -1e300, 4.9e-324, 146097.0,
                                  146100.0, 0x1p62, -0x1p62, 0x1p63, -0x1p63, 0x1p64, -0.999999999};
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 3000; ++i) values.push_back(FromBits(random()));
    for (int i = 0; i < 3000; ++i) values.push_back(std::ldexp(static_cast<double>(random() >> 11), -30) - 0x1p22);
    return values;
}

TEST(RuntimeFloatExact, FloorAndFmodGiveTheBitsOfTheCLibrary) {
    const std::vector<double> values = Doubles();
    for (const double x : values) EXPECT_TRUE(SameDouble(dunmoral_rt_floor(x), std::floor(x))) << std::hexfloat << x;
    std::mt19937 random(1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = values[i];
        for (const double y : {values[random() % values.size()], values[random() % values.size()], 146097.0,
                               -146100.0, 0.0, 0x1p-1074, std::numeric_limits<double>::infinity()}) {
            EXPECT_TRUE(SameDouble(dunmoral_rt_fmod(x, y), std::fmod(x, y))) << std::hexfloat << x << ", " << y;
        }
    }
}

struct QuotientAndRemainder {
    std::uint64_t quotient, remainder;
};

// Calls a helper as compiled code for ARM Windows does: divisor in r0:r1,
// dividend in r2:r3; the quotient in r0:r1 and the remainder in r2:r3.
QuotientAndRemainder CallDivisionHelper(void (*helper)(), std::uint64_t dividend, std::uint64_t divisor) {
    register std::uint32_t r0 asm("r0") = static_cast<std::uint32_t>(divisor);
    register std::uint32_t r1 asm("r1") = static_cast<std::uint32_t>(divisor >> 32);
    register std::uint32_t r2 asm("r2") = static_cast<std::uint32_t>(dividend);
    register std::uint32_t r3 asm("r3") = static_cast<std::uint32_t>(dividend >> 32);
    asm volatile("blx %[helper]"
                 : "+r"(r0), "+r"(r1), "+r"(r2), "+r"(r3)
                 : [helper] "r"(helper)
                 : "r12", "lr", "memory", "cc", "d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                   "d16", "d17", "d18", "d19", "d20", "d21", "d22", "d23", "d24", "d25", "d26",
                   "d27", "d28", "d29", "d30", "d31");
    return {r0 | (std::uint64_t{r1} << 32), r2 | (std::uint64_t{r3} << 32)};
}

TEST(RuntimeIntegerDivision, QuotientsAndRemaindersAreTheCompilersInBothInterfaces) {
    std::vector<std::uint64_t> values = {1, 2, 3, 7, 10, 146097, 146100, 0xFFFFFFFFu, 0x100000000u,
                                         0x7FFFFFFFFFFFFFFFu, 0x8000000000000000u, 0xFFFFFFFFFFFFFFFFu,
                                         0x8000000000000001u, 1461001};
    std::mt19937_64 random(7);
    for (int i = 0; i < 600; ++i) values.push_back(random() >> (random() % 64));
    for (const std::uint64_t x : values) {
        for (const std::uint64_t y : values) {
            if (y == 0) continue;
            std::uint64_t r;
            ASSERT_EQ(DunmoralUnsignedDivide64(x, y, &r), x / y) << x << " / " << y;
            ASSERT_EQ(r, x % y) << x << " % " << y;
            const auto sx = static_cast<std::int64_t>(x), sy = static_cast<std::int64_t>(y);
            std::int64_t sr;
            const bool overflows = sx == INT64_MIN && sy == -1;
            const std::int64_t sq = DunmoralSignedDivide64(sx, sy, &sr);
            ASSERT_EQ(sq, overflows ? INT64_MIN : sx / sy) << sx << " / " << sy;
            ASSERT_EQ(sr, overflows ? 0 : sx % sy) << sx << " % " << sy;
            if ((x ^ y) % 61 == 0) {  // the assembly interface, for a sample
                const QuotientAndRemainder u = CallDivisionHelper(__rt_udiv64, x, y);
                ASSERT_EQ(u.quotient, x / y);
                ASSERT_EQ(u.remainder, x % y);
                const QuotientAndRemainder s = CallDivisionHelper(__rt_sdiv64, x, y);
                ASSERT_EQ(static_cast<std::int64_t>(s.quotient), sq);
                ASSERT_EQ(static_cast<std::int64_t>(s.remainder), sr);
            }
        }
    }
}

TEST(RuntimeFloatConversion, DoublesTruncateTo64BitIntegersAndSaturateOutside) {
    for (const double x : Doubles()) {
        if (std::isnan(x)) {
            EXPECT_EQ(__dtoi64(x), 0);
            EXPECT_EQ(__dtou64(x), 0u);
        } else if (x >= -0x1p63 && x < 0x1p63) {
            EXPECT_EQ(__dtoi64(x), static_cast<std::int64_t>(x)) << std::hexfloat << x;
        } else {
            EXPECT_EQ(__dtoi64(x), x < 0 ? INT64_MIN : INT64_MAX) << std::hexfloat << x;
        }
        if (!std::isnan(x) && x > -1.0 && x < 0x1p64) {
            EXPECT_EQ(__dtou64(x), static_cast<std::uint64_t>(x)) << std::hexfloat << x;
        } else if (!std::isnan(x)) {
            EXPECT_EQ(__dtou64(x), x < 0 ? 0u : UINT64_MAX) << std::hexfloat << x;
        }
    }
}

}  // namespace
