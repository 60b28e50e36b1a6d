# 32-bit x86; the project's own flags select SSE2 maths.
set(DUNMORAL_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
# An x86-64 CPU runs i686 code itself: start it with the target's own dynamic
# loader and libraries (qemu-i386 would be many times slower).
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/${DUNMORAL_TRIPLET}/lib/ld-linux.so.2 --library-path /usr/${DUNMORAL_TRIPLET}/lib)
