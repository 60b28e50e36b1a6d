# Checks that a committed table is what its generator makes from its source.
#   cmake -DGENERATOR=<script> -DSOURCE=<path> -DTABLE=<committed file>
#         -DOUTPUT=<scratch file> -DPYTHON=<python3> [-DSAME_SOURCE=<regex>]
#         -P CheckGeneratedTable.cmake
# With SAME_SOURCE, a line of the table that names its source's release: where
# the source here is another release, the check says so and compares nothing.
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" "${SOURCE}"
    OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed")
endif()
if(SAME_SOURCE)
    file(STRINGS "${OUTPUT}" made_release REGEX "${SAME_SOURCE}")
    file(STRINGS "${TABLE}" committed_release REGEX "${SAME_SOURCE}")
    if(NOT made_release STREQUAL committed_release)
        message(STATUS "not compared: ${SOURCE} is another release (${made_release}) than the table's (${committed_release})")
        return()
    endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${TABLE}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${TABLE} is not what ${GENERATOR} makes from ${SOURCE}")
endif()
message(STATUS "${TABLE} is what ${GENERATOR} makes")
