#pragma once
// The Earth's perihelion and aphelion: the extrema of the geometric distance
// between the centres of the Earth and the Sun, without light time, which is
// what almanacs tabulate.

#include <cstddef>
#include <cstdint>

namespace dunmoral::events {

struct Apsis {
    double jde;         // the instant, JDE (TT)
    double distanceAu;  // geometric Earth-Sun centre distance, au, no light time
};

// EarthSunDistanceAu: the geometric distance between the centres of the
// Earth and the Sun at an instant, au (ephemeris/earth_distance.h).
// Given jde (TT) within the true model's years.
double EarthSunDistanceAu(double jde);

// ApsidesBetween: the perihelia (or aphelia) in a span of time.
//
// Given:   aphelion, false for the least distance, true for the greatest;
//          afterJde < untilJde, a span of a few years at most, within the
//          true model's years.
// Returns: how many were found (at most `capacity`, written to out in time
//          order), those with afterJde < jde <= untilJde.
// Method:  from each mean instant near the span (Meeus, Astronomical
//          Algorithms, ch. 38), the distance's rate sampled every two days
//          towards the extremum until its sign changes, then its root
//          between those two samples. The Moon moves the Earth's centre
//          about the barycentre and so the apsis by up to a day and a half,
//          and makes the perihelion flat in some years, but it never gives
//          the rate a second root: sampled every 0.1 day over 20 days either
//          side of every apsis of the true model's years, it changes sign
//          once.
std::size_t ApsidesBetween(bool aphelion, double afterJde, double untilJde, Apsis* out,
                           std::size_t capacity);

// ApsidesOfYear: the perihelia (or aphelia) of a year by the year rule,
// after YearEndJde(year - 1), up to and including YearEndJde(year).
//
// Given:   aphelion as above; year within the true model's years (others
//          give 0).
// Returns: how many, written to out (capacity 2 is always enough): one
//          aphelion every year; one perihelion but in the years about 1246,
//          when the perihelion passes the December solstice and, its
//          instant moved back and forth a day or two by the Moon and the
//          planets, some years hold none and some two.
std::size_t ApsidesOfYear(bool aphelion, std::int32_t year, Apsis* out, std::size_t capacity);

}  // namespace dunmoral::events
