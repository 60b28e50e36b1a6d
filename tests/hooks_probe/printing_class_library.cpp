// A class library that prints each operation the hooks call.

#include <cstdlib>

#include "host/class_library.h"

namespace dunmoral::host {
namespace probe {
void Say(const char* event);
}  // namespace probe

namespace {
ModuleState gState{};
}  // namespace

ModuleState* CurrentModuleState() {
    probe::Say("current module state");
    return &gState;
}

bool InitExtensionModule(ExtensionModuleRecord*, ModuleHandle) {
    probe::Say("initialise extension module");
    return true;
}

void* ClassLibraryAllocate(std::size_t size) {
    probe::Say("allocate");
    return std::malloc(size);
}

void ConstructLibraryRegistration(void* storage, ExtensionModuleRecord*, bool) {
    probe::Say("construct registration");
    std::free(storage);  // this class library keeps no list
}

void TermExtensionModule(ExtensionModuleRecord*, bool) { probe::Say("terminate extension module"); }

}  // namespace dunmoral::host
