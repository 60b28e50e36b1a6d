/*
 * The small C runtime of Dunmoral.dll on 32-bit ARM Windows, where Debian
 * has no C runtime for the target: what the DLL's sources and the compiler's
 * own calls need, and nothing more. Each piece is portable C, so that its
 * test builds it for Linux as well (see tests/arm_runtime); there the names
 * that the C library also defines get a prefix (DUNMORAL_RUNTIME_TEST_NAMES),
 * so that the test compares the two rather than replacing one.
 */
#ifndef DUNMORAL_ARM_RUNTIME_H
#define DUNMORAL_ARM_RUNTIME_H

#include <stddef.h>
#include <stdint.h>

#ifdef DUNMORAL_RUNTIME_TEST_NAMES
#define RUNTIME_NAME(name) dunmoral_rt_##name
#else
#define RUNTIME_NAME(name) name
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* float_exact.c: exact, so the same bits as any correct C library. */
double RUNTIME_NAME(floor)(double value);
double RUNTIME_NAME(fmod)(double dividend, double divisor);

/* memory.c: the functions the compiler calls for copies and fills. */
void* RUNTIME_NAME(memcpy)(void* destination, const void* source, size_t count);
void* RUNTIME_NAME(memmove)(void* destination, const void* source, size_t count);
void* RUNTIME_NAME(memset)(void* destination, int value, size_t count);

/* heap.c: on the process heap. */
void* RUNTIME_NAME(malloc)(size_t size);
void RUNTIME_NAME(free)(void* block);

/* at_exit.c: functions run at the DLL's process detach, last first. */
int RUNTIME_NAME(atexit)(void (*function)(void));
void DunmoralRunExitFunctions(void);

/* integer_division.c: the quotient, truncated toward zero, and the remainder
 * (the sign of the dividend) of 64-bit integers; divisor nonzero (compiled
 * code traps on zero before it calls). integer_division_arm.S gives them the
 * names and registers that compiled code calls on ARM Windows:
 * __rt_udiv64 and __rt_sdiv64, divisor in r0:r1 and dividend in r2:r3,
 * quotient back in r0:r1 and remainder in r2:r3. */
uint64_t DunmoralUnsignedDivide64(uint64_t dividend, uint64_t divisor, uint64_t* remainder);
int64_t DunmoralSignedDivide64(int64_t dividend, int64_t divisor, int64_t* remainder);

/* float_conversion.c: a double to a 64-bit integer, truncated toward zero;
 * out of range it saturates (NaN gives 0), as ARM's own conversions do. */
int64_t __dtoi64(double value);
uint64_t __dtou64(double value);

/* emulated_tls.c: thread_local storage under -femulated-tls, on one TLS
 * slot of the process per module. */
struct DunmoralEmulatedTlsControl;
void* __emutls_get_address(struct DunmoralEmulatedTlsControl* control);
int DunmoralTlsAttachProcess(void);  /* 0 if no TLS slot was free */
void DunmoralTlsDetachThread(void);  /* frees the calling thread's objects */
void DunmoralTlsDetachProcess(void); /* the same, then frees the slot */

#ifdef __cplusplus
}
#endif

#endif
