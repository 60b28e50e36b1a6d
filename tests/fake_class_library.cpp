#include "fake_class_library.h"

namespace dunmoral::host {
namespace fake {

ClassLibrary& Instance() {
    static ClassLibrary library;
    return library;
}

void Reset() {
    ClassLibrary& library = Instance();
    library.state = ModuleState{};
    library.initialisationSucceeds = true;
    library.allocationSucceeds = true;
    library.calls.clear();
}

}  // namespace fake

ModuleState* CurrentModuleState() {
    fake::Instance().calls.push_back({"current module state"});
    return &fake::Instance().state;
}

bool InitExtensionModule(ExtensionModuleRecord* record, ModuleHandle module) {
    fake::Instance().calls.push_back({"initialise", record, module});
    return fake::Instance().initialisationSucceeds;
}

void* ClassLibraryAllocate(std::size_t size) {
    fake::ClassLibrary& library = fake::Instance();
    library.calls.push_back({"allocate " + std::to_string(size)});
    return library.allocationSucceeds ? library.storage : nullptr;
}

void ConstructLibraryRegistration(void* storage, ExtensionModuleRecord* record,
                                  bool systemLibrary) {
    fake::Instance().calls.push_back({"construct", record, storage, systemLibrary});
}

void TermExtensionModule(ExtensionModuleRecord* record, bool all) {
    fake::Instance().calls.push_back({"terminate", record, nullptr, all});
}

}  // namespace dunmoral::host
