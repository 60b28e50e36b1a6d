// The lane kernel for x86 CPUs with AVX2, built with -mavx2 -mno-fma: the
// same source and the same operations as the baseline, four lanes to an
// instruction, and so the same bits. lane_series.cpp calls it only when the
// CPU reports AVX2.
#define DUNMORAL_LANE_NAMESPACE lanes_avx2
#define DUNMORAL_LANE_NAME "avx2"
#include "ephemeris/lane_kernel.h"
