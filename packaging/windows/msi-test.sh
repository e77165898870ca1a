#!/usr/bin/env bash
# Installs the MSI package silently into a fresh Wine, checks what it put
# where, starts the installed program and waits for its window, then
# uninstalls it silently and checks that everything is gone.
#
#   msi-test.sh valdrome-VERSION-x64.msi
#
# Needs Wine, Xvfb and xdotool (Debian: wine, xvfb, xdotool); without them, or
# without the package (no wixl to build it), it reports a skip (exit 77).
set -euo pipefail

paket=${1:?usage: msi-test.sh valdrome-VERSION-x64.msi}
quellen=$(cd "$(dirname "$0")/../.." && pwd)
wartezeit=30

for werkzeug in wine wineserver Xvfb xdotool; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "SKIP: $werkzeug is not installed (Debian packages wine, xvfb, xdotool)" >&2
        exit 77
    fi
done
if [[ ! -f $paket ]]; then
    echo "SKIP: no package $paket (Debian package wixl builds it)" >&2
    exit 77
fi
paket=$(realpath "$paket")

ordner=$(mktemp -d)
xvfb_pid=
programm_pid=
aufraeumen() {
    set +e
    [[ -n $programm_pid ]] && kill "$programm_pid" 2>/dev/null
    wineserver -k 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT
trap 'exit 1' INT TERM

fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

bis() {
    local frist=$((SECONDS + wartezeit))
    until "$@"; do
        ((SECONDS < frist)) || return 1
        sleep 0.2
    done
}

export WINEPREFIX=$ordner/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=C.UTF-8
DISPLAY= wineboot -i >/dev/null 2>&1 || true
DISPLAY= wine regedit /S "$quellen/scripts/wine.reg"
wineserver -k

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
xvfb_pid=$!
bis test -s "$ordner/anzeige" || fehler "Xvfb did not start: $(cat "$ordner/xvfb.log")"
export DISPLAY=:$(cat "$ordner/anzeige")

laufwerk=$WINEPREFIX/drive_c
programmordner="$laufwerk/Program Files/Valdrome"
installiert() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -qE 'DisplayName +REG_SZ +Valdrome$'; }
# Wine puts the Start menu entry into the user's or the common Start menu.
startmenue() { find "$laufwerk" -path '*/Start Menu/Programs/Valdrome.lnk' | grep -q .; }

echo "install: msiexec /i /qn"
wine msiexec /i "$(winepath -w "$paket")" /qn || fehler "msiexec /i failed with status $?"
[[ -f $programmordner/valdrome.exe ]] || fehler "no Program Files\\Valdrome\\valdrome.exe"
cmp -s "$programmordner/valdrome.cfg.beispiel" "$quellen/beispiele/valdrome.cfg" ||
    fehler "no valdrome.cfg.beispiel beside the program"
[[ ! -e $programmordner/valdrome.cfg ]] || fehler "a valdrome.cfg was installed"
startmenue || fehler "no Start menu entry Valdrome"
installiert || fehler "no uninstall entry"

echo "the installed program starts and shows its window"
wine "$programmordner/valdrome.exe" >/dev/null 2>&1 &
programm_pid=$!
bis xdotool search --onlyvisible --name '^Valdrome V1\.0\.3$' >/dev/null ||
    fehler "the installed program showed no window"
kill "$programm_pid" 2>/dev/null || true
wait "$programm_pid" 2>/dev/null || true
programm_pid=
wineserver -k
wineserver -w

echo "uninstall: msiexec /x /qn"
wine msiexec /x "$(winepath -w "$paket")" /qn || fehler "msiexec /x failed with status $?"
[[ ! -e $programmordner/valdrome.exe && ! -e $programmordner/valdrome.cfg.beispiel ]] ||
    fehler "files left in Program Files\\Valdrome"
! startmenue || fehler "the Start menu entry is left"
! installiert || fehler "the uninstall entry is left"

echo "PASS"
