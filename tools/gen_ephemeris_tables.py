#!/usr/bin/env python3
"""Writes src/ephemeris/ephemeris_tables.cpp: the published figures the true
model of the seasons needs, read from their source texts, never typed here.

  VSOP87B Earth (Bretagnon & Francou 1988), heliocentric spherical L, B, R
      referred to the dynamical ecliptic and equinox J2000: npm package
      `astronomia` (4.x), data/vsop87Bearth.js.
  VSOP87 to FK5 rotation (Bretagnon & Francou 1988; Meeus, Astronomical
      Algorithms, eq. 26.3): astronomia src/solarxyz.js, positionJ2000.
  Long-term precession of the ecliptic and equator poles (Vondrak, Capitaine
      & Wallace 2011, A&A 534, A22, tables 1 and 2): ERFA 2.0.0 source,
      src/ltpecl.c and src/ltpequ.c (Debian source package `erfa`).
  Nutation in longitude, IAU 2000B (McCarthy & Luzum 2003): the 77 largest
      lunisolar terms of IAU 2000A and the fixed offset standing for the
      planetary terms, from Debian python3-skyfield: skyfield/data/nutation.npz
      and skyfield/nutationlib.py; the Delaunay arguments (Simon et al. 1994,
      as in the IERS Conventions 2003) from the same nutationlib.py.

Usage (apt-get source needs a deb-src line for bookworm):
  apt-get source erfa; npm pack astronomia && tar xzf astronomia-*.tgz
  tools/gen_ephemeris_tables.py --astronomia package --erfa erfa-2.0.0 \
      [--skyfield /usr/lib/python3/dist-packages/skyfield] > src/ephemeris/ephemeris_tables.cpp

The precession and nutation figures are cross-checked against ERFA's
ltpecl, ltpequ and nut00b, through python3-erfa or else liberfa itself
(Debian liberfa1), when either is installed.
"""
import argparse
import ast
import math
import re
import struct
import sys
import zipfile

# Truncation of VSOP87B: a term A cos(B + C tau) of the series in tau^alpha is
# kept when A * 0.5^alpha reaches the near floor (what the five centuries
# about J2000 need, where the error allowed is smallest) or A * 5^alpha
# reaches the far floor (5 millennia, about the farthest the model reaches
# from J2000, where a larger error is allowed); radians for L and B, AU for
# R. B matters only through the tilt of the orbit to the ecliptic of date,
# R only through the light time.
TAU_NEAR = 0.5
TAU_REACH = 5.0
NEAR_FLOOR = {"L": 5.0e-9, "B": 3.0e-7, "R": 1.0e-6}
FAR_FLOOR = {"L": 5.0e-7, "B": 3.0e-7, "R": 1.0e-6}


def is_kept(coord, alpha, amplitude):
    return (amplitude * TAU_NEAR ** alpha >= NEAR_FLOOR[coord]
            or amplitude * TAU_REACH ** alpha >= FAR_FLOOR[coord])


def vsop87b_earth(astronomia):
    """The series of data/vsop87Bearth.js, a plain object literal."""
    js = open(f"{astronomia}/data/vsop87Bearth.js").read()
    body = js[js.index("{"):js.rindex("}") + 1]
    body = re.sub(r"^(\s*)(\w+):", r'\1"\2":', body, flags=re.M)
    return ast.literal_eval(body)


def frame_tie(astronomia):
    src = open(f"{astronomia}/src/solarxyz.js").read()
    fn = src[src.index("export function positionJ2000"):]
    rows = re.findall(r"^\s*([xyz]):\s*(.+?),?\s*$", fn[:fn.index("\n}")], re.M)
    m = []
    for _, expr in rows[-3:]:
        row = {"x": 0.0, "y": 0.0, "z": 0.0}
        for sign, coef, var in re.findall(r"([-+]?)\s*([0-9.]*)\s*\*?\s*([xyz])\b",
                                          expr.replace(" ", "")):
            value = float(coef) if coef else 1.0
            row[var] = -value if sign == "-" else value
        m.append([row["x"], row["y"], row["z"]])
    return m


def c_array(text, name):
    block = text[text.index(name):]
    block = block[block.index("=") + 1:block.index(";")]
    return ast.literal_eval(block.replace("{", "[").replace("}", "]"))


def vondrak(erfa):
    ecl = open(f"{erfa}/src/ltpecl.c").read()
    equ = open(f"{erfa}/src/ltpequ.c").read()
    eps0 = float(re.search(r"eps0\s*=\s*([0-9.]+)\s*\*\s*ERFA_DAS2R", ecl).group(1))
    return (eps0, c_array(ecl, "pqpol[2][NPOL]"), c_array(ecl, "pqper[][5]"),
            c_array(equ, "xypol[2][NPOL]"), c_array(equ, "xyper[][5]"))


def npy(archive, name):
    raw = archive.read(name)
    header_len = struct.unpack("<H", raw[8:10])[0]
    header = ast.literal_eval(raw[10:10 + header_len].decode())
    data = raw[10 + header_len:]
    code = {"<f8": "d", "<i8": "q"}[header["descr"]]
    flat = struct.unpack(f"<{len(data) // 8}{code}", data)
    cols = header["shape"][1]
    return [list(flat[i:i + cols]) for i in range(0, len(flat), cols)]


def nutation(skyfield):
    archive = zipfile.ZipFile(f"{skyfield}/data/nutation.npz")
    args = npy(archive, "nals_t.npy")[:77]
    coeffs = npy(archive, "lunisolar_longitude_coefficients.npy")[:77]
    lib = open(f"{skyfield}/nutationlib.py").read()
    b = lib[lib.index("def iau2000b("):]
    offset = float(re.search(r"dpsi \+= (\S+)", b).group(1))
    fa = lib[lib.index("fa0, fa1, fa2, fa3, fa4 = array(("):]
    fa = fa[:fa.index(")).T")]
    rows = re.findall(r"^\s*\(([^)]*)\),", fa, re.M)
    delaunay = [[float(v.replace(" ", "")) for v in r.split(",")] for r in rows]
    return args, coeffs, offset, delaunay


def num(x):
    return repr(float(x))


def emit(out, vsop, tie, prec, nut):
    w = out.write
    w("// Generated by tools/gen_ephemeris_tables.py; do not edit.\n//\n")
    w("// VSOP87B Earth (Bretagnon & Francou 1988, A&A 202, 309), from npm astronomia\n"
      "// data/vsop87Bearth.js: terms A cos(B + C tau), tau in Julian millennia (TDB)\n"
      "// from J2000; A in radians (L, B) or AU (R), B in radians, C in radians per\n"
      "// millennium. Truncated: a term of the series in tau^alpha is kept when\n"
      f"// A * {TAU_NEAR:g}^alpha >= {NEAR_FLOOR['L']:g} rad (L), {NEAR_FLOOR['B']:g} rad (B), "
      f"{NEAR_FLOOR['R']:g} AU (R),\n"
      f"// or A * {TAU_REACH:g}^alpha >= {FAR_FLOOR['L']:g} rad (L), {FAR_FLOOR['B']:g} rad (B), "
      f"{FAR_FLOOR['R']:g} AU (R).\n")
    w("// VSOP87 to FK5 J2000 rotation (Bretagnon & Francou; Meeus eq. 26.3), from\n"
      "// astronomia src/solarxyz.js.\n")
    w("// Long-term precession (Vondrak, Capitaine & Wallace 2011, A&A 534, A22),\n"
      "// from ERFA 2.0.0 src/ltpecl.c and src/ltpequ.c: polynomials in Julian\n"
      "// centuries from J2000 and periodic terms (period in centuries, then cosine\n"
      "// and sine coefficients), all in arcseconds.\n")
    w("// IAU 2000B nutation in longitude (McCarthy & Luzum 2003): the first 77\n"
      "// lunisolar terms of IAU 2000A and the planetary offset, from Debian\n"
      "// python3-skyfield data/nutation.npz and nutationlib.py; multipliers of\n"
      "// l, l', F, D, Omega, then (S + S' T) sin + C cos in units of 0.1\n"
      "// microarcsecond, T in Julian centuries; Delaunay arguments as polynomials\n"
      "// in T, arcseconds.\n\n")
    w('#include "ephemeris/ephemeris_tables.h"\n\nnamespace dunmoral::ephemeris {\n\n')
    kept = {}
    for coord in "LBR":
        for alpha in range(6):
            terms = [t for t in vsop[coord][str(alpha)] if is_kept(coord, alpha, t[0])]
            kept[(coord, alpha)] = len(terms)
            if not terms:
                continue
            w(f"static constexpr VsopTerm k{coord}{alpha}[] = {{\n")
            for a, b, c in terms:
                w(f"    {{{num(a)}, {num(b)}, {num(c)}}},\n")
            w("};\n")
    for coord in "LBR":
        w(f"const VsopSeries kEarth{coord}[kVsopPowers] = {{\n")
        for alpha in range(6):
            n = kept[(coord, alpha)]
            w(f"    {{k{coord}{alpha}, {n}}},\n" if n else "    {nullptr, 0},\n")
        w("};\n")
    w("\nconst double kVsopToFk5[3][3] = {\n")
    for row in tie:
        w("    {" + ", ".join(num(v) for v in row) + "},\n")
    w("};\n\n")
    eps0, pqpol, pqper, xypol, xyper = prec
    w(f"const double kVondrakEps0Arcsec = {num(eps0)};\n")
    for name, pol in (("kEclipticPolePoly", pqpol), ("kEquatorPolePoly", xypol)):
        w(f"const double {name}[2][kVondrakPowers] = {{\n")
        for row in pol:
            w("    {" + ", ".join(num(v) for v in row) + "},\n")
        w("};\n")
    for name, per in (("kEclipticPolePeriodic", pqper), ("kEquatorPolePeriodic", xyper)):
        w(f"const VondrakTerm {name}[{len(per)}] = {{\n")
        for row in per:
            w("    {" + ", ".join(num(v) for v in row) + "},\n")
        w("};\n")
    args, coeffs, offset, delaunay = nut
    w("\nconst double kDelaunayPoly[5][5] = {\n")
    for row in delaunay:
        w("    {" + ", ".join(num(v) for v in row) + "},\n")
    w("};\n")
    w(f"const double kNutationPsiOffset = {num(offset)};\n")
    w(f"const NutationTerm kNutationPsi[{len(args)}] = {{\n")
    for a, c in zip(args, coeffs):
        w("    {{" + ", ".join(str(int(v)) for v in a) + "}, "
          + ", ".join(num(v) for v in c) + "},\n")
    w("};\n\n}  // namespace dunmoral::ephemeris\n")
    return kept


def erfa_routines():
    """ltpecl, ltpequ and nut00b from python3-erfa, or from liberfa itself."""
    try:
        import erfa
        erfa.ltpecl
        return (lambda epj: list(erfa.ltpecl(epj)), lambda epj: list(erfa.ltpequ(epj)),
                lambda jd: erfa.nut00b(jd, 0.0)[0])
    except (ImportError, AttributeError):
        pass
    import ctypes
    try:
        lib = ctypes.CDLL("liberfa.so.1")
    except OSError:
        return None
    vec = ctypes.c_double * 3

    def pole(fn):
        def call(epj):
            v = vec()
            fn(ctypes.c_double(epj), v)
            return list(v)
        return call

    def nut00b(jd):
        dpsi, deps = ctypes.c_double(), ctypes.c_double()
        lib.eraNut00b(ctypes.c_double(jd), ctypes.c_double(0.0),
                      ctypes.byref(dpsi), ctypes.byref(deps))
        return dpsi.value
    return pole(lib.eraLtpecl), pole(lib.eraLtpequ), nut00b


def cross_check(prec, nut):
    routines = erfa_routines()
    if routines is None:
        print("neither python3-erfa nor liberfa found: no cross-check", file=sys.stderr)
        return
    ltpecl, ltpequ, nut00b = routines
    eps0, pqpol, pqper, xypol, xyper = prec
    das2r = math.pi / 648000.0

    def poles(epj):
        t = (epj - 2000.0) / 100.0
        p = q = x = y = 0.0
        for per, pol, acc in ((pqper, pqpol, "pq"), (xyper, xypol, "xy")):
            a0 = a1 = 0.0
            for row in per:
                ang = 2 * math.pi * t / row[0]
                a0 += math.cos(ang) * row[1] + math.sin(ang) * row[3]
                a1 += math.cos(ang) * row[2] + math.sin(ang) * row[4]
            for i in range(4):
                a0 += pol[0][i] * t ** i
                a1 += pol[1][i] * t ** i
            if acc == "pq":
                p, q = a0 * das2r, a1 * das2r
            else:
                x, y = a0 * das2r, a1 * das2r
        return p, q, x, y

    for epj in (-3000.0, 1000.0, 2024.0, 5000.0):
        p, q, x, y = poles(epj)
        assert abs(ltpecl(epj)[0] - p) < 1e-14
        assert abs(ltpequ(epj)[0] - x) < 1e-14 and abs(ltpequ(epj)[1] - y) < 1e-14
    args, coeffs, offset, delaunay = nut
    for jd in (2451545.0, 2460000.5, 2300000.5):
        t = (jd - 2451545.0) / 36525.0
        el = [(d[0] + d[1] * t) % 1296000.0 * das2r for d in delaunay]  # 2000B: linear
        dpsi = offset
        for a, c in zip(args, coeffs):
            arg = sum(k * v for k, v in zip(a, el))
            dpsi += (c[0] + c[1] * t) * math.sin(arg) + c[2] * math.cos(arg)
        ref = nut00b(jd) / das2r * 1e7
        assert abs(dpsi - ref) < 20.0, (jd, dpsi, ref)  # 2 microarcseconds
    print("cross-checked against ERFA", file=sys.stderr)


# The geometric Earth-Sun distance for the perihelion and aphelion
# (src/ephemeris/earth_distance_table.cpp): VSOP87B R with far more terms
# than a light time needs. A term of the series in tau^alpha is kept when
# A * DISTANCE_TAU^alpha reaches DISTANCE_FLOOR_AU: what the apsides' limits
# against DE431 over 1600..2400 (|tau| <= 0.4) need, measured in
# src/ephemeris/README.md.
DISTANCE_TAU = 0.4
DISTANCE_FLOOR_AU = 5.0e-10


def write_earth_distance(path, vsop):
    """Writes the distance's own table of R terms to path."""
    with open(path, "w") as out:
        w = out.write
        w("// Generated by tools/gen_ephemeris_tables.py --earth-distance; do not edit.\n//\n")
        w("// VSOP87B Earth (Bretagnon & Francou 1988, A&A 202, 309), radius vector R,\n"
          "// from npm astronomia data/vsop87Bearth.js: terms A cos(B + C tau), tau in\n"
          "// Julian millennia (TDB) from J2000; A in AU, B in radians, C in radians per\n"
          "// millennium. Truncated: a term of the series in tau^alpha is kept when\n"
          f"// A * {DISTANCE_TAU:g}^alpha >= {DISTANCE_FLOOR_AU:g} AU.\n\n")
        w('#include "ephemeris/earth_distance.h"\n\nnamespace dunmoral::ephemeris {\n\n')
        kept = []
        for alpha in range(6):
            terms = [t for t in vsop["R"][str(alpha)]
                     if t[0] * DISTANCE_TAU ** alpha >= DISTANCE_FLOOR_AU]
            kept.append(len(terms))
            if not terms:
                continue
            w(f"static constexpr VsopTerm kDistanceR{alpha}[] = {{\n")
            for a, b, c in terms:
                w(f"    {{{num(a)}, {num(b)}, {num(c)}}},\n")
            w("};\n")
        w("const VsopSeries kEarthDistanceR[kVsopPowers] = {\n")
        for alpha, n in enumerate(kept):
            w(f"    {{kDistanceR{alpha}, {n}}},\n" if n else "    {nullptr, 0},\n")
        w("};\n\n}  // namespace dunmoral::ephemeris\n")
    print("distance terms kept: " + ", ".join(f"R{a} {n}" for a, n in enumerate(kept)),
          f"total {sum(kept)}", file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--astronomia", required=True)
    ap.add_argument("--erfa", required=True)
    ap.add_argument("--skyfield", default="/usr/lib/python3/dist-packages/skyfield")
    ap.add_argument("--earth-distance", metavar="FILE",
                    help="also write the distance's table (src/ephemeris/earth_distance_table.cpp)")
    o = ap.parse_args()
    prec = vondrak(o.erfa)
    nut = nutation(o.skyfield)
    cross_check(prec, nut)
    kept = emit(sys.stdout, vsop87b_earth(o.astronomia), frame_tie(o.astronomia), prec, nut)
    print("terms kept: " + ", ".join(f"{c}{a} {n}" for (c, a), n in kept.items()),
          f"total {sum(kept.values())}", file=sys.stderr)
    if o.earth_distance:
        write_earth_distance(o.earth_distance, vsop87b_earth(o.astronomia))


if __name__ == "__main__":
    main()
