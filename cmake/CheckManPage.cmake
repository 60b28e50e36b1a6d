# Checks that the man page names every option that `dunmoral --help` lists
# and the version that `dunmoral --version` prints, so that the page, written
# by hand, keeps up with the command.
#   cmake -DCOMMAND=path [-DEMULATOR=runner;args] -DMAN_PAGE=doc/dunmoral.1 -P CheckManPage.cmake
execute_process(COMMAND ${EMULATOR} "${COMMAND}" --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "'${COMMAND} --help' failed (${status})")
endif()

# The options: words that start with one or two hyphens and a letter
# ("-h, --help", "[--format FORMAT]", "--format=FORMAT"), once the
# punctuation around them is taken for spaces.
string(REGEX REPLACE "[][(),=|'\"`;:]" " " words "${help}")
string(REGEX REPLACE "[ \t\r\n]+" ";" words "${words}")
set(options "")
foreach(word IN LISTS words)
    if(word MATCHES "^--?[A-Za-z][A-Za-z0-9-]*$")
        list(APPEND options "${word}")
    endif()
endforeach()
list(REMOVE_DUPLICATES options)
if(NOT options)
    message(FATAL_ERROR "'${COMMAND} --help' lists no options")
endif()

# The page as it reads: roff writes a hyphen as \- and changes fonts with \fX.
file(READ "${MAN_PAGE}" page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX REPLACE "\\\\f[BIRP]" "" page "${page}")

set(missing "")
foreach(option IN LISTS options)
    if(NOT " ${page} " MATCHES "[^A-Za-z0-9_-]${option}[^A-Za-z0-9_-]")
        list(APPEND missing "${option}")
    endif()
endforeach()
if(missing)
    list(JOIN missing " " missing)
    message(FATAL_ERROR "options in --help but not in ${MAN_PAGE}: ${missing}")
endif()
list(JOIN options " " options)
message(STATUS "the man page names every option of --help: ${options}")

# The page's source is read as it is (man ./doc/dunmoral.1), so its .TH line
# carries the version itself, which must be the command's.
execute_process(COMMAND ${EMULATOR} "${COMMAND}" --version
    OUTPUT_VARIABLE version_line RESULT_VARIABLE status)
string(REGEX REPLACE "^dunmoral ([^\r\n]*).*$" "\\1" version "${version_line}")
if(NOT status EQUAL 0 OR NOT page MATCHES "\n\\.TH DUNMORAL 1 [0-9-]+ \"Dunmoral ${version}\"")
    message(FATAL_ERROR "the .TH line of ${MAN_PAGE} does not name version ${version}")
endif()
