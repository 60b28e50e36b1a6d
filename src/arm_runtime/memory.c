/* The memory functions: byte by byte, for the few short copies of the DLL.
 * Built with -fno-builtin, so the compiler does not turn these loops back
 * into calls of themselves. */
#include "runtime.h"

void* RUNTIME_NAME(memcpy)(void* destination, const void* source, size_t count) {
    unsigned char* out = destination;
    const unsigned char* in = source;
    while (count-- > 0) *out++ = *in++;
    return destination;
}

void* RUNTIME_NAME(memmove)(void* destination, const void* source, size_t count) {
    unsigned char* out = destination;
    const unsigned char* in = source;
    if (out <= in || out >= in + count) return RUNTIME_NAME(memcpy)(destination, source, count);
    while (count-- > 0) out[count] = in[count]; /* overlapping, from the end */
    return destination;
}

void* RUNTIME_NAME(memset)(void* destination, int value, size_t count) {
    unsigned char* out = destination;
    while (count-- > 0) *out++ = (unsigned char)value;
    return destination;
}
