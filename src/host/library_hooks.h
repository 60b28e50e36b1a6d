#pragma once
// The load and unload hooks: how this module registers with the host's class
// library when a process loads it, and unregisters when it is unloaded.

#include <cstdint>

#include "host/class_library.h"

namespace dunmoral::host {

// The loader's notification reasons.
inline constexpr std::uint32_t kProcessDetach = 0;
inline constexpr std::uint32_t kProcessAttach = 1;
inline constexpr std::uint32_t kThreadAttach = 2;
inline constexpr std::uint32_t kThreadDetach = 3;

// The hooks return 1 for success and 0 for failure.

// RawLibraryMain: runs before the module's static initialisation at process
// attach and after its static clean-up at process detach.
// Attach: moves the class-list and factory-list heads of the current module
//         state into their initial slots and empties the heads, so that what
//         static initialisation registers can be told apart. Returns 1.
// Detach: does nothing. Returns 1. Threads: not called.
int RawLibraryMain(ModuleHandle module, std::uint32_t reason, void* reserved);

// LibraryMain: runs after static initialisation at attach, before static
// clean-up at detach, and at thread attach and detach.
// Attach: initialises the extension module (0 if that fails, undoing
//         nothing), then allocates and constructs the registration object;
//         a failed allocation skips construction and still returns 1.
// Detach: terminates the extension module, this module's registration only.
// Threads: nothing. Returns 1.
int LibraryMain(ModuleHandle module, std::uint32_t reason, void* reserved);

// This module's extension-module record, all zero until attach.
ExtensionModuleRecord* ModuleExtensionRecord();

// The C runtime's part of a notification: its static initialisation at
// attach, its static clean-up at detach, and LibraryMain called from within
// it (as a C runtime calls DllMain).
using RuntimeStep = int (*)(ModuleHandle module, std::uint32_t reason, void* reserved);

// LoaderEntry: what the loader calls, with the runtime's step around which
// RawLibraryMain goes: before it at attach (a failed RawLibraryMain fails the
// load and skips it), after it at detach. Thread notifications go to the
// runtime alone. Returns the hooks' result.
int LoaderEntry(ModuleHandle module, std::uint32_t reason, void* reserved, RuntimeStep runtime);

}  // namespace dunmoral::host
