#pragma once
// The KERNEL32 functions the PE loader gives an image, implemented for real
// on Linux: the heap allocates and checks what it frees, TlsAlloc hands out
// slots that each thread sees apart and that start at zero in every thread,
// and MultiByteToWideChar converts from the ANSI code page (here Windows-1252,
// that of US English Windows). The functions have C linkage under their
// Windows names, so that the runtime's tests link them too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel32.h"  // the runtime's declarations, which the stubs define

namespace pe_loader {

// The stub for a KERNEL32 function, or nullptr where there is none.
const void* FindKernel32Function(const std::string& name);

// For tests: blocks HeapAlloc gave and HeapFree has not taken back, and TLS
// slots allocated and not freed.
std::size_t LiveHeapBlocks();
std::size_t AllocatedTlsSlots();

}  // namespace pe_loader

extern "C" {
// The functions of the DLL itself that the runtime does not call.
int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text, int bytes,
                        char16_t* out, int units);
std::uint32_t GetLastError(void);
void SetLastError(std::uint32_t error);
}
