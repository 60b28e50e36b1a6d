# The files of python3-dunmoral: the wheel's package folder, unpacked, with
# the extension module stripped as Debian ships binaries.
#   cmake -DWHEEL_DIR=... -DVERSION=... -DOUT=... -DSTRIP=... -P StagePackage.cmake
file(GLOB wheels "${WHEEL_DIR}/dunmoral-${VERSION}-*.whl")
list(LENGTH wheels count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one wheel of ${VERSION} in ${WHEEL_DIR}, found [${wheels}]")
endif()
file(REMOVE_RECURSE "${OUT}")
file(ARCHIVE_EXTRACT INPUT "${wheels}" DESTINATION "${OUT}" PATTERNS "dunmoral/*")
file(GLOB modules "${OUT}/dunmoral/*.so")
if(STRIP)
    foreach(module IN LISTS modules)
        execute_process(COMMAND "${STRIP}" --strip-unneeded --remove-section=.comment
                --remove-section=.note "${module}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${STRIP} failed on ${module}")
        endif()
    endforeach()
endif()
