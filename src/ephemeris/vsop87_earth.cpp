#include "ephemeris/vsop87_earth.h"

#include <cmath>

#include "ephemeris/series_trig.h"

namespace dunmoral::ephemeris {

double VsopSum(const VsopSeries (&series)[kVsopPowers], double tau, int maxTerms,
               double* rate) {
    // Horner in tau, from the highest power down, for the value and its
    // derivative together.
    double value = 0.0;
    double derivative = 0.0;
    for (int power = kVsopPowers - 1; power >= 0; --power) {
        const VsopSeries& s = series[power];
        const int n = s.count < maxTerms ? s.count : maxTerms;
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < n; ++i) {
            const VsopTerm& t = s.terms[i];
            const SinCos sc = SeriesSinCos(t.b + t.c * tau);
            sum += t.a * sc.cos;
            if (rate != nullptr) sumRate -= (t.a * t.c) * sc.sin;
        }
        derivative = derivative * tau + value + sumRate;
        value = value * tau + sum;
    }
    if (rate != nullptr) *rate = derivative;
    return value;
}

HeliocentricEarth EarthFromSun(double tau) {
    constexpr int kAll = 1 << 30;
    double longitudeRate = 0.0;
    const double l = VsopSum(kEarthL, tau, kAll, &longitudeRate);
    double latitudeRate = 0.0;
    const double b = VsopSum(kEarthB, tau, kAll, &latitudeRate);
    return {l, b, longitudeRate, latitudeRate};
}

double EarthSunDistance(double tau) { return VsopSum(kEarthR, tau, 1 << 30, nullptr); }

}  // namespace dunmoral::ephemeris
