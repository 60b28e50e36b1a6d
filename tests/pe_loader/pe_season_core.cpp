// ComposeSeasonReport and MeanSeasonJde for tests/digest_test.cpp, answered
// by the ARM PE images in the loader: the reports by Dunmoral.dll's
// SeasonYear, narrowed back to the 8-bit text it widened, and the JDEs by
// DunmoralCoreProbe.dll, built from the same objects. Linked in place of the
// report's own code, so that the digest is of what the ARM PE computes.

#include <cstdio>
#include <cstdlib>

#include "astro/mean_season.h"
#include "pe_image.h"
#include "report/season_report.h"

namespace dunmoral {
namespace {

using SeasonYearFunction = const char16_t* (*)(std::int32_t year);
using MeanSeasonJdeFunction = double (*)(SeasonKind kind, std::int32_t year);

void* Attached(pe_loader::PeImage& image, const char* name) {
    if (image.Notify(pe_loader::kProcessAttach) == 0) {
        std::fprintf(stderr, "pe_season_core: the process attach of an image failed\n");
        std::abort();
    }
    void* function = image.ExportByName(name);
    if (function == nullptr) {
        std::fprintf(stderr, "pe_season_core: no export %s\n", name);
        std::abort();
    }
    return function;
}

struct Images {
    pe_loader::PeImage dll{pe_loader::ReadFileBytes(DUNMORAL_DLL)};
    pe_loader::PeImage probe{pe_loader::ReadFileBytes(DUNMORAL_CORE_PROBE)};
    SeasonYearFunction seasonYear = reinterpret_cast<SeasonYearFunction>(Attached(dll, "SeasonYear"));
    MeanSeasonJdeFunction meanSeasonJde =
        reinterpret_cast<MeanSeasonJdeFunction>(Attached(probe, "MeanSeasonJde"));
};

const Images& LoadedImages() {
    static const Images images;
    return images;
}

}  // namespace

SeasonReport ComposeSeasonReport(std::int32_t year) {
    const char16_t* text = LoadedImages().seasonYear(year);
    SeasonReport report;
    std::size_t length = 0;
    // A unit beyond ASCII, or a text that does not fit, cannot be the
    // report: it shows as '?' and so changes the digest.
    for (; text[length] != u'\0' && length + 1 < kReportCapacity; ++length) {
        report.text[length] = text[length] < 0x80 ? static_cast<char>(text[length]) : '?';
    }
    report.text[length] = '\0';
    report.length = length;
    return report;
}

double MeanSeasonJde(SeasonKind kind, std::int32_t year) {
    return LoadedImages().meanSeasonJde(kind, year);
}

}  // namespace dunmoral
