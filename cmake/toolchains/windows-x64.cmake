# 64-bit Windows with MinGW-w64 from Linux; tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DUNMORAL_TRIPLET x86_64-w64-mingw32)

# The -posix variant gives std::thread to the tests; everything links the
# runtime statically, so no libwinpthread, libgcc or libstdc++ DLL is needed.
set(CMAKE_C_COMPILER ${DUNMORAL_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DUNMORAL_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DUNMORAL_TRIPLET}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

set(CMAKE_FIND_ROOT_PATH /usr/${DUNMORAL_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine, quiet, in a prefix of the build's own, without the Mono and Gecko
# installers it would otherwise offer on first start.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix" "WINEDLLOVERRIDES=mscoree,mshtml=" wine)
