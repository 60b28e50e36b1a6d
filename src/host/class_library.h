#pragma once
// What the load and unload hooks need of the host's class library, and no
// more. On the device that class library is a DLL of the host; where it does
// not exist, class_library.cpp stands in for it. The hooks reach it only
// through the five operations below: tests link a recording fake in place of
// class_library.cpp, and that link is the whole seam.

#include <cstddef>

namespace dunmoral::host {

// The loader's handle of a module: its base address.
using ModuleHandle = void*;

// The class library's state of the module being loaded. The hooks touch
// these four fields and nothing else.
struct ModuleState {
    void* classListHead;       // run-time class descriptions of the module
    void* initialClassList;    // where the initial class list is saved
    void* factoryListHead;     // object factories of the module
    void* initialFactoryList;  // where the initial factory list is saved
};

// One per extension module, all zero when the module is loaded. The class
// library fills it at initialisation and reads it at termination; the module
// only passes its address.
struct ExtensionModuleRecord {
    bool initialised;
    ModuleHandle module;
    void* classList;
    void* factoryList;
};

// The class library's record of one registered library. The class library
// owns it once constructed; the module never destroys it.
struct LibraryRegistration {
    ExtensionModuleRecord* extension;
    bool systemLibrary;
    LibraryRegistration* next;  // the class library's list of registered libraries
};

// The state record of the module being loaded.
ModuleState* CurrentModuleState();

// Binds record to the module and its saved lists. Returns false on failure.
bool InitExtensionModule(ExtensionModuleRecord* record, ModuleHandle module);

// Storage from the class library's heap, or nullptr when memory is exhausted.
void* ClassLibraryAllocate(std::size_t size);

// Constructs a LibraryRegistration in storage, bound to record, and adds it to
// the class library's list of registered libraries, which then owns it.
void ConstructLibraryRegistration(void* storage, ExtensionModuleRecord* record,
                                  bool systemLibrary);

// Undoes the registrations of record (of every library when all is true).
void TermExtensionModule(ExtensionModuleRecord* record, bool all);

}  // namespace dunmoral::host
