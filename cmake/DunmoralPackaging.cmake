# Installing the library, its header, the command and its man page, with a
# CMake package and a pkg-config file for programs that build against it;
# and a .deb of the same.
include(CMakePackageConfigHelpers)

set(DUNMORAL_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Dunmoral")

install(TARGETS dunmoral EXPORT DunmoralTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROJECT_SOURCE_DIR}/include/dunmoral.h" DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS dunmoral_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(EXPORT DunmoralTargets
    NAMESPACE Dunmoral::
    FILE DunmoralTargets.cmake
    DESTINATION ${DUNMORAL_CMAKE_DIR})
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
    DESTINATION ${DUNMORAL_CMAKE_DIR})

# The .pc file finds its prefix from where it is installed, so that it works
# under any --prefix given at install time.
file(RELATIVE_PATH DUNMORAL_PC_TO_PREFIX
    "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" DUNMORAL_PC_TO_PREFIX "${DUNMORAL_PC_TO_PREFIX}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/dunmoral.pc.in"
    "${PROJECT_BINARY_DIR}/dunmoral.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/dunmoral.pc"
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The man page is made from --help, so the two cannot drift apart.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
    set(man_page "${PROJECT_BINARY_DIR}/dunmoral.1")
    add_custom_command(OUTPUT "${man_page}"
        COMMAND "${HELP2MAN}" --no-info --section=1
                "--name=print when the seasons of a year begin"
                "--output=${man_page}" "$<TARGET_FILE:dunmoral_cli>"
        DEPENDS dunmoral_cli
        COMMENT "Writing the dunmoral man page")
    add_custom_target(dunmoral_man_page ALL DEPENDS "${man_page}")
    install(FILES "${man_page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man not found (or cross-compiling): no man page")
endif()

set(CPACK_PACKAGE_NAME dunmoral)
set(CPACK_PACKAGE_VENDOR "Dunmoral")
set(CPACK_PACKAGE_CONTACT "Dunmoral developers <dunmoral@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(${PROJECT_SOURCE_DIR}/cmake/DunmoralWindowsPackaging.cmake)
include(CPack)
