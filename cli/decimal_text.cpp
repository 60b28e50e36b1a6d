#include "decimal_text.h"

#include <charconv>
#include <cstring>

namespace dunmoral::cli {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// value as `width` digits, leading zeros kept, from the last pair back;
// value < 10^width.
void PutDigits(char* at, std::uint64_t value, int width) {
    char* p = at + width;
    for (; width >= 2; width -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (width == 1) *--p = static_cast<char>('0' + value);
}

constexpr std::uint64_t kTenPower[] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000,
                                       1000000000000000000,
                                       10000000000000000000u};

// The number of digits of value, from its bit length: floor(bits log10 2)
// is the count or one more than it (1233 / 4096 is log10 2 to 1e-5).
int DigitCount(std::uint64_t value) {
    if (value < 10) return 1;
    const int bitLength = value == 0 ? 1 : 64 - __builtin_clzll(value);
    const int t = (bitLength * 1233) >> 12;
    return t + 1 - (value < kTenPower[t] ? 1 : 0);
}

// Four digits of value < 10^4, as two pairs.
void PutFour(char* at, std::uint32_t value) {
    std::memcpy(at, kDigitPairs + 2 * (value / 100), 2);
    std::memcpy(at + 2, kDigitPairs + 2 * (value % 100), 2);
}

// value < 10^8 as eight digits, in two independent groups of four.
void PutEight(char* at, std::uint32_t value) {
    PutFour(at, value / 10000);
    PutFour(at + 4, value % 10000);
}

// value in decimal: below 10^8 as eight digits in two independent groups,
// copied from its first digit on as eight bytes (PutDecimal's callers give
// 20 bytes of room).
char* PutUnsigned(char* at, std::uint64_t value) {
    const int n = DigitCount(value);
    if (value < 100000000) {
        char eight[16];
        PutEight(eight, static_cast<std::uint32_t>(value));
        std::memcpy(at, eight + 8 - n, 8);
        return at + n;
    }
    PutDigits(at, value, n);
    return at + n;
}

char* ToChars(char* at, double value) { return std::to_chars(at, at + 32, value).ptr; }

}  // namespace

char* PutDecimal(char* at, std::int64_t value) {
    // Months, days, hours and minutes: one pair, or its second digit.
    if (value >= 0 && value < 100) {
        const auto v = static_cast<std::size_t>(value);
        std::memcpy(at, kDigitPairs + 2 * v + (v < 10 ? 1 : 0), 2);
        return at + (v < 10 ? 1 : 2);
    }
    // Years and the rest: the C++ library's own, which also writes two
    // digits at a time, measured faster than a table of this file's for
    // them (dunmoral_decimal_text_bench).
    return std::to_chars(at, at + 20, value).ptr;
}

namespace {

// The nearest j-digit decimal fraction D / 10^j to fraction / 2^s, if it
// lies within half an ulp (2^-s / 2) of it: all in integers, since
// fraction * 5^j < 2^35 * 5^11 < 2^61 for the j and s used here. Never on
// the edge (5^j is odd), so reading's ties to even never decide: the edges
// have s + 1 fraction digits, more than any j here.
inline __attribute__((always_inline)) bool NearestFits(std::uint64_t fraction, int s, int j,
                                                    std::uint64_t& digits) {
    static constexpr std::uint64_t kFivePower[] = {1,         5,         25,       125,     625,
                                            3125,      15625,     78125,    390625,  1953125,
                                            9765625,   48828125,  244140625};
    const std::uint64_t x = fraction * kFivePower[j];  // fraction * 10^j is x / 2^shift
    const int shift = s - j;
    const std::uint64_t unit = std::uint64_t{1} << shift;
    const std::uint64_t half = unit >> 1;
    const std::uint64_t down = x >> shift;
    const std::uint64_t rest = x - (down << shift);
    // Round to nearest, ties to even, without branches (which would
    // mispredict half the time): up is 0 or 1.
    const std::uint64_t up = static_cast<std::uint64_t>(rest > half) |
                             (static_cast<std::uint64_t>((rest == half) & (rest != 0)) & down);
    digits = down + up;
    const std::uint64_t distance = rest + up * (unit - 2 * rest);  // |D 2^shift - x|
    return 2 * distance < kFivePower[j];
}

}  // namespace

char* PutShortestDecimal(char* at, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
    const int biased = static_cast<int>((bits >> 52) & 0x7ffu);
    // 2^17 <= |value| < 2^52: a whole part of 6 to 16 digits and a fraction
    // of 1 to 35 bits. Above, every double is whole.
    if (biased < 1023 + 17 || biased >= 1023 + 52) return ToChars(at, value);
    const std::uint64_t significand = (bits & (kHidden - 1)) | kHidden;
    const int s = 1075 - biased;  // value = significand / 2^s
    const std::uint64_t whole = significand >> s;
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << s) - 1);
    if (fraction == 0) return ToChars(at, value);
    // The fewest fraction digits j whose decimal grid, 10^-j, is finer than
    // the interval, 2^-s, always holds a point in it: floor(s log10 2) + 1
    // (1233 / 4096 is log10 2 to within 1e-5, exact enough for s <= 35).
    // Fewer may too, by luck; more digits only ever add points (a j-digit D
    // is the j + 1 digit 10 D), so step down from there while one fits.
    int j = ((s * 1233) >> 12) + 1;
    if (j > s) j = s;
    std::uint64_t digits = 0;
    if (j > 12 || !NearestFits(fraction, s, j, digits)) return ToChars(at, value);
    // One and two digits fewer are tried together, without a branch to
    // mispredict: the first fits about one time in three, the second one in
    // thirty; three fewer, rarer still, by the loop.
    if (j >= 2) {
        std::uint64_t one = 0, two = 0;
        const bool oneFits = NearestFits(fraction, s, j - 1, one);
        const bool twoFits = NearestFits(fraction, s, j - 2, two);
        const std::uint64_t oneMask = 0u - static_cast<std::uint64_t>(oneFits);
        const std::uint64_t twoMask = 0u - static_cast<std::uint64_t>(twoFits);
        digits = (two & twoMask) | (~twoMask & ((one & oneMask) | (digits & ~oneMask)));
        j -= static_cast<int>(oneFits) + static_cast<int>(twoFits);
        std::uint64_t fewer = 0;
        while (twoFits && j > 0 && NearestFits(fraction, s, j - 1, fewer)) {
            --j;
            digits = fewer;
        }
    } else {
        std::uint64_t fewer = 0;
        while (j > 0 && NearestFits(fraction, s, j - 1, fewer)) {
            --j;
            digits = fewer;
        }
    }
    // A whole number, which std::to_chars may write in scientific form, or
    // (never, as the smaller j would have found it) a carry into the whole.
    if (j == 0 || digits >= kTenPower[j]) return ToChars(at, value);
    if ((bits >> 63) != 0) *at++ = '-';
    // The whole part's 6 to 16 digits: sixteen written, the last ones
    // copied as sixteen bytes, the extra ones then overwritten by the point
    // and the fraction (the whole, the point and 12 digits: within 32).
    char sixteen[32];
    const int wholeDigits = DigitCount(whole);
    if (whole < 100000000) {  // every JDE of 10^8 days about J2000
        PutEight(sixteen + 8, static_cast<std::uint32_t>(whole));
    } else {
        const auto wholeHigh = static_cast<std::uint32_t>(whole / 100000000);
        PutEight(sixteen, wholeHigh);
        PutEight(sixteen + 8, static_cast<std::uint32_t>(whole - std::uint64_t{wholeHigh} * 100000000));
    }
    std::memcpy(at, sixteen + 16 - wholeDigits, 16);
    at += wholeDigits;
    *at++ = '.';
    // D as j digits: D 10^(12 - j) as twelve (j <= 12), the first j kept.
    const std::uint64_t twelve = digits * kTenPower[12 - j];
    const auto twelveHigh = static_cast<std::uint32_t>(twelve / 100000000);
    PutFour(at, twelveHigh);
    PutEight(at + 4, static_cast<std::uint32_t>(twelve - std::uint64_t{twelveHigh} * 100000000));
    return at + j;
}

namespace {

// a * b, exactly, as high and low 64-bit halves, from 32-bit pieces (no
// 128-bit type on every target).
void MultiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (middle << 32) | (ll & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

}  // namespace

char* PutFixed(char* at, double value, int places) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ffu);
    const bool zero = (bits << 1) == 0;
    // 2^-10 <= |value| < 2^52 (or zero): then the shift below is 1..62.
    const bool fast = places >= 0 && places <= 9 && (zero || (biased >= 1023 - 10 && biased < 1023 + 52));
    const int shift = 1075 - biased - places;  // |value| 10^places = m 5^places / 2^shift
    if (!fast || (!zero && shift <= 0)) {
        return std::to_chars(at, at + 48, value, std::chars_format::fixed, places).ptr;
    }
    std::uint64_t scaled = 0;  // |value| 10^places, rounded to nearest, ties to even
    if (!zero) {
        const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        std::uint64_t high = 0, low = 0;
        MultiplyWide(significand, kTenPower[places] >> places, high, low);  // m 5^places
        if ((high >> shift) != 0) return std::to_chars(at, at + 48, value, std::chars_format::fixed, places).ptr;
        const std::uint64_t down = (low >> shift) | (high << (64 - shift));
        const std::uint64_t rest = low & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        scaled = down + static_cast<std::uint64_t>(rest > half || (rest == half && (down & 1u) != 0));
    }
    if ((bits >> 63) != 0) *at++ = '-';
    const std::uint64_t unit = kTenPower[places];
    at = PutUnsigned(at, scaled / unit);
    if (places == 0) return at;
    *at++ = '.';
    PutDigits(at, scaled % unit, places);
    return at + places;
}

}  // namespace dunmoral::cli
