# Twenty zones' season starts in 1800 (local mean time), 1990 (the rules of
# the database's tables) and 2040 (a zone file's closing rule), against the
# Linux build's own output kept in twenty_zones.txt: the same zones and
# rules for every year on every system.
#   cmake -DCOMMAND_LINE=<'|'-separated emulator and dunmoral> -DFIXTURE=...
#         [-DINSTALL_FROM=<build dir> -DWORK_DIR=...] [-DWRITE=ON] -P ZonesAgainstLinux.cmake
# With INSTALL_FROM, the build is installed first and its installed command
# runs, so that it reads the zone files installed beside it (Windows).
# With WRITE, the fixture is written instead: from the Linux build only, and
# again when Debian's tzdata brings new rules for these zones.
string(REPLACE "|" ";" dunmoral "${COMMAND_LINE}")
if(INSTALL_FROM)
    file(REMOVE_RECURSE "${WORK_DIR}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${INSTALL_FROM}" --prefix "${WORK_DIR}"
        OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot install ${INSTALL_FROM} into ${WORK_DIR}")
    endif()
    list(POP_BACK dunmoral program)
    get_filename_component(program "${program}" NAME)
    list(APPEND dunmoral "${WORK_DIR}/bin/${program}")
    list(PREPEND dunmoral "${CMAKE_COMMAND}" -E env --unset=TZDIR)
endif()

set(zones
    Europe/Berlin America/New_York Asia/Kolkata Asia/Kathmandu Pacific/Kiritimati
    Australia/Adelaide America/St_Johns America/Nuuk Asia/Jerusalem Africa/Casablanca
    Pacific/Chatham America/Sao_Paulo Asia/Tokyo Europe/Dublin Pacific/Apia
    Asia/Tehran America/Santiago Australia/Lord_Howe Antarctica/Troll Asia/Manila)
set(runs "")
foreach(zone IN LISTS zones)
    execute_process(COMMAND ${dunmoral} --model true --zone ${zone} 1800 1990 2040
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "--zone ${zone}: status ${status}: ${err}")
    endif()
    string(REPLACE "\r" "" out "${out}")
    string(APPEND runs "# ${zone}\n${out}")
endforeach()

if(WRITE)
    file(WRITE "${FIXTURE}" "${runs}")
    return()
endif()
file(READ "${FIXTURE}" expected)
if(NOT runs STREQUAL expected)
    get_filename_component(fixture_name "${FIXTURE}" NAME)
    set(here "${CMAKE_CURRENT_BINARY_DIR}/${fixture_name}.here")  # the build tree, not the source
    file(WRITE "${here}" "${runs}")
    message(FATAL_ERROR "the zones differ from the Linux build's: compare ${here} with ${FIXTURE}")
endif()
if(INSTALL_FROM)
    file(REMOVE_RECURSE "${WORK_DIR}")
endif()
message(STATUS "20 zones in 1800, 1990 and 2040 as on Linux")
