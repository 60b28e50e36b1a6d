/* 64-bit division for 32-bit ARM, which has no instruction for it. Built
 * from shifts, comparisons and subtractions only, so that nothing here calls
 * the helpers it defines. */
#include "runtime.h"

/* Given a dividend and a nonzero divisor, returns the quotient and stores the
 * remainder. Restoring long division, one quotient bit per step, from the
 * divisor shifted up to the dividend's leading bit. A zero divisor (never
 * passed by compiled code) gives quotient 0 and the dividend as remainder. */
uint64_t DunmoralUnsignedDivide64(uint64_t dividend, uint64_t divisor, uint64_t* remainder) {
    if (divisor == 0 || divisor > dividend) {
        *remainder = dividend;
        return 0;
    }
    const int shift = __builtin_clzll(divisor) - __builtin_clzll(dividend);
    divisor <<= shift;
    uint64_t quotient = 0;
    for (int step = 0; step <= shift; ++step) {
        quotient <<= 1;
        if (dividend >= divisor) {
            dividend -= divisor;
            quotient |= 1;
        }
        divisor >>= 1;
    }
    *remainder = dividend;
    return quotient;
}

/* The same for signed values, by their magnitudes: the quotient truncated
 * toward zero and the remainder with the dividend's sign, as C has them.
 * INT64_MIN / -1 wraps to INT64_MIN, remainder 0, with no undefined step. */
int64_t DunmoralSignedDivide64(int64_t dividend, int64_t divisor, int64_t* remainder) {
    const uint64_t x = dividend < 0 ? 0u - (uint64_t)dividend : (uint64_t)dividend;
    const uint64_t y = divisor < 0 ? 0u - (uint64_t)divisor : (uint64_t)divisor;
    uint64_t r;
    uint64_t q = DunmoralUnsignedDivide64(x, y, &r);
    if ((dividend < 0) != (divisor < 0)) q = 0u - q;
    if (dividend < 0) r = 0u - r;
    *remainder = (int64_t)r; /* modular conversion, as GCC and Clang define it */
    return (int64_t)q;
}
