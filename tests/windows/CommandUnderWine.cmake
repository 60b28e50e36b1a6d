# dunmoral.exe as a Windows user meets it: the platform's line ends for the
# report, the help, the version and the messages, CR LF for CSV and LF for
# JSON; and a closed pipe ends the run quietly, with status 1 (SIGPIPE on Linux).
#   cmake -DCOMMAND_LINE=<'|'-separated emulator and dunmoral.exe> -DVERSION=...
#         -DWORK_DIR=... -P CommandUnderWine.cmake
string(REPLACE "|" ";" dunmoral "${COMMAND_LINE}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Runs dunmoral with the arguments: status, and out and err as hexadecimal
# bytes, since execute_process and file(READ) would both drop the CRs.
macro(dunmoral_run)
    execute_process(COMMAND ${dunmoral} ${ARGN} RESULT_VARIABLE status
        OUTPUT_FILE "${WORK_DIR}/out" ERROR_FILE "${WORK_DIR}/err")
    file(READ "${WORK_DIR}/out" out HEX)
    file(READ "${WORK_DIR}/err" err HEX)
endmacro()

# Whether every line of hexadecimal ASCII text ends in CR LF and no CR stands
# alone. (In ASCII every byte's first digit is 0-7, so "0d" or "0a" cannot
# match across two bytes.)
function(check_crlf what hex)
    string(REPLACE "0d0a" "" rest "${hex}")
    if(hex STREQUAL "" OR NOT hex MATCHES "0d0a$" OR rest MATCHES "0a|0d")
        message(SEND_ERROR "${what}: not CR LF line ends: ${hex}")
    endif()
endfunction()

dunmoral_run(--version)
string(HEX "dunmoral ${VERSION}\r\n" expected)
if(NOT out STREQUAL expected)
    message(SEND_ERROR "--version: ${out}, not ${expected}")
endif()

dunmoral_run(--help --bogus)
if(NOT status EQUAL 0)
    message(SEND_ERROR "--help --bogus: status ${status}")
endif()
check_crlf("--help" "${out}")

dunmoral_run(--model mean --zone TT 2000 9000)
check_crlf("the report" "${out}")
check_crlf("the note" "${err}")

dunmoral_run(bad)
check_crlf("a usage message" "${err}")

dunmoral_run(--format csv 2000)
check_crlf("CSV" "${out}")

dunmoral_run(--format json 2000)
if(NOT out MATCHES "^5b0a" OR out MATCHES "0d")
    message(SEND_ERROR "JSON: not LF line ends: ${out}")
endif()

# A reader that reads a little and goes away.
execute_process(COMMAND ${dunmoral} --model mean --zone TT 1..200000 COMMAND head -c 16 RESULTS_VARIABLE statuses
    OUTPUT_FILE "${WORK_DIR}/out" ERROR_FILE "${WORK_DIR}/err")
list(GET statuses 0 status)
file(READ "${WORK_DIR}/out" out HEX)
file(READ "${WORK_DIR}/err" err)
string(HEX "Spring\r\nDate: 00" expected)
if(NOT status EQUAL 1 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
    message(SEND_ERROR "into a closed pipe: status ${status}, stderr '${err}', stdout ${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
