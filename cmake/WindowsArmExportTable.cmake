# Writes a DLL's export directory as an assembly source from its
# module-definition file, for lld to take in place of the one it would make:
# from a .def, lld 14 writes ordinal base 0 with an empty slot 0, where the
# DLL has base 1 and its functions at ordinals 1, 2, ... as the .def lists
# them. Each line of EXPORTS is "name @ordinal" or "name=symbol @ordinal";
# the ordinals must run 1, 2, ... in order.
#   cmake -DDEF=<file.def> -DOUTPUT=<file.S> -P WindowsArmExportTable.cmake
file(STRINGS "${DEF}" lines)
get_filename_component(def_name "${DEF}" NAME)
set(module "")
set(names)
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^LIBRARY[ \t]+\"?([^ \t\"]+)\"?")
        set(module "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)(=([A-Za-z_][A-Za-z0-9_]*))?[ \t]+@([0-9]+)[ \t]*$")
        math(EXPR count "${count} + 1")
        if(NOT CMAKE_MATCH_4 EQUAL count)
            message(FATAL_ERROR "${DEF}: ${CMAKE_MATCH_1} has ordinal ${CMAKE_MATCH_4}, expected ${count}")
        endif()
        set(symbol "${CMAKE_MATCH_1}")
        if(CMAKE_MATCH_3)
            set(symbol "${CMAKE_MATCH_3}")
        endif()
        list(APPEND names "${CMAKE_MATCH_1}")
        set(symbol_of_${CMAKE_MATCH_1} "${symbol}")
        set(ordinal_of_${CMAKE_MATCH_1} "${count}")
    elseif(NOT line MATCHES "^(EXPORTS)?[ \t]*(;.*)?$")
        message(FATAL_ERROR "${DEF}: cannot read \"${line}\"")
    endif()
endforeach()
if(module STREQUAL "" OR count EQUAL 0)
    message(FATAL_ERROR "${DEF}: no LIBRARY line or no exports")
endif()

# The address table by ordinal; the name table sorted by name, as a loader's
# binary search needs, with each name's index into the address table.
set(addresses "")
foreach(name IN LISTS names)
    string(APPEND addresses "    .rva ${symbol_of_${name}}\n")
endforeach()
list(SORT names)
set(name_rvas "")
set(name_ordinals "")
set(name_strings "")
foreach(name IN LISTS names)
    math(EXPR index "${ordinal_of_${name}} - 1")
    string(APPEND name_rvas "    .rva .Lname_${name}\n")
    string(APPEND name_ordinals "    .short ${index}\n")
    string(APPEND name_strings ".Lname_${name}:\n    .asciz \"${name}\"\n")
endforeach()

file(WRITE "${OUTPUT}" "/* The export directory of ${module}, made from ${def_name} by WindowsArmExportTable.cmake. */
    .section .edata,\"dr\"
    .p2align 2
    .long 0                 /* characteristics */
    .long 0                 /* time stamp */
    .short 0, 0             /* version */
    .rva .Lmodule_name
    .long 1                 /* ordinal base */
    .long ${count}          /* functions */
    .long ${count}          /* names */
    .rva .Laddresses
    .rva .Lnames
    .rva .Lname_ordinals
.Laddresses:
${addresses}.Lnames:
${name_rvas}.Lname_ordinals:
${name_ordinals}.Lmodule_name:
    .asciz \"${module}\"
${name_strings}    .p2align 2
")
