# Installs the build into a fresh prefix and builds two programs against it
# from outside the tree: one with find_package, one with pkg-config.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMERS=... -DC_COMPILER=... -P ConsumePackage.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " line ${ARGN})
        message(FATAL_ERROR "failed (${status}): ${line}")
    endif()
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
foreach(installed bin/dunmoral include/dunmoral.h share/man/man1/dunmoral.1)
    # The man page is compressed where the build found gzip.
    if(NOT EXISTS "${prefix}/${installed}" AND NOT EXISTS "${prefix}/${installed}.gz")
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()

# find_package(Dunmoral 1.0 REQUIRED) and Dunmoral::dunmoral.
run("${CMAKE_COMMAND}" -S "${CONSUMERS}/cmake_consumer" -B "${WORK_DIR}/cmake_consumer"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/cmake_consumer")
run("${WORK_DIR}/cmake_consumer/consumer")

# cc $(pkg-config --cflags --libs dunmoral), through a shell as a user types it.
file(GLOB_RECURSE pc_file "${prefix}/dunmoral.pc")
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
file(GLOB_RECURSE library "${prefix}/libdunmoral.so")
get_filename_component(lib_dir "${library}" DIRECTORY)
run(env "PKG_CONFIG_PATH=${pc_dir}" sh -c
    "${C_COMPILER} -std=c11 -o '${WORK_DIR}/pc_consumer' '${CONSUMERS}/consumer.c' $(pkg-config --cflags --libs dunmoral)")
run(env "LD_LIBRARY_PATH=${lib_dir}" "${WORK_DIR}/pc_consumer")

# libdunmoral-seasons: its header, the CMake target Dunmoral::seasons and its
# own pkg-config file.
if(NOT EXISTS "${prefix}/include/dunmoral_seasons.h")
    message(FATAL_ERROR "not installed: include/dunmoral_seasons.h")
endif()
run("${WORK_DIR}/cmake_consumer/seasons_consumer")
run(env "PKG_CONFIG_PATH=${pc_dir}" sh -c
    "${C_COMPILER} -std=c11 -o '${WORK_DIR}/pc_seasons_consumer' '${CONSUMERS}/seasons_consumer.c' $(pkg-config --cflags --libs dunmoral-seasons)")
run(env "LD_LIBRARY_PATH=${lib_dir}" "${WORK_DIR}/pc_seasons_consumer")
