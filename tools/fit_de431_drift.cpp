// fit_de431_drift: fits the slow correction of the true model to JPL's DE431
// and writes it as src/ephemeris/de431_drift_table.cpp; prints the model's
// error by century, before and after, on stderr: at the columns' longitudes
// and, every fifth year, half-way between them, where the correction is
// interpolated.
//
// Usage:  fit_de431_drift FIRST_YEAR LAST_YEAR STEP_YEARS [COLUMNS] > src/ephemeris/de431_drift_table.cpp
//         COLUMNS (default 24, a multiple of 4): the Sun at 0, 360/COLUMNS, ...
//         degrees, so that the four seasons are columns.
// Build:  the test de431_drift_table_is_fitted builds it as
//         tests/dunmoral_fit_de431_drift where the Swiss Ephemeris is found; or
//         g++ -std=c++17 -O2 -ffp-contract=off -Isrc -o fit_de431_drift tools/fit_de431_drift.cpp
//             src/events/solar_longitude.cpp src/astro/mean_season.cpp src/ephemeris/*.cpp -lswe
// Data:   DE431 through the Swiss Ephemeris (Debian libswe-dev and
//         swe-standard-data, files in /usr/share/libswe/ephe): swe_solcross,
//         apparent longitude of date (its defaults: Vondrak 2011 precession,
//         IAU 2000B nutation), the crossing nearest the theory's instant.
// Method: per column, least squares over every year of FIRST..LAST on a
//         broken line with nodes every STEP years (hat functions; the normal
//         equations are tridiagonal).
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "events/solar_longitude.h"

using namespace dunmoral;

namespace {

double De431Jde(double longitudeDeg, double nearJde) {
    char serr[AS_MAXCH];
    const double jde = swe_solcross(longitudeDeg, nearJde - 1.0, SEFLG_SWIEPH, serr);
    if (!(std::fabs(jde - nearJde) < 1.0)) {
        std::fprintf(stderr, "no DE431 crossing near JDE %.5f: %s\n", nearJde, serr);
        std::exit(1);
    }
    return jde;
}

std::vector<double> FitBrokenLine(const std::vector<double>& residual, int first, int step, int nodes) {
    std::vector<double> diag(nodes), off(nodes), rhs(nodes);
    for (std::size_t i = 0; i < residual.size(); ++i) {
        const int offset = static_cast<int>(i);
        const int node = offset / step < nodes - 1 ? offset / step : nodes - 2;
        const double f = static_cast<double>(offset - node * step) / step;
        diag[node] += (1 - f) * (1 - f);
        diag[node + 1] += f * f;
        off[node] += (1 - f) * f;
        rhs[node] += (1 - f) * residual[i];
        rhs[node + 1] += f * residual[i];
    }
    (void)first;
    // Thomas algorithm on the symmetric tridiagonal system.
    for (int k = 1; k < nodes; ++k) {
        const double m = off[k - 1] / diag[k - 1];
        diag[k] -= m * off[k - 1];
        rhs[k] -= m * rhs[k - 1];
    }
    std::vector<double> x(nodes);
    x[nodes - 1] = rhs[nodes - 1] / diag[nodes - 1];
    for (int k = nodes - 2; k >= 0; --k) x[k] = (rhs[k] - off[k] * x[k + 1]) / diag[k];
    return x;
}

// The broken line of one column at a year.
double LineAt(const std::vector<double>& nodes, int first, int step, int year) {
    const int count = static_cast<int>(nodes.size());
    const int node = (year - first) / step < count - 1 ? (year - first) / step : count - 2;
    const double f = static_cast<double>(year - first - node * step) / step;
    return nodes[node] + (nodes[node + 1] - nodes[node]) * f;
}

const char* ColumnName(double longitudeDeg) {
    if (longitudeDeg == 0.0) return " (March equinox)";
    if (longitudeDeg == 90.0) return " (June solstice)";
    if (longitudeDeg == 180.0) return " (September equinox)";
    if (longitudeDeg == 270.0) return " (December solstice)";
    return "";
}

struct ErrorTable {
    std::map<int, double> before, after;  // by century
    double bandBefore[4] = {}, bandAfter[4] = {};
    void Add(const int (&bands)[4][2], int year, double b, double a) {
        const int century = static_cast<int>(std::floor(year / 100.0)) * 100;
        before[century] = std::fmax(before[century], b);
        after[century] = std::fmax(after[century], a);
        for (int i = 0; i < 4; ++i) {
            if (year < bands[i][0] || year > bands[i][1]) continue;
            bandBefore[i] = std::fmax(bandBefore[i], b);
            bandAfter[i] = std::fmax(bandAfter[i], a);
        }
    }
    void Print(const char* title, const int (&bands)[4][2]) const {
        std::fprintf(stderr, "%s\nyears        theory  corrected  (largest |error|, seconds)\n", title);
        for (int i = 0; i < 4; ++i)
            std::fprintf(stderr, "%5d..%-5d %7.2f %9.2f\n", bands[i][0], bands[i][1], bandBefore[i], bandAfter[i]);
        for (const auto& [century, b] : before)
            std::fprintf(stderr, "%5d..%-5d %7.2f %9.2f\n", century, century + 99, b, after.at(century));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR STEP_YEARS [COLUMNS]\n", argv[0]);
        return 2;
    }
    const int first = std::atoi(argv[1]), last = std::atoi(argv[2]), step = std::atoi(argv[3]);
    const int columns = argc == 5 ? std::atoi(argv[4]) : 24;
    const int nodes = step > 0 ? (last - first) / step + 1 : 0;
    if (step <= 0 || first + (nodes - 1) * step != last) {
        std::fprintf(stderr, "LAST_YEAR - FIRST_YEAR must be a multiple of STEP_YEARS\n");
        return 2;
    }
    if (columns < 4 || columns % 4 != 0) {
        std::fprintf(stderr, "COLUMNS must be a positive multiple of 4\n");
        return 2;
    }
    swe_set_ephe_path("/usr/share/libswe/ephe");
    const double spacingDeg = 360.0 / columns;
    std::vector<std::vector<double>> residual(columns);
    for (int year = first; year <= last; ++year) {
        for (int c = 0; c < columns; ++c) {
            const double longitudeDeg = c * spacingDeg;
            const double theory = events::TheoryLongitudeJdeOfYear(longitudeDeg, year);
            residual[c].push_back((De431Jde(longitudeDeg, theory) - theory) * 86400.0);
        }
    }
    std::vector<std::vector<double>> fit(columns);
    for (int c = 0; c < columns; ++c) fit[c] = FitBrokenLine(residual[c], first, step, nodes);

    std::printf("// Generated by tools/fit_de431_drift.cpp %d %d %d %d; do not edit.\n", first, last, step, columns);
    std::printf("// DE431 (through the Swiss Ephemeris, swe_solcross) minus the VSOP87 theory\n"
                "// of the instants at which the Sun's apparent longitude is 0, %g, ... degrees,\n"
                "// in seconds, fitted by least squares over every year of %d..%d: a broken\n"
                "// line per column with a node every %d years.\n\n",
                spacingDeg, first, last, step);
    std::printf("#include \"ephemeris/de431_drift.h\"\n\nnamespace dunmoral::ephemeris {\n\n");
    std::printf("const std::int32_t kDriftFirstYear = %d;\nconst std::int32_t kDriftStepYears = %d;\n", first, step);
    std::printf("const int kDriftNodes = %d;\nconst int kDriftColumns = %d;\nconst double kDriftSeconds[] = {\n",
                nodes, columns);
    for (int c = 0; c < columns; ++c) {
        std::printf("    // %g degrees%s\n", c * spacingDeg, ColumnName(c * spacingDeg));
        for (int n = 0; n < nodes; ++n) std::printf("%s%.3f,%s", n % 8 == 0 ? "    " : " ", fit[c][n],
                                                    n % 8 == 7 || n == nodes - 1 ? "\n" : "");
    }
    std::printf("};\n\n}  // namespace dunmoral::ephemeris\n");

    // The error by century, of the theory and of the theory plus this fit,
    // at the columns and half-way between them.
    const int bands[4][2] = {{1900, 2100}, {1600, 2400}, {1000, 3000}, {first, last}};
    ErrorTable atColumns, between;
    for (int c = 0; c < columns; ++c) {
        for (int year = first; year <= last; ++year) {
            const double r = residual[c][static_cast<std::size_t>(year - first)];
            atColumns.Add(bands, year, std::fabs(r), std::fabs(r - LineAt(fit[c], first, step, year)));
        }
    }
    for (int year = first; year <= last; year += 5) {
        for (int c = 0; c < columns; ++c) {
            const double longitudeDeg = (c + 0.5) * spacingDeg;
            const double theory = events::TheoryLongitudeJdeOfYear(longitudeDeg, year);
            const double r = (De431Jde(longitudeDeg, theory) - theory) * 86400.0;
            const double correction = 0.5 * (LineAt(fit[c], first, step, year) +
                                             LineAt(fit[(c + 1) % columns], first, step, year));
            between.Add(bands, year, std::fabs(r), std::fabs(r - correction));
        }
    }
    atColumns.Print("at the columns, every year:", bands);
    between.Print("half-way between the columns, every fifth year:", bands);
    return 0;
}
