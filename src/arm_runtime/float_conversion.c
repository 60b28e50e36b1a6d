/* Doubles to 64-bit integers, which 32-bit ARM has no instruction for; by
 * the bits, so that nothing here calls the helpers it defines. */
#include "runtime.h"

static uint64_t BitsOf(double value) {
    uint64_t bits;
    __builtin_memcpy(&bits, &value, sizeof bits); /* inlined: 8 bytes */
    return bits;
}

/* The whole magnitude of |value| below 2^limitExponent, truncated; *outside
 * is set when |value| >= 2^limitExponent or value is a NaN or infinite. */
static uint64_t TruncatedMagnitude(uint64_t bits, int limitExponent, int* outside) {
    const int exponent = (int)((bits >> 52) & 0x7FF) - 1023;
    *outside = exponent >= limitExponent;
    if (exponent < 0 || *outside) return 0;
    const uint64_t significand = (bits & ((UINT64_C(1) << 52) - 1)) | (UINT64_C(1) << 52);
    return exponent >= 52 ? significand << (exponent - 52) : significand >> (52 - exponent);
}

/* __dtoi64: given any double, returns it truncated toward zero; beyond the
 * int64 range INT64_MAX or INT64_MIN by its sign, and 0 for a NaN. */
int64_t __dtoi64(double value) {
    const uint64_t bits = BitsOf(value);
    const int negative = (int)(bits >> 63);
    int outside;
    const uint64_t magnitude = TruncatedMagnitude(bits, 63, &outside);
    if (outside) {
        if ((bits & ~(UINT64_C(1) << 63)) > UINT64_C(0x7FF0000000000000)) return 0;
        return negative ? INT64_MIN : INT64_MAX;
    }
    return negative ? (int64_t)(0u - magnitude) : (int64_t)magnitude;
}

/* __dtou64: given any double, returns it truncated toward zero; negative
 * values (and NaN) give 0, values from 2^64 on UINT64_MAX. */
uint64_t __dtou64(double value) {
    const uint64_t bits = BitsOf(value);
    int outside;
    const uint64_t magnitude = TruncatedMagnitude(bits, 64, &outside);
    if ((bits >> 63) || (bits & ~(UINT64_C(1) << 63)) > UINT64_C(0x7FF0000000000000)) return 0;
    return outside ? UINT64_MAX : magnitude;
}
