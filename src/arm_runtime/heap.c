/* malloc and free on the process heap. HeapAlloc's blocks are aligned to 8
 * bytes on 32-bit Windows, enough for every type of the DLL. */
#include "kernel32.h"
#include "runtime.h"

/* malloc: size bytes, uninitialised, or NULL when the heap is exhausted. */
void* RUNTIME_NAME(malloc)(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }

/* free: returns a block from malloc to the heap; NULL does nothing. */
void RUNTIME_NAME(free)(void* block) {
    if (block != NULL) HeapFree(GetProcessHeap(), 0, block);
}
