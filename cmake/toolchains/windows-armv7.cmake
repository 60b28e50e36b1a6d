# 32-bit ARM Windows (Thumb-2 PE, machine 0x1C4) from Linux: clang and lld
# in MinGW mode. Debian has no C runtime for this target, so the build links
# none: Dunmoral.dll takes the project's own (src/arm_runtime) and KERNEL32
# alone, and is tested by a PE loader of the project's own under qemu-arm
# (tests/pe_loader).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM)
set(DUNMORAL_TRIPLET armv7-w64-windows-gnu)
set(DUNMORAL_WINDOWS_ARM ON)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_ASM_COMPILER clang-14)
set(CMAKE_C_COMPILER_TARGET ${DUNMORAL_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${DUNMORAL_TRIPLET})
set(CMAKE_ASM_COMPILER_TARGET ${DUNMORAL_TRIPLET})
set(CMAKE_RC_COMPILER llvm-windres-14)
set(CMAKE_AR llvm-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-14 CACHE FILEPATH "")
set(DUNMORAL_DLLTOOL llvm-dlltool-14)

# Without a C runtime no program links, so CMake's checks build libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# lld in MinGW mode (ld.lld -m thumb2pe) writes the directories aligned; no
# runtime objects or libraries but those the build names; no time stamp, so
# that a clean clone builds the same bytes.
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "No libraries but those the build names")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "No libraries but those the build names")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib -Wl,--no-insert-timestamp")

# The windows headers of MinGW-w64 (mingw-w64-common), after the compiler's
# own, for the platform's declarations only.
set(DUNMORAL_MINGW_INCLUDE /usr/share/mingw-w64/include)
set(CMAKE_RC_FLAGS_INIT "--target=armv7-w64-mingw32 -I${DUNMORAL_MINGW_INCLUDE}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
