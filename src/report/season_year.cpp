// The library's one export.

#include "dunmoral.h"
#include "report/ansi_to_utf16.h"
#include "report/season_report.h"

const char16_t* SeasonYear(int32_t year) {
    // Each thread writes only its own result, so a text never changes under
    // its reader while other threads call, and no lock is needed.
    thread_local char16_t result[dunmoral::kReportCapacity];

    const dunmoral::SeasonReport report = dunmoral::ComposeSeasonReport(year);
    // A failed conversion leaves an empty text, never a partial one.
    if (dunmoral::WidenAnsiText(report.text, report.length + 1, result) == 0) {
        result[0] = u'\0';
    }
    return result;
}
