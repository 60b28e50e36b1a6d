#!/usr/bin/python3
"""Fits the polynomials of the ephemeris lane kernel (src/ephemeris/lane_kernel.h).

cos r and sin r / r, |r| <= pi/2 (and a hair more, for the rounding of the
half-turn reduction), as polynomials in u = r^2: near-minimax fits by
Chebyshev interpolation (mpmath.chebyfit, 40 digits), coefficients rounded to
binary64. Prints the C++ arrays, lowest power first, with each fit's bound;
lane_kernel.h holds this output. Needs Debian python3-mpmath.
"""
import mpmath as mp

mp.mp.dps = 40
EDGE = (mp.pi / 2) * (1 + mp.mpf("1e-9"))
FITS = [  # name, function of u, degree in u, what it serves
    ("kCosFullPoly", lambda u: mp.cos(mp.sqrt(u)), 8, "the largest series terms, the precession"),
    ("kCosMediumPoly", lambda u: mp.cos(mp.sqrt(u)), 5, "series terms of middle reach"),
    ("kCosShortPoly", lambda u: mp.cos(mp.sqrt(u)), 3, "series terms of the smallest reach"),
    ("kCosNutationPoly", lambda u: mp.cos(mp.sqrt(u)), 6, "the nutation's terms"),
    ("kSinFullPoly", lambda u: mp.sin(mp.sqrt(u)) / mp.sqrt(u) if u > 0 else mp.mpf(1), 8, "the precession"),
    ("kSinNutationPoly", lambda u: mp.sin(mp.sqrt(u)) / mp.sqrt(u) if u > 0 else mp.mpf(1), 6,
     "the nutation's terms"),
    ("kSinRatePoly", lambda u: mp.sin(mp.sqrt(u)) / mp.sqrt(u) if u > 0 else mp.mpf(1), 4,
     "the series' rates, which a Newton step needs to 1e-6"),
]


def main():
    for name, f, degree, use in FITS:
        poly, err = mp.chebyfit(f, [0, EDGE ** 2], degree + 1, error=True)
        if name.startswith("kSinPoly"):
            err *= EDGE  # the bound on r * p(u)
        coefficients = [float(c) for c in reversed(poly)]
        print(f"// {use}: within {mp.nstr(err, 2)} at |r| <= pi/2 before rounding.")
        print(f"constexpr double {name}[] = {{")
        for c in coefficients:
            print(f"    {c!r},")
        print("};")


if __name__ == "__main__":
    main()
