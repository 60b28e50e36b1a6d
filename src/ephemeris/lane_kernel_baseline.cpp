// The lane kernel for the target's baseline instruction set: SSE2 on x86
// (the project's floor there), NEON on AArch64, scalar code elsewhere.
#define DUNMORAL_LANE_NAMESPACE lanes_baseline
#define DUNMORAL_LANE_NAME "baseline"
#include "ephemeris/lane_kernel.h"
