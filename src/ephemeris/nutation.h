#pragma once
// Nutation in longitude, IAU 2000B (McCarthy & Luzum 2003, Celest. Mech.
// Dyn. Astr. 85, 37): the 77 largest lunisolar terms of IAU 2000A and a
// fixed offset for the planetary terms.

namespace dunmoral::ephemeris {

struct Nutation {
    double longitude;  // Delta psi, radians
    double perDay;     // its rate, radians per day (from the linear arguments)
};

// NutationInLongitude: Delta psi, the nutation in longitude.
//
// Given:   jde, Julian Ephemeris Day (TT).
// Returns: Delta psi in radians, and its rate. Within 1 mas of IAU 2000A over 1995-2050;
//          far from J2000 the model itself, not this sum, sets the error.
// Note:    the Delaunay arguments are the full polynomials of Simon et al.
//          (1994) as in the IERS Conventions 2003 rather than the linear
//          ones of the 2000B paper: they stay right over millennia.
Nutation NutationInLongitude(double jde);

}  // namespace dunmoral::ephemeris
