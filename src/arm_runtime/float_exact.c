/* floor and fmod by their bits: both results are exact, so these give the
 * same bits as any correct C library, whatever the CPU. No floating-point
 * operation is used but to make a NaN. */
#include "runtime.h"

static uint64_t BitsOf(double value) {
    uint64_t bits;
    __builtin_memcpy(&bits, &value, sizeof bits); /* inlined: 8 bytes */
    return bits;
}

static double ValueOf(uint64_t bits) {
    double value;
    __builtin_memcpy(&value, &bits, sizeof value);
    return value;
}

#define SIGN_BIT (UINT64_C(1) << 63)
#define FRACTION_BITS ((UINT64_C(1) << 52) - 1)
#define IMPLICIT_BIT (UINT64_C(1) << 52)
#define INFINITY_BITS UINT64_C(0x7FF0000000000000)

/* floor: given any double, returns the largest whole number not above it;
 * zeros, whole numbers, infinities and NaNs come back as they are. */
double RUNTIME_NAME(floor)(double value) {
    uint64_t bits = BitsOf(value);
    const int exponent = (int)((bits >> 52) & 0x7FF) - 1023;
    if (exponent >= 52) return value; /* whole already, or not finite */
    if (exponent < 0) {               /* |value| < 1 */
        if ((bits & ~SIGN_BIT) == 0) return value;
        return (bits & SIGN_BIT) ? ValueOf(UINT64_C(0xBFF0000000000000)) : 0.0;
    }
    const uint64_t fraction = FRACTION_BITS >> exponent;
    if ((bits & fraction) == 0) return value;
    /* Below zero the magnitude goes up: one unit at the last whole bit, which
     * may carry into the exponent, then the fraction cleared. */
    if (bits & SIGN_BIT) bits += fraction + 1;
    return ValueOf(bits & ~fraction);
}

/* The significand with its implicit bit, scaled so that the leading one is
 * bit 52, and the exponent that goes with it (subnormals normalised). */
static uint64_t Significand(uint64_t magnitude, int* exponent) {
    *exponent = (int)(magnitude >> 52);
    uint64_t significand = magnitude & FRACTION_BITS;
    if (*exponent != 0) return significand | IMPLICIT_BIT;
    *exponent = 1;
    while (!(significand & IMPLICIT_BIT)) {
        significand <<= 1;
        --*exponent;
    }
    return significand;
}

/* fmod: given any doubles, returns dividend - n * divisor for the whole n
 * that truncates their quotient, with the dividend's sign; exact. A zero
 * divisor, an infinite dividend or a NaN give a NaN. Method: the long
 * division of the significands, one bit of the quotient per step. */
double RUNTIME_NAME(fmod)(double dividend, double divisor) {
    const uint64_t x = BitsOf(dividend), y = BitsOf(divisor);
    const uint64_t sign = x & SIGN_BIT;
    const uint64_t ax = x & ~SIGN_BIT, ay = y & ~SIGN_BIT;
    if (ay == 0 || ax >= INFINITY_BITS || ay > INFINITY_BITS) {
        const double product = dividend * divisor;
        return product / product;
    }
    if (ax < ay) return dividend;

    int ex, ey;
    uint64_t mx = Significand(ax, &ex);
    const uint64_t my = Significand(ay, &ey);
    for (; ex > ey; --ex) { /* mx < 2 * my throughout */
        if (mx >= my) mx -= my;
        mx <<= 1;
    }
    if (mx >= my) mx -= my;
    if (mx == 0) return ValueOf(sign);
    while (!(mx & IMPLICIT_BIT)) {
        mx <<= 1;
        --ex;
    }
    /* Exactly representable: below the normal range only zeros shift out. */
    if (ex > 0) return ValueOf(sign | ((uint64_t)ex << 52) | (mx & FRACTION_BITS));
    return ValueOf(sign | (mx >> (1 - ex)));
}
