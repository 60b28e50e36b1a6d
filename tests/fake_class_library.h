#pragma once
// A class library that records what the hooks ask of it.

#include <string>
#include <vector>

#include "host/class_library.h"

namespace dunmoral::host::fake {

struct Call {
    std::string operation;
    const void* record = nullptr;  // the ExtensionModuleRecord passed, if any
    const void* object = nullptr;  // the module handle or storage passed, if any
    bool flag = false;             // the system or "all" flag
};

struct ClassLibrary {
    ModuleState state{};
    bool initialisationSucceeds = true;
    bool allocationSucceeds = true;
    alignas(LibraryRegistration) unsigned char storage[sizeof(LibraryRegistration)];
    std::vector<Call> calls;
};

// The one fake the hooks reach; each test starts it afresh.
ClassLibrary& Instance();
void Reset();

}  // namespace dunmoral::host::fake
