// A Windows host of Dunmoral.dll: loads it as a host does, finds SeasonYear by
// name and by ordinal, checks the reports, calls it from two threads at once,
// reads the version resource back, and unloads it. Prints a closing line that
// the test runner looks for, so that a run that did nothing cannot pass.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "expected_reports.h"

namespace {

using SeasonYearFunction = const char16_t*(__cdecl*)(int);

int gFailures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("dll_host_test: FAILED: %s\n", what);
        ++gFailures;
    }
}

SeasonYearFunction gSeasonYear = nullptr;

DWORD WINAPI CallRepeatedly(LPVOID parameter) {
    const ExpectedReport& mine = *static_cast<const ExpectedReport*>(parameter);
    const std::u16string want = AsUtf16(mine.text);
    DWORD failures = 0;
    for (int call = 0; call < 2000; ++call) {
        const char16_t* text = gSeasonYear(mine.year);
        if (std::u16string(text) != want) ++failures;
        Sleep(0);
        if (std::u16string(text) != want) ++failures;
    }
    return failures;
}

void CheckThreads() {
    HANDLE threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i] = CreateThread(nullptr, 0, CallRepeatedly,
                                  const_cast<ExpectedReport*>(&kExpectedReports[i]), 0, nullptr);
        Check(threads[i] != nullptr, "CreateThread");
    }
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
    for (HANDLE thread : threads) {
        DWORD failures = 1;
        GetExitCodeThread(thread, &failures);
        Check(failures == 0, "each thread keeps its own report");
        CloseHandle(thread);
    }
}

std::wstring QueryString(const void* info, const wchar_t* name) {
    std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info, path.c_str(), &value, &length) || value == nullptr) return L"";
    return static_cast<const wchar_t*>(value);
}

void CheckVersionResource(HMODULE library) {
    wchar_t path[MAX_PATH];
    Check(GetModuleFileNameW(library, path, MAX_PATH) != 0, "GetModuleFileNameW");
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    Check(size != 0, "the DLL has a version resource");
    if (size == 0) return;
    std::string info(size, '\0');
    Check(GetFileVersionInfoW(path, 0, size, info.data()) != 0, "GetFileVersionInfoW");

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    Check(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
              fixed != nullptr, "fixed file info");
    if (fixed != nullptr) {
        Check(fixed->dwFileVersionMS == 0x00010000 && fixed->dwFileVersionLS == 0x00000001,
              "FileVersion 1.0.0.1");
        Check(fixed->dwProductVersionMS == 0x00010000 && fixed->dwProductVersionLS == 0x00000001,
              "ProductVersion 1.0.0.1");
        Check(fixed->dwFileType == VFT_DLL, "file type DLL");
    }

    WORD* translation = nullptr;
    Check(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void**>(&translation), &length) && length >= 4,
          "Translation");
    if (translation != nullptr) {
        Check(translation[0] == 0x0409 && translation[1] == 1200, "Translation 0x0409, 1200");
    }
    Check(!QueryString(info.data(), L"FileDescription").empty(), "FileDescription");
    Check(QueryString(info.data(), L"FileVersion") == L"1.0.0.1", "string FileVersion");
    Check(QueryString(info.data(), L"ProductVersion") == L"1.0.0.1", "string ProductVersion");
    Check(QueryString(info.data(), L"InternalName") == L"Dunmoral", "InternalName");
    Check(QueryString(info.data(), L"OriginalFilename") == L"Dunmoral.dll", "OriginalFilename");
    Check(QueryString(info.data(), L"ProductName") == L"Dunmoral", "ProductName");
}

}  // namespace

int main() {
    HMODULE library = LoadLibraryW(L"Dunmoral.dll");
    Check(library != nullptr, "LoadLibraryW(Dunmoral.dll)");
    if (library == nullptr) return 1;

    const FARPROC byName = GetProcAddress(library, "SeasonYear");
    const FARPROC byOrdinal = GetProcAddress(library, MAKEINTRESOURCEA(1));
    Check(byName != nullptr, "SeasonYear by name");
    Check(byOrdinal == byName, "ordinal 1 is SeasonYear");
    Check(GetProcAddress(library, MAKEINTRESOURCEA(2)) == nullptr, "no ordinal 2");
    gSeasonYear = reinterpret_cast<SeasonYearFunction>(reinterpret_cast<void*>(byName));

    if (gSeasonYear != nullptr) {
        for (const ExpectedReport& expected : kExpectedReports) {
            Check(std::u16string(gSeasonYear(expected.year)) == AsUtf16(expected.text),
                  "report text");
        }
        CheckThreads();
    }
    CheckVersionResource(library);
    Check(FreeLibrary(library) != 0, "FreeLibrary");

    if (gFailures != 0) return 1;
    std::printf("dll_host_test: all checks passed\n");
    return 0;
}
