# Dunmoral.dll: one export by name and ordinal (the module-definition file),
# the version resource, and the loader entry that wraps the C runtime's.
enable_language(RC)

set(DUNMORAL_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
configure_file("${PROJECT_SOURCE_DIR}/src/host/dunmoral.rc.in"
    "${CMAKE_CURRENT_BINARY_DIR}/dunmoral.rc" @ONLY)

target_sources(dunmoral PRIVATE
    host/windows_loader.cpp
    report/dunmoral.def
    "${CMAKE_CURRENT_BINARY_DIR}/dunmoral.rc")
target_link_options(dunmoral PRIVATE "LINKER:--entry=DunmoralDllEntry")
set_target_properties(dunmoral PROPERTIES
    OUTPUT_NAME Dunmoral
    PREFIX ""
    IMPORT_PREFIX "lib")
