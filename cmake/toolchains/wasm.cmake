# WebAssembly with the emscripten on PATH (Debian's package: its system
# libraries come prebuilt in a read-only cache, so EM_CACHE stays unset).
find_program(DUNMORAL_EMCC emcc)
if(NOT DUNMORAL_EMCC)
    message(FATAL_ERROR "emcc not found: install emscripten (apt-get install emscripten) for the wasm preset")
endif()
get_filename_component(_dunmoral_emcc_real "${DUNMORAL_EMCC}" REALPATH)
get_filename_component(_dunmoral_em_root "${_dunmoral_emcc_real}" DIRECTORY)
# Not "x86": the project's flags would then ask for SSE2 maths.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include("${_dunmoral_em_root}/cmake/Modules/Platform/Emscripten.cmake")
