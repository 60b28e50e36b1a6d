# The Swiss Ephemeris (Debian libswe-dev, with swe-standard-data for its
# DE431 files), a peer to measure the true model against: found on the
# build machine for the accuracy check and the benchmark only, never linked
# into what is shipped. Defines SwissEphemeris::swe when found.
if(NOT TARGET SwissEphemeris::swe AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
    find_library(SWE_LIBRARY swe)
    find_path(SWE_INCLUDE_DIR swephexp.h)
    set(SWE_EPHE_PATH "/usr/share/libswe/ephe" CACHE PATH "Swiss Ephemeris data files")
    if(SWE_LIBRARY AND SWE_INCLUDE_DIR AND EXISTS "${SWE_EPHE_PATH}/sepl_18.se1")
        add_library(SwissEphemeris::swe UNKNOWN IMPORTED)
        set_target_properties(SwissEphemeris::swe PROPERTIES
            IMPORTED_LOCATION "${SWE_LIBRARY}"
            INTERFACE_INCLUDE_DIRECTORIES "${SWE_INCLUDE_DIR}"
            INTERFACE_COMPILE_DEFINITIONS "DUNMORAL_SWE_EPHE_PATH=\"${SWE_EPHE_PATH}\"")
    endif()
endif()
