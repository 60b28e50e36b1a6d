# Checks a DLL's export and import tables with objdump -p: exactly the one
# export SeasonYear at ordinal 1, and imports from system DLLs only.
#   cmake -DOBJDUMP=<objdump> -DDLL=<file> -P CheckWindowsDll.cmake
execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${DLL}")
endif()

# "[   0] +base[   1] 21a0 Export RVA" lines list the export address table,
# "[   0] SeasonYear" lines the name table.
string(REGEX MATCHALL "\\[ *[0-9]+\\] \\+base\\[ *[0-9]+\\]" ordinals "${dump}")
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*\n" names "${dump}")
list(LENGTH ordinals ordinal_count)
list(LENGTH names name_count)
if(NOT ordinal_count EQUAL 1 OR NOT name_count EQUAL 1)
    message(FATAL_ERROR "${DLL}: expected one export, found ${ordinal_count} ordinals, ${name_count} names")
endif()
if(NOT ordinals MATCHES "\\+base\\[ *1\\]" OR NOT names MATCHES "\\] SeasonYear\n")
    message(FATAL_ERROR "${DLL}: the export is not SeasonYear at ordinal 1: ${ordinals} ${names}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll MATCHES "^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\\.dll$")
        message(FATAL_ERROR "${DLL} imports ${dll}, which is not a system DLL")
    endif()
endforeach()
message(STATUS "${DLL}: exports SeasonYear @1 only; imports ${imports}")
