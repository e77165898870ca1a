#!/usr/bin/env bash
# Builds Valdrome and its tests for 64-bit Windows with mingw-w64 and runs them
# under Wine: the core's tests, the Win32 window's tests (again with the
# system at 192 dpi, on a screen of 2048 x 1536), the import table of
# valdrome.exe, the end-to-end run of valdrome.exe with its real dialogs, and
# the MSI package; then builds valdrome.exe and the package a second time, from
# a copy of the sources, and compares their bytes. Needs the Debian packages
# g++-mingw-w64-x86-64-posix, googletest (the sources in /usr/src/googletest),
# wine, wine64, fonts-wine, fonts-liberation, cmake, ninja-build and python3;
# for the 192 dpi pass, the end-to-end run and the package also xvfb, xdotool,
# locales and wixl.
#
#   scripts/windows-test.sh [BUILD-FOLDER]     (default: build/windows)
#
# Fails unless every test ctest knows ran and passed, as its JUnit reports
# tell, every GoogleTest program ran to its summary, and the tests that exist
# only on Windows ran too.
set -euo pipefail
cd "$(dirname "$0")/.."

ordner_bau=${1:-build/windows}
gtest_quellen=${VALDROME_GTEST_QUELLEN:-/usr/src/googletest}
# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh

finde_wine || fehler "Wine is not installed (Debian packages wine, wine64)"
ohne_werkzeuge fehler "Debian packages xvfb, xdotool, locales, python3, wixl" \
    Xvfb xdotool localedef python3 wixl
[[ -f $gtest_quellen/CMakeLists.txt ]] ||
    fehler "no GoogleTest sources in $gtest_quellen (Debian package googletest)"

scripts/windows-build.sh -o "$ordner_bau"

# A Wine of its own for this run, quiet and without a display: nothing of the
# user's Wine is used or changed. The end-to-end and package tests make their own.
# German, as the tests of the program's texts expect: under Wine the C locale
# stands for an English Windows.
arbeitsordner
wine_vorbereiten de_DE.UTF-8
export DISPLAY=
export "${wine_umgebung[@]}"

# Every test, then the window tests (in German and English) once more with the
# system at 192 dpi as the window finds it at its start. The reports keep the whole output of each test.
bericht=$(realpath -m "$ordner_bau")/wine-tests.xml
bericht_dpi=$(realpath -m "$ordner_bau")/wine-tests-192dpi.xml
fenstertests=(valdrome_fenstertests valdrome_fenstertests_en)
# verbunden TRENNER WORT...: the words joined by the one-character TRENNER.
verbunden() {
    local IFS=$1
    shift
    echo "$*"
}
ctest_lauf() {
    timeout 1500 ctest --test-dir "$ordner_bau" --output-on-failure \
        --test-output-size-passed 10000000 --test-output-size-failed 10000000 "$@" || true
}
alle_tests=$(ctest --test-dir "$ordner_bau" -N | sed -nE 's/^ *Test +#[0-9]+: (.*)$/\1/p' | paste -sd, -)
[[ -n $alle_tests ]] || fehler "ctest knows no tests in $ordner_bau"

rm -f "$bericht" "$bericht_dpi"  # a report left from an earlier run says nothing of this one
beginn=$SECONDS
# Before each pass Wine's server is started, to stay until the pass has ended,
# and answers.
wine_starten
ctest_lauf --output-junit "$bericht"
wine_einstellen "$(dpi_reg 192)"
# Wine without a display has a screen of 1024 x 768, which no Windows runs at
# 192 dpi: the window tests measure the screen and need one Windows would
# offer, here that of 1024 x 768 at 96 dpi scaled to 200 %.
schirmgroesse=2048x1536 starte_xvfb
wine_starten
VALDROME_TEST_DPI=192 ctest_lauf -R "^($(verbunden '|' "${fenstertests[@]}"))\$" --output-junit "$bericht_dpi"
echo "windows-test: under Wine in $((SECONDS - beginn)) s; reports $bericht and $bericht_dpi"

python3 scripts/windows-testbericht.py "$bericht:$alle_tests" "$bericht_dpi:$(verbunden , "${fenstertests[@]}")" ||
    fehler "not every test ran and passed under Wine"

# The same bytes from a second build of the same sources, copied to another
# folder and built there later; not when signed, since a signature holds the
# time it was made.
if [[ -z ${VALDROME_SIGNATUR_PFX:-} ]]; then
    zweiter_bau "$ordner_bau" "$ordner/zweiter" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ordner/zweiter/quellen/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DVALDROME_TESTS=OFF -DVALDROME_APP=ON -DVALDROME_FUZZ=OFF
    gleiche_bytes valdrome.exe "$ordner_bau/valdrome.exe" "$ordner/zweiter/bau/valdrome.exe"
    msi=$(cd "$ordner_bau" && ls valdrome-*-x64.msi)
    gleiche_bytes "the MSI package" "$ordner_bau/$msi" "$ordner/zweiter/bau/$msi"
fi
