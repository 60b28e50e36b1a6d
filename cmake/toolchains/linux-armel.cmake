# 32-bit ARM, soft-float: closest to the device's run-time floating point
set(DUNMORAL_TRIPLET arm-linux-gnueabi)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DUNMORAL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
