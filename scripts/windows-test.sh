#!/usr/bin/env bash
# Builds the conversion core and its tests for 64-bit Windows with mingw-w64 and
# runs them under Wine. Needs the Debian packages g++-mingw-w64-x86-64,
# googletest (the sources in /usr/src/googletest), wine64 and wine, and cmake
# and ninja-build.
#
#   scripts/windows-test.sh [BUILD-FOLDER]     (default: build/windows)
#
# Fails unless the tests pass, at least one test ran, and the tests that exist
# only on Windows ran too.
set -euo pipefail
cd "$(dirname "$0")/.."

ordner=${1:-build/windows}
gtest_quellen=${VALDROME_GTEST_QUELLEN:-/usr/src/googletest}

wine=
for kandidat in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    if [[ -n $kandidat && -x $kandidat ]]; then
        wine=$kandidat
        break
    fi
done
if [[ -z $wine ]]; then
    echo "windows-test: Wine not found (Debian package wine64)" >&2
    exit 1
fi
if [[ ! -f $gtest_quellen/CMakeLists.txt ]]; then
    echo "windows-test: no GoogleTest sources in $gtest_quellen (Debian package googletest)" >&2
    exit 1
fi

cmake -S . -B "$ordner" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -DVALDROME_GTEST_QUELLEN="$gtest_quellen" \
    -DVALDROME_APP=OFF -DVALDROME_BENCH=OFF -DVALDROME_FUZZ=OFF
cmake --build "$ordner"

# A Wine of its own for this build, made afresh each run, quiet and without a
# window: nothing of the user's Wine is used or changed.
export WINEPREFIX=$PWD/$ordner/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export DISPLAY=
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
timeout 300 "$wine" cmd /c exit >/dev/null 2>&1 || true

protokoll=$ordner/wine-tests.log
beginn=$SECONDS
status=0
timeout 900 ctest --test-dir "$ordner" --verbose >"$protokoll" 2>&1 || status=$?
dauer=$((SECONDS - beginn))
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || true)
if [[ -n $wineserver ]]; then "$wineserver" -k >/dev/null 2>&1 || true; fi

# GoogleTest's own summary, and the failed and skipped tests by name.
zahl() { sed -nE "s/^([0-9]+: )?$1.*/\2/p" "$protokoll" | head -n 1; }
gelaufen=$(zahl '\[==========\] ([0-9]+) tests? from .* ran')
bestanden=$(zahl '\[  PASSED  \] ([0-9]+) test')
fehlgeschlagen=$(zahl '\[  FAILED  \] ([0-9]+) tests?, listed below')
uebersprungen=$(zahl '\[  SKIPPED \] ([0-9]+) tests?, listed below')
nurWindows=$(grep -cE '^([0-9]+: )?\[ +OK \] Windows' "$protokoll" || true)
sed -nE 's/^([0-9]+: )?(\[  (FAILED|SKIPPED) \] [A-Za-z].*)/\2/p' "$protokoll" | sort -u
grep -E '^([0-9]+: )?[^[]*(Failure|Skipped)$' -A 3 "$protokoll" | head -n 60 || true

echo "windows-test: $gelaufen tests ran under Wine in $dauer s, $nurWindows of them Windows-only;" \
    "log in $protokoll"
echo "windows-test: ${bestanden:-0} passed, ${fehlgeschlagen:-0} failed, ${uebersprungen:-0} skipped"

if ((status != 0)) || [[ -z $gelaufen ]]; then
    echo "windows-test: the tests failed under Wine (ctest status $status)" >&2
    exit 1
fi
if ((gelaufen == 0 || ${fehlgeschlagen:-0} != 0 || bestanden + ${uebersprungen:-0} != gelaufen)); then
    echo "windows-test: not every test ran and passed" >&2
    exit 1
fi
if ((nurWindows == 0)); then
    echo "windows-test: the Windows-only tests did not run" >&2
    exit 1
fi
