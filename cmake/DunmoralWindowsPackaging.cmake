# The Windows SDK, beside what every platform installs (the DLL, the header,
# the command, the CMake package and dunmoral.pc): the module-definition file
# and an import library for MSVC made from it, README and LICENSE; and a ZIP
# of the lot. Included from DunmoralPackaging.cmake before CPack.
if(NOT WIN32)
    return()
endif()

# The command ships stripped like the DLL (see DunmoralWindows.cmake).
target_link_options(dunmoral_cli PRIVATE "$<$<CONFIG:Release,MinSizeRel>:LINKER:-s>")

set(dunmoral_def "${PROJECT_SOURCE_DIR}/src/report/dunmoral.def")
install(FILES "${dunmoral_def}" DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Dunmoral.lib for MSVC's link.exe, from the same .def that the DLL is linked
# with, so the two cannot disagree on the name or the ordinal.
if(CMAKE_DLLTOOL)
    set(msvc_import_library "${PROJECT_BINARY_DIR}/Dunmoral.lib")
    add_custom_command(OUTPUT "${msvc_import_library}"
        COMMAND "${CMAKE_DLLTOOL}" --input-def "${dunmoral_def}" --dllname Dunmoral.dll
                --output-lib "${msvc_import_library}"
        DEPENDS "${dunmoral_def}"
        COMMENT "Writing the MSVC import library Dunmoral.lib")
    add_custom_target(dunmoral_msvc_import_library ALL DEPENDS "${msvc_import_library}")
    install(FILES "${msvc_import_library}" DESTINATION ${CMAKE_INSTALL_LIBDIR})
else()
    message(STATUS "dlltool not found: no Dunmoral.lib for MSVC")
endif()

install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION .)

# cpack -G ZIP: dunmoral-<version>-win64.zip, everything under one folder of
# that name, laid out as installed (bin/, include/, lib/).
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGING_INSTALL_PREFIX "")
