# 32-bit ARM Windows (toolchains/windows-armv7.cmake): Dunmoral.dll alone,
# from the same sources as every other build, on the project's own runtime,
# then tested on armhf Linux under qemu-arm by the project's own PE loader.
enable_language(ASM)

# The DLL's sources compile against the compiler's freestanding C headers
# and a C++ header layer of the runtime's own (src/arm_runtime/include),
# which holds what those sources use and no more; the MinGW-w64 headers give
# the platform's declarations (windows.h) and nothing of a C or C++ library.
# No exceptions or RTTI: nothing of the DLL throws or asks a type.
# thread_local goes through the runtime's emulated TLS on TlsAlloc.
add_compile_options(
    -ffreestanding -femulated-tls -nostdlibinc
    "$<$<COMPILE_LANGUAGE:CXX>:-nostdinc++;-fno-exceptions;-fno-rtti>"
    "SHELL:-isystem ${PROJECT_SOURCE_DIR}/src/arm_runtime/include"
    "SHELL:-idirafter ${DUNMORAL_MINGW_INCLUDE}")

# dunmoral_arm_export_table(<target> <def>): the export directory of <target>,
# made from <def> (WindowsArmExportTable.cmake), and its import library from
# the same file through llvm-dlltool. The runtime linked in.
function(dunmoral_arm_export_table target def)
    set(edata "${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.S")
    add_custom_command(OUTPUT "${edata}"
        COMMAND ${CMAKE_COMMAND} -DDEF=${def} -DOUTPUT=${edata}
                -P "${PROJECT_SOURCE_DIR}/cmake/WindowsArmExportTable.cmake"
        DEPENDS "${def}" "${PROJECT_SOURCE_DIR}/cmake/WindowsArmExportTable.cmake"
        COMMENT "The export directory of ${target}")
    target_sources(${target} PRIVATE "${edata}")
    target_link_libraries(${target} PRIVATE dunmoral_arm_runtime)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${DUNMORAL_DLLTOOL} -m arm -d "${def}" -l "$<TARGET_LINKER_FILE:${target}>")
endfunction()

add_subdirectory(src/arm_runtime)
add_subdirectory(src)
# The true model's objects are not part of Dunmoral.dll: not built here.
set_target_properties(dunmoral_seasons_core PROPERTIES EXCLUDE_FROM_ALL ON)

# The tests: a test image of the same season objects that exports
# MeanSeasonJde (for the digest of the JDEs), the hooks probe wired to the
# loader as the DLL is, then the project in tests/pe_loader, built for armhf
# Linux and run under qemu-arm.
if(DUNMORAL_BUILD_TESTS)
    include(CTest)
endif()
if(DUNMORAL_BUILD_TESTS AND BUILD_TESTING)
    add_library(dunmoral_core_probe SHARED
        $<TARGET_OBJECTS:dunmoral_astro>
        $<TARGET_OBJECTS:dunmoral_core>
        tests/pe_loader/core_probe_main.c)
    set_target_properties(dunmoral_core_probe PROPERTIES OUTPUT_NAME DunmoralCoreProbe PREFIX "")
    target_link_options(dunmoral_core_probe PRIVATE "LINKER:--entry=DllMainCRTStartup")
    dunmoral_arm_export_table(dunmoral_core_probe "${PROJECT_SOURCE_DIR}/tests/pe_loader/core_probe.def")

    add_library(dunmoral_hooks_probe SHARED
        tests/hooks_probe/printing_class_library.cpp
        tests/pe_loader/hooks_probe_log.cpp
        src/host/library_hooks.cpp
        src/host/windows_loader.cpp)
    target_include_directories(dunmoral_hooks_probe PRIVATE src)
    set_target_properties(dunmoral_hooks_probe PROPERTIES OUTPUT_NAME hooks_probe PREFIX "")
    target_link_options(dunmoral_hooks_probe PRIVATE "LINKER:--entry=DunmoralDllEntry")
    dunmoral_arm_export_table(dunmoral_hooks_probe "${PROJECT_SOURCE_DIR}/tests/pe_loader/hooks_probe.def")

    include(ExternalProject)
    set(armhf_tests "${PROJECT_BINARY_DIR}/armhf-tests")
    ExternalProject_Add(dunmoral_armhf_tests
        SOURCE_DIR "${PROJECT_SOURCE_DIR}/tests/pe_loader"
        BINARY_DIR "${armhf_tests}"
        CMAKE_ARGS
            "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/linux-armhf.cmake"
            "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
            "-DDUNMORAL_WERROR=${DUNMORAL_WERROR}"
            "-DDUNMORAL_DLL=$<TARGET_FILE:dunmoral>"
            "-DDUNMORAL_CORE_PROBE=$<TARGET_FILE:dunmoral_core_probe>"
            "-DDUNMORAL_HOOKS_PROBE=$<TARGET_FILE:dunmoral_hooks_probe>"
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)

    find_program(DUNMORAL_QEMU_ARM qemu-arm REQUIRED)
    set(run_armhf "${DUNMORAL_QEMU_ARM}" -L /usr/arm-linux-gnueabihf)
    add_test(NAME arm_runtime COMMAND ${run_armhf} "${armhf_tests}/arm_runtime/arm_runtime_tests")
    add_test(NAME dll_in_pe_loader COMMAND ${run_armhf} "${armhf_tests}/pe_loader_tests")
    add_test(NAME same_bits_everywhere COMMAND ${run_armhf} "${armhf_tests}/pe_digest_tests")
    # The import library from dunmoral.def, for ARM linkers.
    find_program(DUNMORAL_LLVM_NM llvm-nm-14 REQUIRED)
    add_test(NAME import_library_has_SeasonYear COMMAND ${DUNMORAL_LLVM_NM} "$<TARGET_LINKER_FILE:dunmoral>")
    set_tests_properties(import_library_has_SeasonYear PROPERTIES
        PASS_REGULAR_EXPRESSION "T __imp_SeasonYear")
    # A fault that loops ends as a failure.
    set_tests_properties(arm_runtime dll_in_pe_loader same_bits_everywhere PROPERTIES TIMEOUT 600)
endif()
