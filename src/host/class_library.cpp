// A stand-in for the host's class library on systems that have none: just
// enough state for this module to register at load and unregister at unload.
// The loader serialises load and unload notifications, so nothing here locks.

#include "host/class_library.h"

#include <cstdlib>
#include <new>

namespace dunmoral::host {
namespace {

ModuleState gModuleState{};                           // of this module
LibraryRegistration* gRegisteredLibraries = nullptr;  // owned by the class library

}  // namespace

ModuleState* CurrentModuleState() { return &gModuleState; }

bool InitExtensionModule(ExtensionModuleRecord* record, ModuleHandle module) {
    if (module == nullptr) return false;  // nothing to register
    if (!record->initialised) {
        record->module = module;
        record->classList = gModuleState.initialClassList;
        record->factoryList = gModuleState.initialFactoryList;
        record->initialised = true;
    }
    return true;
}

void* ClassLibraryAllocate(std::size_t size) { return std::malloc(size); }

void ConstructLibraryRegistration(void* storage, ExtensionModuleRecord* record,
                                  bool systemLibrary) {
    gRegisteredLibraries =
        new (storage) LibraryRegistration{record, systemLibrary, gRegisteredLibraries};
}

void TermExtensionModule(ExtensionModuleRecord* record, bool all) {
    for (LibraryRegistration** link = &gRegisteredLibraries; *link != nullptr;) {
        LibraryRegistration* registration = *link;
        if (all || registration->extension == record) {
            *link = registration->next;
            registration->~LibraryRegistration();
            std::free(registration);
        } else {
            link = &registration->next;
        }
    }
    *record = ExtensionModuleRecord{};
}

}  // namespace dunmoral::host
