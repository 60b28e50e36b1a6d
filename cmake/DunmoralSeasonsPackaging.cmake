# Installing libdunmoral-seasons: the shared library in the seasons_runtime
# component; its header, link name and pkg-config file in seasons_development.
# The target joins the Dunmoral CMake package as Dunmoral::seasons, from an
# export file of its own in seasons_development, so that the package still
# loads where only libdunmoral-dev is installed.
install(TARGETS dunmoral_seasons EXPORT DunmoralSeasonsTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT seasons_runtime
        NAMELINK_COMPONENT seasons_development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT seasons_runtime
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT seasons_development)
install(FILES "${PROJECT_SOURCE_DIR}/include/dunmoral_seasons.h"
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT seasons_development)

# Like dunmoral.pc, it finds its prefix from where it is installed.
file(RELATIVE_PATH DUNMORAL_SEASONS_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" DUNMORAL_SEASONS_PC_TO_PREFIX "${DUNMORAL_SEASONS_PC_TO_PREFIX}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/dunmoral-seasons.pc.in"
    "${PROJECT_BINARY_DIR}/dunmoral-seasons.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/dunmoral-seasons.pc"
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT seasons_development)

install(EXPORT DunmoralSeasonsTargets
    NAMESPACE Dunmoral::
    FILE DunmoralSeasonsTargets.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Dunmoral
    COMPONENT seasons_development)

# The Windows SDK of DunmoralSeasons.dll, as Dunmoral.dll's: the MinGW import
# library libdunmoral-seasons.dll.a, so that dunmoral-seasons.pc's
# -ldunmoral-seasons links on Windows as on Linux; the module-definition file,
# and DunmoralSeasons.lib for MSVC's link.exe made from it, so that the two
# cannot disagree on a name or an ordinal.
if(WIN32)
    set_target_properties(dunmoral_seasons PROPERTIES ARCHIVE_OUTPUT_NAME dunmoral-seasons)
    set(seasons_def "${PROJECT_SOURCE_DIR}/src/api/dunmoral_seasons.def")
    install(FILES "${seasons_def}" DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT seasons_development)
    if(CMAKE_DLLTOOL)
        set(seasons_msvc_import_library "${PROJECT_BINARY_DIR}/DunmoralSeasons.lib")
        add_custom_command(OUTPUT "${seasons_msvc_import_library}"
            COMMAND "${CMAKE_DLLTOOL}" --input-def "${seasons_def}" --dllname DunmoralSeasons.dll
                    --output-lib "${seasons_msvc_import_library}"
            DEPENDS "${seasons_def}"
            COMMENT "Writing the MSVC import library DunmoralSeasons.lib")
        add_custom_target(dunmoral_seasons_msvc_import_library ALL
            DEPENDS "${seasons_msvc_import_library}")
        install(FILES "${seasons_msvc_import_library}" DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT seasons_development)
    else()
        message(STATUS "dlltool not found: no DunmoralSeasons.lib for MSVC")
    endif()
endif()
