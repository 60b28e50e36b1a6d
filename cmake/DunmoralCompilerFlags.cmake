# Flags every target of the project is built with, whatever the preset or
# toolchain.

# The season arithmetic must round once per operation, in the order written,
# to give the same bits on every CPU: no fused multiply-add contraction, no
# fast-math reassociation, and no x87 excess precision on 32-bit x86. (Not
# -mpc64: it changes the precision control of the whole host process.)
add_compile_options(-ffp-contract=off -fno-fast-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
    add_compile_options(-msse2 -mfpmath=sse)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow)
if(DUNMORAL_WERROR)
    add_compile_options(-Werror)
endif()

# A 64-bit time_t on 32-bit Linux (glibc 2.34 and later), so that local times
# of years before 1901 and after 2038 come out of the C library right.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_definitions(_FILE_OFFSET_BITS=64 _TIME_BITS=64)
endif()
