# dunmoral.exe as a Windows user meets it: the platform's line ends for the
# report, the help, the version and the messages, CR LF for CSV and LF for
# JSON; a closed pipe ends the run quietly, with status 1 (SIGPIPE on Linux);
# the arguments as typed, in any script; and TZ read as on Linux.
#   cmake -DCOMMAND_LINE=<'|'-separated emulator and dunmoral.exe> -DVERSION=...
#         -DWORK_DIR=... -P CommandUnderWine.cmake
string(REPLACE "|" ";" dunmoral "${COMMAND_LINE}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Wine gives the program its arguments from UTF-8 only in a UTF-8 locale. The
# build tree has no share/zoneinfo beside it, as the ZIP has: the zone files
# are the build machine's, through Wine's drive Z:.
set(dunmoral env LC_ALL=C.UTF-8 TZDIR=Z:/usr/share/zoneinfo ${dunmoral})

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

# Arguments reach the command as typed, not through the ANSI code page's best
# fit: full-width digits and dashes are no year and no option, as on Linux,
# and the message shows them in UTF-8, a bidirectional control as its escape.
string(ASCII 226 128 174 right_to_left_override)
foreach(argument_and_shown "２０２４|'２０２４'" "－－version|'－－version'" "－５|'－５'"
                           "${right_to_left_override}2024|'\\u{202E}2024'")
    string(REPLACE "|" ";" argument_and_shown "${argument_and_shown}")
    list(GET argument_and_shown 0 argument)
    list(GET argument_and_shown 1 shown)
    dunmoral_run("${argument}")
    string(HEX "dunmoral: ${shown} is not a year\r\n" expected)
    if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^${expected}")
        message(SEND_ERROR "${argument}: status ${status}, stdout ${out}, stderr ${err}, not ${expected}")
    endif()
endforeach()

# On a console (Wine makes one of a terminal, here script(1)'s), messages go
# out in UTF-16 through WriteConsoleW and show as typed; bytes written to it
# would be read in the console's code page.
find_program(script_program script)
if(script_program)
    list(JOIN dunmoral "' '" quoted)
    execute_process(COMMAND env TERM=dumb "${script_program}" -qec "'${quoted}' ２０２４" /dev/null
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT out MATCHES "dunmoral: '２０２４' is not a year")
        message(SEND_ERROR "on a console: ${out}${err}")
    endif()
endif()

# TZ for the local zone as on Linux: rules and names, and each rule that
# glibc would take as UTC without a word is a usage error that says why.
foreach(tz_and_time "CET-1CEST,M3.5.0,M10.5.0/3|Time: 04:06:24 CET [(][+]01:00[)]"
                    "Asia/Kathmandu|Time: 08:51:24 [+]0545 [(][+]05:45[)]")
    string(REPLACE "|" ";" tz_and_time "${tz_and_time}")
    list(GET tz_and_time 0 tz)
    list(GET tz_and_time 1 time)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "TZ=${tz}" ${dunmoral} --model true --zone local 2024
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out MATCHES "\n${time}\n")  # the CRs dropped
        message(SEND_ERROR "TZ=${tz}: status ${status}: ${out}${err}")
    endif()
endforeach()
foreach(tz_and_cause "<AB>5|at least three characters" "<A,B>5|holds only letters"
                     "EST99|makes UTC-99:00, outside")
    string(REPLACE "|" ";" tz_and_cause "${tz_and_cause}")
    list(GET tz_and_cause 0 tz)
    list(GET tz_and_cause 1 cause)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "TZ=${tz}" ${dunmoral} --zone local 2024
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2 OR NOT err MATCHES "is no time zone rule: [^\n]*${cause}")
        message(SEND_ERROR "TZ=${tz}: status ${status}: ${err}")
    endif()
endforeach()

# The system's own zone, as Wine reports it, with TZ unset.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TZ ${dunmoral} --model true --zone local 2024
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\nTime: [0-9:]+ [^ ]+ [(][+-][0-9:]+[)]\n")
    message(SEND_ERROR "the system's zone: status ${status}: ${out}${err}")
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
