# Checks that a Debian symbols file lists exactly the symbols given.
#   cmake -DSYMBOLS=<file> -DEXPECTED=<symbol,...> -P CheckSymbolsFile.cmake
file(STRINGS "${SYMBOLS}" lines REGEX "^ [^ ]+@Base ")
set(listed)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^ ([^@]+)@Base .*" "\\1" name "${line}")
    list(APPEND listed "${name}")
endforeach()
string(REPLACE "," ";" EXPECTED "${EXPECTED}")
list(SORT listed)
list(SORT EXPECTED)
if(NOT listed STREQUAL EXPECTED)
    message(FATAL_ERROR "${SYMBOLS} lists [${listed}], expected [${EXPECTED}]")
endif()
