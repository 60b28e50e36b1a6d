# Shared part of the Linux cross toolchains: Debian's cross compilers, the
# target's sysroot under /usr/<triplet>, and qemu-user to run what they build.
# The including file sets DUNMORAL_TRIPLET and CMAKE_SYSTEM_PROCESSOR, and
# DUNMORAL_QEMU where the target needs an emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${DUNMORAL_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DUNMORAL_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${DUNMORAL_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(DUNMORAL_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DUNMORAL_QEMU} -L /usr/${DUNMORAL_TRIPLET})
endif()
