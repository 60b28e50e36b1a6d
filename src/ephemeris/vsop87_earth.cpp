#include "ephemeris/vsop87_earth.h"

#include <cmath>

#include "ephemeris/lane_series.h"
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

// Both below sum in four fixed lanes (lane_series.h), with the terms'
// cosines by tiers of length, the whole series within 2e-11 rad of the
// full-length sum; the rates from the 80 largest terms of each power.
HeliocentricEarth EarthFromSun(double tau) {
    const LaneTables& tables = PackedLaneTables();
    const LaneKernel& kernel = ActiveLaneKernel();
    double longitudeRate = 0.0;
    const double l = kernel.sumSeries(tables.longitude, tau, &longitudeRate);
    double latitudeRate = 0.0;
    const double b = kernel.sumSeries(tables.latitude, tau, &latitudeRate);
    return {l, b, longitudeRate, latitudeRate};
}

double EarthSunDistance(double tau) {
    return ActiveLaneKernel().sumSeries(PackedLaneTables().distance, tau, nullptr);
}

double QuickEarthLongitude(double tau, double* rate) {
    return ActiveLaneKernel().sumSeries(PackedLaneTables().quickLongitude, tau, rate);
}

}  // namespace dunmoral::ephemeris
