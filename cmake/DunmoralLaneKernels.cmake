# dunmoral_lane_kernels(TARGET FOLDER): the ephemeris series' lane kernel
# (FOLDER/lane_kernel_*.cpp) into TARGET: the baseline build everywhere and,
# on x86 with GCC or Clang, the same source for AVX2 without FMA, which
# lane_series.cpp picks at run time when the CPU has AVX2. No FMA, since a
# fused multiply-add rounds once where the baseline rounds twice: the two
# kernels must give the same bits.
function(dunmoral_lane_kernels target folder)
    target_sources(${target} PRIVATE
        ${folder}/lane_series.cpp
        ${folder}/lane_kernel_baseline.cpp)
    if(NOT EMSCRIPTEN AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
        target_sources(${target} PRIVATE ${folder}/lane_kernel_avx2.cpp)
        set_source_files_properties(${folder}/lane_kernel_avx2.cpp TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-mavx2;-mno-fma")
        set_property(SOURCE ${folder}/lane_series.cpp TARGET_DIRECTORY ${target}
            APPEND PROPERTY COMPILE_DEFINITIONS DUNMORAL_HAVE_AVX2_LANES)
    endif()
endfunction()
