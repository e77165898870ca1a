#!/usr/bin/env bash
# Builds Valdrome and its tests for 64-bit Windows with mingw-w64 and runs them
# under Wine: the core's tests, the Win32 window's tests (again with the
# system at 192 dpi), the end-to-end run of valdrome.exe with its real dialogs,
# and the MSI package. Needs the Debian packages g++-mingw-w64-x86-64-posix,
# googletest (the sources in /usr/src/googletest), wine, wine64, fonts-wine,
# cmake, ninja-build and python3; for the end-to-end run and the package also
# xvfb, xdotool, locales and wixl.
#
#   scripts/windows-test.sh [BUILD-FOLDER]     (default: build/windows)
#
# Fails unless the tests pass, every GoogleTest program ran to its summary,
# and the tests that exist only on Windows ran too.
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
    echo "windows-test: Wine not found (Debian packages wine and wine64)" >&2
    exit 1
fi
if [[ ! -f $gtest_quellen/CMakeLists.txt ]]; then
    echo "windows-test: no GoogleTest sources in $gtest_quellen (Debian package googletest)" >&2
    exit 1
fi

scripts/windows-build.sh -o "$ordner"

# A Wine of its own for this build, made afresh each run, quiet and without a
# window: nothing of the user's Wine is used or changed.
export WINEPREFIX=$PWD/$ordner/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export DISPLAY=
# Wine opens names with umlauts only in a UTF-8 locale.
export LC_ALL=C.UTF-8
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
timeout 300 "$wine" cmd /c exit >/dev/null 2>&1 || true
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || true)
# Windows without a display; the driver is chosen when the wineserver starts.
timeout 120 "$wine" regedit /S scripts/wine.reg
"$wineserver" -k >/dev/null 2>&1 || true
timeout 120 "$wine" cmd /c exit >/dev/null 2>&1 || true

protokoll=$ordner/wine-tests.log
beginn=$SECONDS
status=0
timeout 1500 ctest --test-dir "$ordner" --verbose >"$protokoll" 2>&1 || status=$?

# The window tests once more, with the system at 192 dpi as the window finds
# it at its start.
protokoll_dpi=$ordner/wine-tests-192dpi.log
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:000000c0\n' \
    >"$ordner/192dpi.reg"
timeout 120 "$wine" regedit /S "$ordner/192dpi.reg"
"$wineserver" -k >/dev/null 2>&1 || true
# Wine's own services up before the tests start processes of their own.
timeout 120 "$wine" cmd /c exit >/dev/null 2>&1 || true
VALDROME_TEST_DPI=192 timeout 600 "$wine" "$ordner/tests/valdrome_fenstertests.exe" \
    >"$protokoll_dpi" 2>&1 || status=$?
dauer=$((SECONDS - beginn))
"$wineserver" -k >/dev/null 2>&1 || true

# GoogleTest's own summaries, added up over its programs, and the failed and
# skipped tests by name. A program that crashed has no summary, whatever its
# exit status was.
alle() { cat "$protokoll" "$protokoll_dpi"; }
summe() { alle | sed -nE "s/^([0-9]+: )?$1.*/\2/p" | awk '{ s += $1 } END { print s + 0 }'; }
gelaufen=$(summe '\[==========\] ([0-9]+) tests? from .* ran')
bestanden=$(summe '\[  PASSED  \] ([0-9]+) test')
fehlgeschlagen=$(summe '\[  FAILED  \] ([0-9]+) tests?, listed below')
uebersprungen=$(summe '\[  SKIPPED \] ([0-9]+) tests?, listed below')
zusammenfassungen=$(alle | grep -cE '^([0-9]+: )?\[==========\] [0-9]+ tests? from .* ran' || true)
programme=$(($(ctest --test-dir "$ordner" -N | grep -cE 'Test +#[0-9]+: valdrome_[a-z]+tests$') + 1))
nurWindows=$(alle | grep -cE '^([0-9]+: )?\[ +OK \] Windows' || true)
alle | sed -nE 's/^([0-9]+: )?(\[  (FAILED|SKIPPED) \] [A-Za-z].*)/\2/p' | sort -u
alle | grep -E '^([0-9]+: )?[^[]*(Failure|Skipped)$' -A 3 | head -n 60 || true
sed -nE 's/^([0-9]+: )?(FAIL: .*)/\2/p' "$protokoll"

echo "windows-test: $gelaufen tests in $zusammenfassungen of $programme GoogleTest runs under Wine" \
    "in $dauer s, $nurWindows of them Windows-only; logs in $protokoll and $protokoll_dpi"
echo "windows-test: $bestanden passed, $fehlgeschlagen failed, $uebersprungen skipped"

if ((status != 0)); then
    echo "windows-test: the tests failed under Wine (status $status)" >&2
    exit 1
fi
if ((zusammenfassungen != programme || gelaufen == 0 || fehlgeschlagen != 0 ||
    bestanden + uebersprungen != gelaufen)); then
    echo "windows-test: not every test ran and passed" >&2
    exit 1
fi
if ((nurWindows == 0)); then
    echo "windows-test: the Windows-only tests did not run" >&2
    exit 1
fi
