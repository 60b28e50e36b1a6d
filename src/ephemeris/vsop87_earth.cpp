#include "ephemeris/vsop87_earth.h"

#include <cmath>

#include "ephemeris/series_trig.h"

namespace dunmoral::ephemeris {

double VsopSum(const VsopSeries (&series)[kVsopPowers], double tau, int maxTerms,
               double* rate, int rateTerms) {
    // Horner in tau, from the highest power down, for the value and its
    // derivative together.
    double value = 0.0;
    double derivative = 0.0;
    for (int power = kVsopPowers - 1; power >= 0; --power) {
        const VsopSeries& s = series[power];
        const int n = s.count < maxTerms ? s.count : maxTerms;
        int withRate = rate == nullptr ? 0 : rateTerms;
        if (withRate > n) withRate = n;
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < withRate; ++i) {
            const VsopTerm& t = s.terms[i];
            const SinCos sc = SeriesSinCos(t.b + t.c * tau);
            sum += t.a * sc.cos;
            sumRate -= (t.a * t.c) * sc.sin;
        }
        for (int i = withRate; i < n; ++i) {
            const VsopTerm& t = s.terms[i];
            sum += t.a * SeriesCos(t.b + t.c * tau);
        }
        derivative = derivative * tau + value + sumRate;
        value = value * tau + sum;
    }
    if (rate != nullptr) *rate = derivative;
    return value;
}

HeliocentricEarth EarthFromSun(double tau) {
    constexpr int kAll = 1 << 30;
    // The rates need only be right to about 1e-6 of the motion, for a
    // Newton step: the largest terms give that.
    constexpr int kRateTerms = 80;
    double longitudeRate = 0.0;
    const double l = VsopSum(kEarthL, tau, kAll, &longitudeRate, kRateTerms);
    double latitudeRate = 0.0;
    const double b = VsopSum(kEarthB, tau, kAll, &latitudeRate, kRateTerms);
    return {l, b, longitudeRate, latitudeRate};
}

double EarthSunDistance(double tau) {
    // Eight terms of each power: R within 2e-5 AU, the light time within
    // 0.01 s, the longitude within 0.0005".
    return VsopSum(kEarthR, tau, 8, nullptr);
}

}  // namespace dunmoral::ephemeris
