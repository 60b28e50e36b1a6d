# Installing the library, its header, the command and its man page, with a
# CMake package and a pkg-config file for programs that build against it;
# and Debian packages of the same, one per install component:
#
#   component            package                    what it holds
#   runtime              libdunmoral1               libdunmoral.so.1*
#   development          libdunmoral-dev            header, libdunmoral.so, CMake package, dunmoral.pc
#   command              dunmoral                   the command and its man page
#   seasons_runtime      libdunmoral-seasons1       libdunmoral-seasons.so.1*
#   seasons_development  libdunmoral-seasons-dev    its header, .so link and pkg-config file
#   python               python3-dunmoral           the Python module (python/)
#
# The components that have install rules when the project is configured are
# the ones packaged; a component missing from the table gets a warning and no
# package. Every install() names its component.
include(CMakePackageConfigHelpers)

set(DUNMORAL_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Dunmoral")

install(TARGETS dunmoral EXPORT DunmoralTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES "${PROJECT_SOURCE_DIR}/include/dunmoral.h"
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(TARGETS dunmoral_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT command)

install(EXPORT DunmoralTargets
    NAMESPACE Dunmoral::
    FILE DunmoralTargets.cmake
    DESTINATION ${DUNMORAL_CMAKE_DIR}
    COMPONENT development)
configure_package_config_file(
    "${PROJECT_SOURCE_DIR}/cmake/DunmoralConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/DunmoralConfig.cmake"
    INSTALL_DESTINATION ${DUNMORAL_CMAKE_DIR})
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/DunmoralConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/DunmoralConfig.cmake"
    "${PROJECT_BINARY_DIR}/DunmoralConfigVersion.cmake"
    DESTINATION ${DUNMORAL_CMAKE_DIR}
    COMPONENT development)

# The .pc file finds its prefix from where it is installed, so that it works
# under any --prefix given at install time.
file(RELATIVE_PATH DUNMORAL_PC_TO_PREFIX
    "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" DUNMORAL_PC_TO_PREFIX "${DUNMORAL_PC_TO_PREFIX}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/dunmoral.pc.in"
    "${PROJECT_BINARY_DIR}/dunmoral.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/dunmoral.pc"
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# The man page is written by hand in doc/; it is installed compressed, as
# Debian has man pages, and plain only where there is no gzip. Windows has no
# man pages.
find_program(DUNMORAL_GZIP gzip)
mark_as_advanced(DUNMORAL_GZIP)

# dunmoral_gzip(INPUT OUTPUT): OUTPUT is INPUT compressed at build time, the
# most gzip can, without a name or time stamp, so that every build gives the
# same bytes.
function(dunmoral_gzip input output)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${DUNMORAL_GZIP}" -9 --no-name --stdout "${input}" > "${output}"
        DEPENDS "${input}"
        COMMENT "Compressing ${output}")
endfunction()

if(NOT WIN32)
    set(DUNMORAL_MAN_PAGE "${PROJECT_BINARY_DIR}/doc/dunmoral.1")
    configure_file("${PROJECT_SOURCE_DIR}/doc/dunmoral.1" "${DUNMORAL_MAN_PAGE}" @ONLY)
    if(DUNMORAL_GZIP)
        dunmoral_gzip("${DUNMORAL_MAN_PAGE}" "${DUNMORAL_MAN_PAGE}.gz")
        add_custom_target(dunmoral_man_page ALL DEPENDS "${DUNMORAL_MAN_PAGE}.gz")
        install(FILES "${DUNMORAL_MAN_PAGE}.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT command)
    else()
        message(STATUS "gzip not found: the man page is installed uncompressed")
        install(FILES "${DUNMORAL_MAN_PAGE}"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT command)
    endif()
endif()

include(${PROJECT_SOURCE_DIR}/cmake/DunmoralWindowsPackaging.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DunmoralDebian.cmake)
