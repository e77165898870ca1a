#!/usr/bin/env bash
# Configures the cross build for 64-bit Windows with mingw-w64 and builds it:
# the program build/windows/valdrome.exe (Win32 window, static, stripped), the
# MSI package when wixl is there, and the tests when GoogleTest's sources are.
#
#   scripts/windows-build.sh [-o FOLDER] [TARGET ...]   (default: build/windows, everything)
#
# Needs the Debian packages g++-mingw-w64-x86-64-posix, cmake, ninja-build and
# python3; for the tests googletest, and Wine to run them (ctest starts them
# through it); for the package wixl.
set -euo pipefail
cd "$(dirname "$0")/.."

ordner=build/windows
if [[ ${1:-} == -o ]]; then
    ordner=$2
    shift 2
fi
gtest_quellen=${VALDROME_GTEST_QUELLEN:-/usr/src/googletest}
# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh

tests=OFF
[[ -f $gtest_quellen/CMakeLists.txt ]] && tests=ON

# The end-to-end test compares with the conversion of a native build, when there is one.
referenz=$PWD/build/release/src/valdrome
[[ -x $referenz ]] || referenz=

emulator=()
finde_wine && emulator=(-DCMAKE_CROSSCOMPILING_EMULATOR="$wine")

cmake -S . -B "$ordner" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DVALDROME_TESTS=$tests -DVALDROME_GTEST_QUELLEN="$gtest_quellen" \
    -DVALDROME_REFERENZ="$referenz" "${emulator[@]}" \
    -DVALDROME_APP=ON -DVALDROME_FUZZ=OFF
ziele=()
for ziel in "$@"; do ziele+=(--target "$ziel"); done
cmake --build "$ordner" -j 2 "${ziele[@]}"
