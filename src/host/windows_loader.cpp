// Wires the load and unload hooks to the Windows loader.
//
// The DLL's entry point is DunmoralDllEntry, not the C runtime's: it runs
// RawLibraryMain before the runtime's DllMainCRTStartup at process attach, so
// before static initialisation, and after it at detach, so after static
// clean-up. The runtime calls DllMain, which is LibraryMain, for every
// notification, thread attach and detach included.

#include <windows.h>

#include "host/library_hooks.h"

extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, LPVOID reserved);

namespace {

using namespace dunmoral::host;

bool gRegistered = false;

int CRuntimeStep(ModuleHandle module, std::uint32_t reason, void* reserved) {
    return DllMainCRTStartup(module, reason, reserved);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        gRegistered = LibraryMain(module, kProcessAttach, reserved) != 0;
        return gRegistered;
    }
    // The runtime sends a detach after a failed attach too; there is nothing
    // to undo then.
    if (reason == DLL_PROCESS_DETACH && !gRegistered) return TRUE;
    if (reason == DLL_PROCESS_DETACH) gRegistered = false;
    return LibraryMain(module, reason, reserved);
}

extern "C" BOOL WINAPI DunmoralDllEntry(HINSTANCE module, DWORD reason, LPVOID reserved) {
    return LoaderEntry(module, reason, reserved, CRuntimeStep);
}
