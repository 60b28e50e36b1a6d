/* DunmoralCoreProbe.dll, a test image of the season objects of Dunmoral.dll
 * that exports MeanSeasonJde, which Dunmoral.dll keeps inside: so that the
 * digest of every season's JDE is taken from the ARM PE's own code. Its entry
 * is the runtime's; this DllMain has nothing to do. */
#include <stdint.h>

int DllMain(void* module, uint32_t reason, void* reserved);

int DllMain(void* module, uint32_t reason, void* reserved) {
    (void)module;
    (void)reason;
    (void)reserved;
    return 1;
}
