# Checks that a committed file is what a program makes.
#   cmake -DPROGRAM=<program> "-DARGUMENTS=<a;b;...>" -DTABLE=<committed file>
#         -DOUTPUT=<scratch file> -P CheckGeneratedByProgram.cmake
execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS}
    OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${TABLE}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${TABLE} is not what ${PROGRAM} ${ARGUMENTS} makes")
endif()
message(STATUS "${TABLE} is what ${PROGRAM} makes")
