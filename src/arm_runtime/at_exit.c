/* atexit for a DLL: what static initialisation registers (the compiler
 * registers each static object's destructor this way) runs at the DLL's
 * process detach, last registered first. Static initialisation runs under
 * the loader's lock, so registrations do not race. */
#include "kernel32.h"
#include "runtime.h"

struct ExitFunction {
    void (*function)(void);
    struct ExitFunction* next;
};

static struct ExitFunction* gExitFunctions = NULL;

/* atexit: given a function, returns 0 once it is registered, or nonzero when
 * the heap has no room for it. */
int RUNTIME_NAME(atexit)(void (*function)(void)) {
    struct ExitFunction* entry = HeapAlloc(GetProcessHeap(), 0, sizeof *entry);
    if (entry == NULL) return -1;
    entry->function = function;
    entry->next = gExitFunctions;
    gExitFunctions = entry;
    return 0;
}

void DunmoralRunExitFunctions(void) {
    while (gExitFunctions != NULL) {
        struct ExitFunction* entry = gExitFunctions;
        gExitFunctions = entry->next;
        entry->function();
        HeapFree(GetProcessHeap(), 0, entry);
    }
}
