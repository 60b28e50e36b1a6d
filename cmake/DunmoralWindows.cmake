# Dunmoral.dll: one export by name and ordinal (the module-definition file),
# the version resource, and the loader entry that wraps the C runtime's.
enable_language(RC)

set(DUNMORAL_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
configure_file("${PROJECT_SOURCE_DIR}/src/host/dunmoral.rc.in"
    "${CMAKE_CURRENT_BINARY_DIR}/dunmoral.rc" @ONLY)

target_sources(dunmoral PRIVATE
    host/windows_loader.cpp
    "${CMAKE_CURRENT_BINARY_DIR}/dunmoral.rc")
if(DUNMORAL_WINDOWS_ARM)
    # lld would write the .def's export table with ordinal base 0: the table
    # is made from the same .def instead (DunmoralWindowsArm.cmake).
    dunmoral_arm_export_table(dunmoral "${CMAKE_CURRENT_SOURCE_DIR}/report/dunmoral.def")
else()
    target_sources(dunmoral PRIVATE report/dunmoral.def)
endif()
target_link_options(dunmoral PRIVATE "LINKER:--entry=DunmoralDllEntry")
set_target_properties(dunmoral PROPERTIES
    OUTPUT_NAME Dunmoral
    PREFIX ""
    IMPORT_PREFIX "lib")

# The MinGW import library is libdunmoral.dll.a, so that the same -ldunmoral
# links on Windows as on Linux (dunmoral.pc says just that), and MinGW's ld
# finds it by that name even on a case-sensitive file system.
set_target_properties(dunmoral PROPERTIES ARCHIVE_OUTPUT_NAME dunmoral)

# Release builds ship without symbols or debug sections (287 KB to 56 KB);
# the export table, which names SeasonYear, is not touched by stripping.
target_link_options(dunmoral PRIVATE "$<$<CONFIG:Release,MinSizeRel>:LINKER:-s>")
