# Debian packages from the install components (the table is at the top of
# DunmoralPackaging.cmake), as Debian's own tools want them: the library in
# the multiarch folder, stripped binaries, a compressed man page, a changelog
# and a machine-readable copyright file in each package's doc folder, shlibs
# and an ldconfig trigger instead of maintainer scripts, and dependencies from
# dpkg-shlibdeps plus each -dev package on its library at the same version.
#
#   cmake --preset default && cmake --build --preset default
#   cd build/default && cpack -G DEB
#
# CPack is set up at the end of the top-level configure, so that it sees every
# component, whichever file installs into it, and every CPACK_ setting.
set(DUNMORAL_DEBIAN_DIR "${PROJECT_SOURCE_DIR}/packaging/debian")

# The Debian revision comes from the changelog's latest entry, whose upstream
# part must be the project's version.
file(STRINGS "${DUNMORAL_DEBIAN_DIR}/changelog" dunmoral_changelog_head LIMIT_COUNT 1)
if(NOT dunmoral_changelog_head MATCHES "^dunmoral \\(([^ ()]+)-([^ ()-]+)\\) ")
    message(FATAL_ERROR "packaging/debian/changelog: the first line names no version: "
        "${dunmoral_changelog_head}")
endif()
set(DUNMORAL_DEBIAN_REVISION "${CMAKE_MATCH_2}")
set(DUNMORAL_DEBIAN_VERSION "${PROJECT_VERSION}-${DUNMORAL_DEBIAN_REVISION}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(WARNING "packaging/debian/changelog's latest entry is for ${CMAKE_MATCH_1}, "
        "the project is ${PROJECT_VERSION}: add an entry before packaging")
endif()

if(NOT WIN32 AND DUNMORAL_GZIP)
    set(DUNMORAL_DEBIAN_CHANGELOG "${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
    dunmoral_gzip("${DUNMORAL_DEBIAN_DIR}/changelog" "${DUNMORAL_DEBIAN_CHANGELOG}")
    add_custom_target(dunmoral_debian_changelog ALL DEPENDS "${DUNMORAL_DEBIAN_CHANGELOG}")
endif()

# dunmoral_debian_package(COMPONENT PACKAGE SECTION SUMMARY DESCRIPTION [DEPENDS...]):
# the control fields of the package made from one install component, and its
# doc folder. DEPENDS are packages of this project, needed at the same version.
function(dunmoral_debian_package component package section summary description)
    string(TOUPPER "${component}" key)
    set(prefix CPACK_DEBIAN_${key})
    set(${prefix}_PACKAGE_NAME "${package}" PARENT_SCOPE)
    set(${prefix}_FILE_NAME DEB-DEFAULT PARENT_SCOPE)
    set(${prefix}_PACKAGE_SECTION "${section}" PARENT_SCOPE)
    set(${prefix}_DESCRIPTION "${summary}\n${description}" PARENT_SCOPE)
    set(depends "")
    foreach(dependency IN LISTS ARGN)
        list(APPEND depends "${dependency} (= ${DUNMORAL_DEBIAN_VERSION})")
    endforeach()
    if(depends)
        list(JOIN depends ", " depends)
        set(${prefix}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
    endif()
    # Only in the package: a plain `cmake --install` leaves them out.
    install(FILES "${DUNMORAL_DEBIAN_DIR}/copyright" ${DUNMORAL_DEBIAN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()

# A shared library's package: the ldconfig trigger, which dpkg runs once
# after all the packages at hand are unpacked, and the exported symbols where
# packaging/debian/<package>.symbols lists them (shlibs are made for every
# package that holds a shared library). CPack would add a postinst and a
# postrm that run ldconfig themselves, and the postrm would leave a removed
# package in the config-files state: naming files of those names among the
# control files, files that do not exist, keeps both out (CPack warns that
# they are missing).
function(dunmoral_debian_library_package component package)
    string(TOUPPER "${component}" key)
    set(symbols "")
    if(EXISTS "${DUNMORAL_DEBIAN_DIR}/${package}.symbols")
        set(symbols "${PROJECT_BINARY_DIR}/packaging/${package}/symbols")
        configure_file("${DUNMORAL_DEBIAN_DIR}/${package}.symbols" "${symbols}" COPYONLY)
    endif()
    set(CPACK_DEBIAN_${key}_PACKAGE_CONTROL_EXTRA
        "${DUNMORAL_DEBIAN_DIR}/triggers" ${symbols}
        "${PROJECT_BINARY_DIR}/packaging/none/postinst"
        "${PROJECT_BINARY_DIR}/packaging/none/postrm" PARENT_SCOPE)
endfunction()

set(dunmoral_debian_about
    "Dunmoral tells when the seasons begin: the dates and times of the March\n"
    "equinox, June solstice, September equinox and December solstice of any\n"
    "year, in the Julian calendar up to 1752-09-02 and in the Gregorian from\n"
    "1752-09-14.\n")
string(CONCAT dunmoral_debian_about ${dunmoral_debian_about})

macro(dunmoral_debian_packages)
    get_cmake_property(dunmoral_components COMPONENTS)
    set(CPACK_COMPONENTS_ALL "")
    foreach(component IN LISTS dunmoral_components)
        if(component STREQUAL "runtime")
            dunmoral_debian_package(runtime libdunmoral1 libs
                "when the seasons begin: mean equinoxes and solstices (library)"
                "${dunmoral_debian_about}\nThis package holds the shared library, whose one function,\nSeasonYear, gives the mean instants of a year as text.")
            dunmoral_debian_library_package(runtime libdunmoral1)
        elseif(component STREQUAL "development")
            dunmoral_debian_package(development libdunmoral-dev libdevel
                "when the seasons begin: mean equinoxes and solstices (development)"
                "${dunmoral_debian_about}\nThis package holds what programs that call SeasonYear build with:\nthe header, the link to the library, the CMake package Dunmoral and\nthe pkg-config file dunmoral.pc."
                libdunmoral1)
        elseif(component STREQUAL "command")
            dunmoral_debian_package(command dunmoral science
                "print when the seasons of a year begin"
                "${dunmoral_debian_about}\nThe dunmoral command prints them for years and ranges of years, as\ntext, CSV, JSON or an iCalendar file: mean or true instants, in\ndynamical time, universal time, UTC or the local time of any zone.")
            # Zone names and leap seconds come from the system's tz database.
            set(CPACK_DEBIAN_COMMAND_PACKAGE_RECOMMENDS tzdata)
        elseif(component STREQUAL "seasons_runtime")
            dunmoral_debian_package(seasons_runtime libdunmoral-seasons1 libs
                "when the seasons begin: true equinoxes and solstices (library)"
                "${dunmoral_debian_about}\nThis package holds the shared library of the true instants, to the\nsecond, from the VSOP87 theory of the Earth, with Delta T and UTC.")
            dunmoral_debian_library_package(seasons_runtime libdunmoral-seasons1)
            set(CPACK_DEBIAN_SEASONS_RUNTIME_PACKAGE_RECOMMENDS tzdata)
        elseif(component STREQUAL "seasons_development")
            dunmoral_debian_package(seasons_development libdunmoral-seasons-dev libdevel
                "when the seasons begin: true equinoxes and solstices (development)"
                "${dunmoral_debian_about}\nThis package holds what programs that use the true instants build\nwith: the header, the link to the library and its pkg-config file."
                libdunmoral-seasons1 libdunmoral-dev)
        elseif(component STREQUAL "python")
            dunmoral_debian_package(python python3-dunmoral python
                "when the Sun's yearly events begin (Python 3)"
                "${dunmoral_debian_about}\nThis package holds the Python module dunmoral: the seasons, the 24\nsolar terms, the cross-quarter days and the apsides of a year, and the\nnext of them, as Event objects with aware datetimes in any zone.")
            set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.10)")
            set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS tzdata)
        else()
            message(WARNING "install component '${component}' has no Debian package, and its "
                "files are in none: name one in cmake/DunmoralDebian.cmake")
            continue()
        endif()
        list(APPEND CPACK_COMPONENTS_ALL ${component})
    endforeach()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    # Each package's summary is the first line of its own description; CPack
    # would put the project's summary before it.
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
    set(CPACK_DEBIAN_PACKAGE_SOURCE dunmoral)
    set(CPACK_DEBIAN_PACKAGE_RELEASE "${DUNMORAL_DEBIAN_REVISION}")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
    if(NOT CPACK_GENERATOR)
        set(CPACK_GENERATOR DEB)
    endif()
endmacro()

macro(dunmoral_cpack)
    set(CPACK_PACKAGE_NAME dunmoral)
    set(CPACK_PACKAGE_VENDOR "Dunmoral")
    set(CPACK_PACKAGE_CONTACT "Dunmoral developers <dunmoral@example.invalid>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
    set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
    set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
    set(CPACK_STRIP_FILES ON)
    # Packages for this machine's own Debian, from a native build.
    if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
        dunmoral_debian_packages()
    endif()
    include(CPack)
endmacro()

cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL dunmoral_cpack)
