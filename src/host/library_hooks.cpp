#include "host/library_hooks.h"

namespace dunmoral::host {
namespace {

ExtensionModuleRecord gExtensionModule{};

}  // namespace

ExtensionModuleRecord* ModuleExtensionRecord() { return &gExtensionModule; }

int RawLibraryMain(ModuleHandle, std::uint32_t reason, void*) {
    if (reason == kProcessAttach) {
        ModuleState* state = CurrentModuleState();
        state->initialClassList = state->classListHead;
        state->classListHead = nullptr;
        state->initialFactoryList = state->factoryListHead;
        state->factoryListHead = nullptr;
    }
    return 1;
}

int LibraryMain(ModuleHandle module, std::uint32_t reason, void*) {
    if (reason == kProcessAttach) {
        if (!InitExtensionModule(&gExtensionModule, module)) return 0;
        if (void* storage = ClassLibraryAllocate(sizeof(LibraryRegistration))) {
            ConstructLibraryRegistration(storage, &gExtensionModule, false);
        }
    } else if (reason == kProcessDetach) {
        TermExtensionModule(&gExtensionModule, false);
    }
    return 1;
}

int LoaderEntry(ModuleHandle module, std::uint32_t reason, void* reserved, RuntimeStep runtime) {
    switch (reason) {
        case kProcessAttach:
            if (!RawLibraryMain(module, reason, reserved)) return 0;
            return runtime(module, reason, reserved);
        case kProcessDetach: {
            const int result = runtime(module, reason, reserved);
            return RawLibraryMain(module, reason, reserved) ? result : 0;
        }
        default:
            return runtime(module, reason, reserved);
    }
}

}  // namespace dunmoral::host
