// Wires the load and unload hooks to the ELF loader.
//
// ELF runs a shared object's constructors in order of priority, then its
// unprioritised ones (the C++ static initialisation, in link order); at unload
// it runs them back to front. So RawLibraryMain goes at priority 101, outside
// all static initialisation and clean-up, and LibraryMain unprioritised in
// this file, which the build links last among the library's objects.
//
// The ELF loader cannot fail a load from here, and it sends no thread attach
// or detach notifications: those reasons reach the hooks only through
// LoaderEntry, where a loader has them. A failed attach leaves the module
// loaded but unregistered; SeasonYear does not depend on the registration.

#include "host/library_hooks.h"

extern "C" void* __dso_handle;  // this shared object, as the C++ runtime names it

namespace dunmoral::host {
namespace {

ModuleHandle ThisModule() { return &__dso_handle; }

bool gRegistered = false;

[[gnu::constructor(101)]] void AttachBeforeStaticInitialisation() {
    RawLibraryMain(ThisModule(), kProcessAttach, nullptr);
}

[[gnu::constructor]] void AttachAfterStaticInitialisation() {
    gRegistered = LibraryMain(ThisModule(), kProcessAttach, nullptr) != 0;
}

[[gnu::destructor]] void DetachBeforeStaticCleanUp() {
    if (gRegistered) LibraryMain(ThisModule(), kProcessDetach, nullptr);
    gRegistered = false;
}

[[gnu::destructor(101)]] void DetachAfterStaticCleanUp() {
    RawLibraryMain(ThisModule(), kProcessDetach, nullptr);
}

}  // namespace
}  // namespace dunmoral::host
