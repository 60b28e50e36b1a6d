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

# The tz database for dunmoral.exe's zones, in share/zoneinfo beside bin/,
# where ZoneInfoDirectory() looks: the build machine's compiled zone files
# (Debian's tzdata) of every zone and link that its tzdata.zi lists, each
# link as a copy of its zone's file (a ZIP holds no symbolic links), and
# tzdata.zi itself for the list of names.
set(DUNMORAL_ZONEINFO_SOURCE "/usr/share/zoneinfo" CACHE PATH "The tz database shipped on Windows")
if(EXISTS "${DUNMORAL_ZONEINFO_SOURCE}/tzdata.zi")
    file(STRINGS "${DUNMORAL_ZONEINFO_SOURCE}/tzdata.zi" zone_lines REGEX "^[ZL] ")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${DUNMORAL_ZONEINFO_SOURCE}/tzdata.zi")
    install(FILES "${DUNMORAL_ZONEINFO_SOURCE}/tzdata.zi" DESTINATION share/zoneinfo)
    foreach(line IN LISTS zone_lines)
        string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
        list(GET fields 0 kind)
        list(GET fields 1 name)
        if(kind STREQUAL "L")
            list(GET fields 2 name)
        endif()
        file(REAL_PATH "${DUNMORAL_ZONEINFO_SOURCE}/${name}" zone_file)
        get_filename_component(folder "${name}" DIRECTORY)
        get_filename_component(leaf "${name}" NAME)
        install(FILES "${zone_file}" DESTINATION "share/zoneinfo/${folder}" RENAME "${leaf}")
    endforeach()
else()
    message(WARNING "${DUNMORAL_ZONEINFO_SOURCE}/tzdata.zi not found (Debian's tzdata): "
                    "dunmoral.exe ships without zones")
endif()

# cpack -G ZIP: dunmoral-<version>-win64.zip, everything under one folder of
# that name, laid out as installed (bin/, include/, lib/).
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGING_INSTALL_PREFIX "")
