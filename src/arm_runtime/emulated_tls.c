/* thread_local under -femulated-tls: the compiler turns each access to a
 * thread_local variable into __emutls_get_address(&control), where control
 * describes the variable. Every thread keeps, in one TLS slot of the
 * process, an array of its objects indexed by a number each variable gets at
 * its first access; objects are made on a thread's first access and freed at
 * its detach notification. */
#include "kernel32.h"
#include "runtime.h"

/* What the compiler emits for each variable (__emutls_v.<name>): its size
 * and alignment, a word for the runtime (here the variable's number, 0 until
 * assigned) and its initial value, or NULL for zeros. */
struct DunmoralEmulatedTlsControl {
    size_t size;
    size_t align;
    uintptr_t index;
    const void* initialValue;
};

/* A thread's objects: objects[i - 1] is variable i's, or NULL. */
struct ThreadObjects {
    size_t count;
    void* objects[];
};

static uint32_t gSlot = DUNMORAL_TLS_OUT_OF_INDEXES;
static uintptr_t gLastIndex = 0; /* the last number handed out, atomic */

/* The variable's number: assigned once, by whichever thread comes first. */
static uintptr_t IndexOf(struct DunmoralEmulatedTlsControl* control) {
    uintptr_t index = __atomic_load_n(&control->index, __ATOMIC_ACQUIRE);
    if (index != 0) return index;
    uintptr_t fresh = __atomic_add_fetch(&gLastIndex, 1, __ATOMIC_RELAXED);
    if (__atomic_compare_exchange_n(&control->index, &index, fresh, 0, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE)) {
        return fresh;
    }
    return index; /* another thread's, now in index; fresh stays unused */
}

/* The thread's array, grown (zero-filled) to hold at least count objects. */
static struct ThreadObjects* ObjectsFor(size_t count) {
    struct ThreadObjects* old = TlsGetValue(gSlot);
    if (old != NULL && old->count >= count) return old;
    size_t grown = old != NULL ? 2 * old->count : 4;
    if (grown < count) grown = count;
    struct ThreadObjects* objects = HeapAlloc(
        GetProcessHeap(), DUNMORAL_HEAP_ZERO_MEMORY, sizeof *objects + grown * sizeof(void*));
    if (objects == NULL) return NULL;
    objects->count = grown;
    if (old != NULL) {
        RUNTIME_NAME(memcpy)(objects->objects, old->objects, old->count * sizeof(void*));
        HeapFree(GetProcessHeap(), 0, old);
    }
    TlsSetValue(gSlot, objects);
    return objects;
}

/* A new object, aligned as the variable asks, holding its initial value. The
 * block from the heap is kept in the word just below the object. */
static void* NewObject(const struct DunmoralEmulatedTlsControl* control) {
    const size_t align = control->align > sizeof(void*) ? control->align : sizeof(void*);
    unsigned char* block = HeapAlloc(GetProcessHeap(), DUNMORAL_HEAP_ZERO_MEMORY,
                                     control->size + align + sizeof(void*));
    if (block == NULL) return NULL;
    uintptr_t address = (uintptr_t)(block + sizeof(void*));
    address = (address + align - 1) & ~(uintptr_t)(align - 1);
    void** object = (void**)address;
    object[-1] = block;
    if (control->initialValue != NULL) {
        RUNTIME_NAME(memcpy)(object, control->initialValue, control->size);
    }
    return object;
}

static void FreeObject(void* object) { HeapFree(GetProcessHeap(), 0, ((void**)object)[-1]); }

/* Given a variable's control, returns the calling thread's object of it.
 * Out of memory there is no way to report: the thread traps. */
void* __emutls_get_address(struct DunmoralEmulatedTlsControl* control) {
    const uintptr_t index = IndexOf(control);
    struct ThreadObjects* objects = ObjectsFor(index);
    if (objects == NULL) __builtin_trap();
    void* object = objects->objects[index - 1];
    if (object == NULL) {
        object = NewObject(control);
        if (object == NULL) __builtin_trap();
        objects->objects[index - 1] = object;
    }
    return object;
}

int DunmoralTlsAttachProcess(void) {
    gSlot = TlsAlloc();
    return gSlot != DUNMORAL_TLS_OUT_OF_INDEXES;
}

void DunmoralTlsDetachThread(void) {
    if (gSlot == DUNMORAL_TLS_OUT_OF_INDEXES) return;
    struct ThreadObjects* objects = TlsGetValue(gSlot);
    if (objects == NULL) return;
    for (size_t i = 0; i < objects->count; ++i) {
        if (objects->objects[i] != NULL) FreeObject(objects->objects[i]);
    }
    HeapFree(GetProcessHeap(), 0, objects);
    TlsSetValue(gSlot, NULL);
}

/* Other threads still running keep their objects: as on Windows, a process
 * that unloads a module under running threads sends them no detach. */
void DunmoralTlsDetachProcess(void) {
    DunmoralTlsDetachThread();
    if (gSlot != DUNMORAL_TLS_OUT_OF_INDEXES) TlsFree(gSlot);
    gSlot = DUNMORAL_TLS_OUT_OF_INDEXES;
}
