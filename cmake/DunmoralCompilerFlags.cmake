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
