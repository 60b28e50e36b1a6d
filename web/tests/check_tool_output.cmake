# Checks that a committed file is what a generating program writes.
#   cmake -DTOOL=<program> -DARGUMENT=<its argument> -DTABLE=<committed file>
#         -DOUTPUT=<scratch file> -P check_tool_output.cmake
execute_process(COMMAND "${TOOL}" "${ARGUMENT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${TABLE}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${TABLE} is not what ${TOOL} writes from ${ARGUMENT}")
endif()
