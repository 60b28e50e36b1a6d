# Checks a DLL's export and import tables with objdump -p: exactly the names
# listed, at ordinals 1, 2, ... in the order given, and nothing else in the
# export address table; and imports from the listed DLLs only, by default the
# system's C runtime and kernel32.
#   cmake -DOBJDUMP=<objdump> -DDLL=<file> -DEXPORTS=<name,...>
#         [-DIMPORTS=<regex,...>] -P CheckWindowsDll.cmake
if(NOT EXPORTS)
    message(FATAL_ERROR "CheckWindowsDll.cmake: give the expected exports as -DEXPORTS=name,...")
endif()
if(NOT IMPORTS)
    set(IMPORTS "kernel32,msvcrt,ucrtbase,api-ms-win-crt-[a-z0-9-]+")
endif()
execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${DLL}")
endif()
string(REPLACE "," ";" EXPORTS "${EXPORTS}")
string(REPLACE "," "|" IMPORTS "${IMPORTS}")

# "[   0] +base[   1] 21a0 Export RVA" lines list the export address table
# by ordinal; "[   0] name" lines the name table, indexed from 0 by ordinal
# minus base 1.
string(REGEX MATCHALL "[^\n]+" lines "${dump}")
set(addressed)
set(exported)
foreach(line IN LISTS lines)
    if(line MATCHES "^\t\\[ *[0-9]+\\] \\+base\\[ *([0-9]+)\\] ")
        list(APPEND addressed "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^\t\\[ *([0-9]+)\\] ([A-Za-z_][A-Za-z0-9_@]*)$")
        math(EXPR ordinal "${CMAKE_MATCH_1} + 1")
        list(APPEND exported "${CMAKE_MATCH_2}@${ordinal}")
    endif()
endforeach()
set(wanted)
set(ordinals)
set(ordinal 0)
foreach(name IN LISTS EXPORTS)
    math(EXPR ordinal "${ordinal} + 1")
    list(APPEND wanted "${name}@${ordinal}")
    list(APPEND ordinals "${ordinal}")
endforeach()
if(NOT addressed STREQUAL ordinals)
    message(FATAL_ERROR "${DLL}: the export address table has ordinals [${addressed}], expected [${ordinals}]")
endif()
list(SORT exported)
list(SORT wanted)
if(NOT exported STREQUAL wanted)
    message(FATAL_ERROR "${DLL} exports [${exported}], expected [${wanted}]")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll MATCHES "^(${IMPORTS})\\.dll$")
        message(FATAL_ERROR "${DLL} imports ${dll}, which is not one of ${IMPORTS}")
    endif()
endforeach()
message(STATUS "${DLL} exports exactly: ${exported}; imports ${imports}")
