# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
# The posix thread variant of the compiler gives std::thread and std::mutex,
# which GoogleTest needs. Programs are linked statically, so that they run
# without any of the compiler's DLLs beside them, under Wine as on Windows.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# scripts/windows-build.sh does this; scripts/windows-test.sh then runs the
# tests under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VALDROME_MINGW x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${VALDROME_MINGW}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${VALDROME_MINGW}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VALDROME_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VALDROME_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest starts the test programs through Wine, given as
# -DCMAKE_CROSSCOMPILING_EMULATOR=...; scripts/windows-build.sh gives the Wine
# that scripts/testumgebung.sh finds.
