#include "astro/mean_season.h"

#include <cfloat>

// The results must be identical bit for bit on every target, so every
// operation below must round once to binary64 in the order written. That rules
// out fused multiply-add (the build passes -ffp-contract=off), reassociation
// (-ffast-math) and x87 extended precision (32-bit x86 builds use SSE2).
#if defined(__FAST_MATH__)
#error "season arithmetic must not be built with -ffast-math"
#endif
#if defined(__i386__) && !defined(__SSE2_MATH__)
#error "32-bit x86 builds need -msse2 -mfpmath=sse: x87 excess precision changes results"
#endif
static_assert(FLT_EVAL_METHOD == 0, "doubles must be evaluated in binary64");

namespace dunmoral {

double MillenniaFrom2000(std::int32_t year) {
    return (static_cast<double>(year) - 2000.0) * 0.001;
}

namespace {

// The steps of each polynomial are fixed, not just its coefficients: each
// line is one rounded operation, and constants are subtracted by magnitude.

double MarchEquinoxJde(double y) {
    double a = y * 0.05169;
    a = a + 365242.37404;
    a = a * y;
    a = a + 2451623.80984;
    const double y3 = (y * y) * y;
    a = a - (y3 * 0.00411);
    a = a - ((y3 * y) * 0.00057);
    return a;
}

double JuneSolsticeJde(double y) {
    double a = y * 0.00888;
    a = a + 0.00325;
    a = a * y;
    a = a + 365241.62603;
    a = a * y;
    a = a + 2451716.56767;
    a = a - ((((y * y) * y) * y) * 0.0003);
    return a;
}

double SeptemberEquinoxJde(double y) {
    double a = y * 365242.01767;
    a = a + 2451810.21715;
    a = a - ((y * y) * 0.11575);
    double b = y * 0.00078;
    b = b + 0.00337;
    b = b * y;
    b = b * y;
    b = b * y;
    a = a + b;
    return a;
}

double DecemberSolsticeJde(double y) {
    const double y2 = y * y;
    const double y3 = y2 * y;
    double a = y * 365242.74049;
    a = a + 2451900.05952;
    a = a - (y2 * 0.06223);
    a = a - (y3 * 0.00823);
    a = a + ((y3 * y) * 0.00032);
    return a;
}

}  // namespace

double MeanSeasonJde(SeasonKind kind, std::int32_t year) {
    const double y = MillenniaFrom2000(year);
    switch (kind) {
        case SeasonKind::Spring: return MarchEquinoxJde(y);
        case SeasonKind::Summer: return JuneSolsticeJde(y);
        case SeasonKind::Autumn: return SeptemberEquinoxJde(y);
        case SeasonKind::Winter: break;
    }
    return DecemberSolsticeJde(y);
}

}  // namespace dunmoral
