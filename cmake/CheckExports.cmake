# Checks that a shared library exports exactly the symbols listed.
#   cmake -DNM=<nm> -DLIBRARY=<file> -DEXPECTED=<symbol;...> -P CheckExports.cmake
# The symbols may also be separated by commas, which pass through add_test.
execute_process(
    COMMAND "${NM}" --dynamic --defined-only --format=posix "${LIBRARY}"
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line IN LISTS lines)
    # "name type value size"; absolute symbols (type A) are the version nodes.
    if(line MATCHES "^([^ ]+) ([A-Za-z])" AND NOT CMAKE_MATCH_2 STREQUAL "A")
        string(REGEX REPLACE "@.*" "" name "${CMAKE_MATCH_1}")
        list(APPEND exported "${name}")
    endif()
endforeach()
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
list(SORT exported)
list(SORT EXPECTED)
if(NOT exported STREQUAL EXPECTED)
    message(FATAL_ERROR "${LIBRARY} exports [${exported}], expected [${EXPECTED}]")
endif()
message(STATUS "${LIBRARY} exports exactly: ${exported}")
