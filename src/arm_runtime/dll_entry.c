/* DllMainCRTStartup: the runtime's part of every loader notification, which
 * the DLL's own entry (DunmoralDllEntry, src/host/windows_loader.cpp) wraps.
 * Attach: the TLS slot, the static constructors, then DllMain. Detach: DllMain,
 * the functions given to atexit (the static objects' destructors) and the
 * .dtors list, then the thread's objects and the slot. Threads:
 * DllMain, and at detach the thread's objects. DllMain returns nonzero for
 * success; after a failed attach DllMain gets its detach, as from MinGW's
 * runtime. */
#include "runtime.h"

#define DLL_PROCESS_DETACH 0u
#define DLL_PROCESS_ATTACH 1u
#define DLL_THREAD_DETACH 3u

int DllMain(void* module, uint32_t reason, void* reserved);

typedef void (*StaticFunction)(void);

/* lld in MinGW mode puts these around the .ctors and .dtors sections: a -1
 * word, the functions, then a 0 word. Constructors run from the last to the
 * first (the order GCC's .ctors lists them in), destructors first to last. */
extern StaticFunction __CTOR_LIST__[];
extern StaticFunction __DTOR_LIST__[];

static void RunConstructors(void) {
    size_t count = 0;
    while (__CTOR_LIST__[count + 1] != NULL) ++count;
    while (count > 0) __CTOR_LIST__[count--]();
}

static void RunDestructors(void) {
    for (StaticFunction* step = __DTOR_LIST__ + 1; *step != NULL; ++step) (*step)();
}

static void DetachProcess(void) {
    DunmoralRunExitFunctions();
    RunDestructors();
    DunmoralTlsDetachProcess();
}

int DllMainCRTStartup(void* module, uint32_t reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!DunmoralTlsAttachProcess()) return 0;
        RunConstructors();
        if (DllMain(module, reason, reserved)) return 1;
        DllMain(module, DLL_PROCESS_DETACH, reserved);
        DetachProcess();
        return 0;
    }
    const int result = DllMain(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) DetachProcess();
    if (reason == DLL_THREAD_DETACH) DunmoralTlsDetachThread();
    return result;
}
