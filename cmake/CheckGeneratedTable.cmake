# Checks that a committed table is what its generator makes from its source.
#   cmake -DGENERATOR=<script> -DSOURCE=<path> -DTABLE=<committed file>
#         -DOUTPUT=<scratch file> -DPYTHON=<python3> -P CheckGeneratedTable.cmake
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" "${SOURCE}"
    OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${TABLE}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${TABLE} is not what ${GENERATOR} makes from ${SOURCE}")
endif()
message(STATUS "${TABLE} is what ${GENERATOR} makes")
