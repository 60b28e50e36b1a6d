#pragma once
// The published figures of the solar theory, generated into
// ephemeris_tables.cpp by tools/gen_ephemeris_tables.py from their sources
// (named there with their units and truncation).

namespace dunmoral::ephemeris {

// One VSOP87 term: A cos(B + C tau), tau in Julian millennia from J2000.
struct VsopTerm {
    double a, b, c;
};

// The terms of one power of tau, largest first as published.
struct VsopSeries {
    const VsopTerm* terms;
    int count;
};

inline constexpr int kVsopPowers = 6;

// VSOP87B Earth: heliocentric longitude and latitude (radians) and radius
// vector (AU), dynamical ecliptic and equinox J2000; the series in tau^0..5.
extern const VsopSeries kEarthL[kVsopPowers];
extern const VsopSeries kEarthB[kVsopPowers];
extern const VsopSeries kEarthR[kVsopPowers];

// Rectangular VSOP87 ecliptic J2000 to FK5 equator and equinox J2000.
extern const double kVsopToFk5[3][3];

// Vondrak, Capitaine & Wallace 2011: one periodic term of a pole's two
// coordinates, arcseconds; the angle is 2 pi T / period, T in centuries.
struct VondrakTerm {
    double periodCenturies, cos1, cos2, sin1, sin2;
};

inline constexpr int kVondrakPowers = 4;
extern const double kVondrakEps0Arcsec;  // obliquity of J2000
extern const double kEclipticPolePoly[2][kVondrakPowers];   // P_A, Q_A
extern const double kEquatorPolePoly[2][kVondrakPowers];    // X, Y
extern const VondrakTerm kEclipticPolePeriodic[8];
extern const VondrakTerm kEquatorPolePeriodic[14];

// IAU 2000B nutation in longitude: multipliers of l, l', F, D, Omega, and
// (s + sT T) sin(arg) + c cos(arg), 0.1 microarcsecond.
struct NutationTerm {
    int multiplier[5];
    double s, sT, c;
};

extern const double kDelaunayPoly[5][5];  // arcseconds, powers of T 0..4
extern const double kNutationPsiOffset;   // 0.1 microarcsecond
extern const NutationTerm kNutationPsi[77];

}  // namespace dunmoral::ephemeris
