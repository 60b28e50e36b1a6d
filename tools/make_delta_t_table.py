#!/usr/bin/env python3
"""Writes src/timescale/delta_t_table.h, the Delta T curve, from the figures
that Debian's python3-skyfield ships (skyfield/data/):

  delta_t.npz, array Table-S15.2020.txt: the cubic spline of Morrison,
      Stephenson, Hohenkerk and Zawilski (2021), Table S15 (2020 version),
      which revises Stephenson, Morrison and Hohenkerk (2016); -720..2019.
  historic_deltat.npy: the USNO/IERS half-yearly observed Delta T, 1657..1984.
  iers.npz: daily TT and Delta T from IERS finals2000A.all, 1973-01-02 to
      2023-09-15, as Skyfield 1.45 packed them; its last 365 days are the IERS
      prediction made with the table, the rest is observed.

The curve, in TT years y = 2000 + (JDE - 2451545) / 365.25, in seconds:
  before -1200      the long-term parabola -320 + 32.5 ((y - 1825) / 100)^2
                    of Stephenson, Morrison and Hohenkerk (2016);
  -1200 .. -720     a cubic joining the parabola to the spline, matching value
                    and slope at both ends;
  -720 .. 1950      Table S15 as published;
  1950 .. 1955.5    a cubic from the spline to the first observed value;
  1955.5 .. 1973.0  the half-yearly observed values, linear between them;
  1973.0 .. 2023.7  the daily IERS values, one every 30 days, linear between
                    them (the day-to-day wobble of a few ms is dropped);
  2023.7 .. 2500    the forecast: a cubic from the last value, at the mean
                    rate of its last 365 days, onto the parabola at 2500,
                    matching its value and slope;
  after 2500        the parabola.

Usage: make_delta_t_table.py [SKYFIELD_DATA_DIR] > src/timescale/delta_t_table.h
Needs only the Python standard library (the .npy files are read directly).
"""
import ast
import struct
import sys
import zipfile

DATA = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/python3/dist-packages/skyfield/data"
LEFT_JOIN_YEAR = -1200.0
SPLINE_END_YEAR = 1950.0
FIRST_OBSERVED_YEAR = 1955.5
DAILY_START_YEAR = 1973.0
DAILY_STEP_DAYS = 30
PREDICTED_DAYS = 365
RIGHT_JOIN_YEAR = 2500.0


def read_npy(blob):
    """A little-endian float64 array from .npy bytes, as nested lists."""
    if blob[:6] != b"\x93NUMPY":
        raise ValueError("not an .npy file")
    if blob[6] == 1:
        (size,), start = struct.unpack("<H", blob[8:10]), 10
    else:
        (size,), start = struct.unpack("<I", blob[8:12]), 12
    header = ast.literal_eval(blob[start:start + size].decode("latin1"))
    if header["descr"] != "<f8" or header["fortran_order"]:
        raise ValueError("unexpected array layout %r" % header)
    data = blob[start + size:]
    values = list(struct.unpack("<%dd" % (len(data) // 8), data))
    shape = header["shape"]
    if len(shape) == 1:
        return values
    rows, cols = shape
    return [values[r * cols:(r + 1) * cols] for r in range(rows)]


def year_of_jd(jd):
    return 2000.0 + (jd - 2451545.0) / 365.25


def parabola(y):
    u = (y - 1825.0) / 100.0
    return -320.0 + 32.5 * u * u


def parabola_slope(y):
    return 65.0 * (y - 1825.0) / 10000.0


def cubic_between(x0, y0, slope0, x1, y1, slope1):
    """The Hermite cubic in u = (y - x0) / (x1 - x0): (x0, x1, a3, a2, a1, a0)."""
    width = x1 - x0
    s0, s1 = slope0 * width, slope1 * width
    return (x0, x1, s0 + s1 + 2 * y0 - 2 * y1, -2 * s0 - s1 - 3 * y0 + 3 * y1, s0, y0)


def value(segment, y):
    x0, x1, a3, a2, a1, a0 = segment
    u = (y - x0) / (x1 - x0)
    return ((a3 * u + a2) * u + a1) * u + a0


def slope(segment, y):
    x0, x1, a3, a2, a1, _ = segment
    u = (y - x0) / (x1 - x0)
    return ((3 * a3 * u + 2 * a2) * u + a1) / (x1 - x0)


def main():
    with zipfile.ZipFile(DATA + "/delta_t.npz") as z:
        s15 = read_npy(z.read("Table-S15.2020.txt.npy"))
    spline = [tuple(s15[r][c] for r in range(6)) for c in range(len(s15[0]))]
    with open(DATA + "/historic_deltat.npy", "rb") as f:
        historic = read_npy(f.read())
    with zipfile.ZipFile(DATA + "/iers.npz") as z:
        tt_minus_index = read_npy(z.read("tt_jd_minus_arange.npy"))
        delta_t_1e7 = read_npy(z.read("delta_t_1e7.npy"))
    daily = [(year_of_jd(t + i), d * 1e-7)
             for i, (t, d) in enumerate(zip(tt_minus_index, delta_t_1e7))]

    observed = [(year_of_jd(jd), dt) for jd, dt in zip(*historic)
                if FIRST_OBSERVED_YEAR - 0.01 <= year_of_jd(jd) < DAILY_START_YEAR + 0.01]
    sampled = daily[::DAILY_STEP_DAYS]
    if sampled[-1] != daily[-1]:
        sampled.append(daily[-1])
    observed += [p for p in sampled if p[0] > observed[-1][0]]

    kept = [s for s in spline if s[1] <= SPLINE_END_YEAR]
    first = kept[0]
    segments = [cubic_between(LEFT_JOIN_YEAR, parabola(LEFT_JOIN_YEAR),
                              parabola_slope(LEFT_JOIN_YEAR), first[0],
                              value(first, first[0]), slope(first, first[0]))]
    segments += kept
    obs_slope = (observed[1][1] - observed[0][1]) / (observed[1][0] - observed[0][0])
    segments.append(cubic_between(SPLINE_END_YEAR, value(kept[-1], SPLINE_END_YEAR),
                                  slope(kept[-1], SPLINE_END_YEAR), observed[0][0],
                                  observed[0][1], obs_slope))
    for (x0, y0), (x1, y1) in zip(observed, observed[1:]):
        segments.append((x0, x1, 0.0, 0.0, y1 - y0, y0))
    last_year, last_value = daily[-1]
    year_ago, value_year_ago = daily[-1 - PREDICTED_DAYS]
    rate = (last_value - value_year_ago) / (last_year - year_ago)
    segments.append(cubic_between(last_year, last_value, rate, RIGHT_JOIN_YEAR,
                                  parabola(RIGHT_JOIN_YEAR), parabola_slope(RIGHT_JOIN_YEAR)))

    for before, after in zip(segments, segments[1:]):
        if before[1] != after[0]:
            raise ValueError("segments do not meet at %r and %r" % (before[1], after[0]))

    out = sys.stdout
    out.write("// Generated by tools/make_delta_t_table.py; do not edit.\n")
    out.write("//\n// Delta T = TT - UT1 in seconds, as cubics in u = (y - firstYear) /\n"
              "// (lastYear - firstYear), value ((a3 u + a2) u + a1) u + a0, where y is the TT\n"
              "// year 2000 + (JDE - 2451545) / 365.25. Before the first segment and after the\n"
              "// last, the long-term parabola -320 + 32.5 ((y - 1825) / 100)^2.\n//\n")
    rows = [
        ("%.1f..%.1f" % (kept[0][0], kept[-1][1]),
         "Morrison, Stephenson, Hohenkerk and Zawilski (2021),\n"
         "spline Table S15, 2020 version (delta_t.npz), as published"),
        ("%.4f..%.4f" % (observed[0][0], DAILY_START_YEAR),
         "USNO/IERS observed values, half-yearly (historic_deltat.npy)"),
        ("%.4f..%.4f" % (DAILY_START_YEAR, last_year),
         "IERS finals2000A daily values, one every %d days (iers.npz);\n"
         "its last %d days are the IERS prediction" % (DAILY_STEP_DAYS, PREDICTED_DAYS)),
    ]
    joins = [
        ("%.1f..%.1f" % (LEFT_JOIN_YEAR, kept[0][0]), "the parabola onto the spline"),
        ("%.1f..%.4f" % (SPLINE_END_YEAR, observed[0][0]), "the spline onto the first observed value"),
        ("%.4f..%.1f" % (last_year, RIGHT_JOIN_YEAR),
         "the forecast: from the last value at the mean rate of its\n"
         "last %d days (%.4f s/yr) onto the parabola" % (PREDICTED_DAYS, rate)),
    ]

    def table(title, entries):
        out.write("// %s\n" % title)
        for years, text in entries:
            lines = text.split("\n")
            out.write("//   %-20s %s\n" % (years, lines[0]))
            for line in lines[1:]:
                out.write("//   %-20s %s\n" % ("", line))

    table("Sources (Debian python3-skyfield 1.45, skyfield/data/):", rows)
    table("Joins, each a cubic matching value and slope at both ends:", joins)
    out.write("// Figures as the sources give them: the spline to 0.001 s, the half-yearly\n"
              "// values to 0.001 s, the daily ones to 1e-7 s; of the daily values every\n"
              "// %dth is kept (the day-to-day wobble of a few ms is dropped).\n\n"
              % DAILY_STEP_DAYS)
    out.write("#pragma once\n\nnamespace dunmoral {\n\n")
    out.write("struct DeltaTSegment {\n    double firstYear;\n    double lastYear;\n"
              "    double a3;\n    double a2;\n    double a1;\n    double a0;\n};\n\n")
    out.write("inline constexpr DeltaTSegment kDeltaTSegments[] = {\n")
    for s in segments:
        out.write("    {%s},\n" % ", ".join(repr(float(v)) for v in s))
    out.write("};\n\n}  // namespace dunmoral\n")


if __name__ == "__main__":
    main()
