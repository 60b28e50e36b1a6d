# The Windows SDK as a user takes it: installs the build into a fresh prefix,
# checks that everything is there, builds tests/package/consumer.c against it
# with the MinGW compiler through pkg-config and the installed dunmoral.pc,
# and again against Dunmoral.lib, and runs both beside the installed DLL.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER=... -DC_COMPILER=...
#         -DEMULATOR=<'|'-separated, may be empty> -P ConsumeWindowsPackage.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        string(JOIN " " line ${ARGN})
        message(FATAL_ERROR "failed (${status}): ${line}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
foreach(installed bin/Dunmoral.dll bin/dunmoral.exe include/dunmoral.h lib/libdunmoral.dll.a
                  lib/Dunmoral.lib lib/dunmoral.def lib/pkgconfig/dunmoral.pc
                  lib/cmake/Dunmoral/DunmoralConfig.cmake README.md LICENSE)
    if(NOT EXISTS "${prefix}/${installed}")
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()

# A program finds its DLLs beside it, as the ZIP's bin/ has them.
set(run_dir "${WORK_DIR}/run")
file(COPY "${prefix}/bin/Dunmoral.dll" DESTINATION "${run_dir}")

# cc $(pkg-config --cflags --libs dunmoral), with only the installed .pc in sight.
run(env "PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig" sh -c
    "'${C_COMPILER}' -std=c11 -o '${run_dir}/pc_consumer.exe' '${CONSUMER}' $(pkg-config --cflags --libs dunmoral)")
# The import library made for MSVC, given by its path as link.exe takes it.
run("${C_COMPILER}" -std=c11 -o "${run_dir}/lib_consumer.exe" "${CONSUMER}"
    "-I${prefix}/include" "${prefix}/lib/Dunmoral.lib")

foreach(consumer pc_consumer lib_consumer)
    run(${emulator} "${run_dir}/${consumer}.exe")
    if(NOT out MATCHES "consumer: SeasonYear\\(2000\\) as expected")
        message(FATAL_ERROR "${consumer}.exe printed: ${out}")
    endif()
endforeach()
run(${emulator} "${prefix}/bin/dunmoral.exe" --model mean --zone TT 2000)
if(NOT out MATCHES "^Spring\nDate: 2000-03-20\n")  # execute_process drops the CRs
    message(FATAL_ERROR "the installed dunmoral.exe printed: ${out}")
endif()
message(STATUS "consumers linked through dunmoral.pc and Dunmoral.lib ran: ${out}")
