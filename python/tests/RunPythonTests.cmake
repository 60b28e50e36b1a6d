# Installs the wheel into a new, empty venv, as a user would, with pip and no
# index, and imports it there; then into a venv that also sees Debian's
# pytest (--system-site-packages; the venv's own dunmoral comes first) and
# runs the package's tests there.
#   cmake -DPYTHON=... -DWHEEL_DIR=... -DVENV=... -DTESTS=... -DCOMMAND=... -P RunPythonTests.cmake
file(GLOB wheels "${WHEEL_DIR}/dunmoral-${VERSION}-*.whl")
list(LENGTH wheels count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one wheel in ${WHEEL_DIR}, found [${wheels}]")
endif()
file(REMOVE_RECURSE "${VENV}")
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}")
    endif()
endfunction()
run("${PYTHON}" -m venv "${VENV}-empty")
run("${VENV}-empty/bin/python" -m pip install --quiet --no-index --no-deps "${wheels}")
run("${VENV}-empty/bin/python" -c
    "import dunmoral; assert dunmoral.seasons(2026, zone='UTC')[0].utc.isoformat() == '2026-03-20T14:45:57+00:00'")
file(REMOVE_RECURSE "${VENV}-empty")
run("${PYTHON}" -m venv --system-site-packages "${VENV}")
run("${VENV}/bin/python" -m pip install --quiet --no-index --no-deps "${wheels}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DUNMORAL_COMMAND=${COMMAND}" "DUNMORAL_VENV=${VENV}"
        "${VENV}/bin/python" -m pytest -q -p no:cacheprovider "${TESTS}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pytest failed (${status})")
endif()
