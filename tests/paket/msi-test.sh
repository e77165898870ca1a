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
# shellcheck source=../../scripts/testumgebung.sh
source "$quellen/scripts/testumgebung.sh"

ohne_werkzeuge_ueberspringen "Debian packages wine, xvfb, xdotool" Xvfb xdotool
finde_wine || { echo "SKIP: Wine is not installed (Debian packages wine, wine64)" >&2; exit 77; }
if [[ ! -f $paket ]]; then
    echo "SKIP: no package $paket (Debian package wixl builds it)" >&2
    exit 77
fi
paket=$(realpath "$paket")

arbeitsordner
wine_vorbereiten C.UTF-8
starte_xvfb

laufwerk=$WINEPREFIX/drive_c
programmordner="$laufwerk/Program Files/Valdrome"
installiert() { mit_wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -qE 'DisplayName +REG_SZ +Valdrome$'; }
# Wine puts the Start menu entry into the user's or the common Start menu.
startmenue() { find "$laufwerk" -path '*/Start Menu/Programs/Valdrome.lnk' | grep -q .; }

echo "install: msiexec /i /qn"
mit_wine msiexec /i "$(windowspfad "$paket")" /qn || fehler "msiexec /i failed with status $?"
[[ -f $programmordner/valdrome.exe ]] || fehler "no Program Files\\Valdrome\\valdrome.exe"
cmp -s "$programmordner/valdrome.cfg.beispiel" "$quellen/beispiele/valdrome.cfg" ||
    fehler "no valdrome.cfg.beispiel beside the program"
[[ ! -e $programmordner/valdrome.cfg ]] || fehler "a valdrome.cfg was installed"
startmenue || fehler "no Start menu entry Valdrome"
installiert || fehler "no uninstall entry"

echo "the installed program starts and shows its window"
mit_wine "$programmordner/valdrome.exe" >"$ordner/programm.log" 2>&1 &
programm_pid=$!
merke_prozess "$programm_pid"
bis xdotool search --onlyvisible --name '^Valdrome V1\.0\.3$' >/dev/null ||
    fehler "the installed program showed no window"
kill "$programm_pid" 2>/dev/null || true
wait "$programm_pid" 2>/dev/null || true
wine_neu_starten

echo "uninstall: msiexec /x /qn"
mit_wine msiexec /x "$(windowspfad "$paket")" /qn || fehler "msiexec /x failed with status $?"
[[ ! -e $programmordner/valdrome.exe && ! -e $programmordner/valdrome.cfg.beispiel ]] ||
    fehler "files left in Program Files\\Valdrome"
! startmenue || fehler "the Start menu entry is left"
! installiert || fehler "the uninstall entry is left"

echo "PASS"
