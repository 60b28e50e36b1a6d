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
