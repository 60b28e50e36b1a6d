/*
 * The KERNEL32 functions the runtime calls, declared from what it expects of
 * them: the types and constants of 32-bit Windows, whose calling convention
 * on ARM is the AAPCS with floating point in VFP registers, the same as
 * armhf Linux (so a test or loader there can supply them).
 */
#ifndef DUNMORAL_ARM_RUNTIME_KERNEL32_H
#define DUNMORAL_ARM_RUNTIME_KERNEL32_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define DUNMORAL_KERNEL32_API __declspec(dllimport)
#else
#define DUNMORAL_KERNEL32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void* DunmoralHandle;

#define DUNMORAL_HEAP_ZERO_MEMORY 0x00000008u
#define DUNMORAL_TLS_OUT_OF_INDEXES 0xFFFFFFFFu

DUNMORAL_KERNEL32_API DunmoralHandle GetProcessHeap(void);
DUNMORAL_KERNEL32_API void* HeapAlloc(DunmoralHandle heap, uint32_t flags, size_t size);
DUNMORAL_KERNEL32_API int HeapFree(DunmoralHandle heap, uint32_t flags, void* block);
DUNMORAL_KERNEL32_API uint32_t TlsAlloc(void);
DUNMORAL_KERNEL32_API int TlsFree(uint32_t index);
DUNMORAL_KERNEL32_API void* TlsGetValue(uint32_t index);
DUNMORAL_KERNEL32_API int TlsSetValue(uint32_t index, void* value);

#ifdef __cplusplus
}
#endif

#endif
