#!/usr/bin/env bash
# Installs the MSI package silently into a fresh Wine, checks what it put
# where and what installed apps show of it, starts the installed program and
# waits for its window. Given a newer package, installs that over it (one
# entry, the new program in place, nothing left of the old), and sees the
# older one refused then. Lastly uninstalls silently and checks that
# everything is gone.
#
#   msi-test.sh valdrome-VERSION-x64.msi VERSION [NEWER.msi NEWER_VERSION NEWER_valdrome.exe]
#
# Needs Wine, Xvfb and xdotool (Debian: wine, xvfb, xdotool); without them, or
# without the package (no wixl to build it), it reports a skip (exit 77).
set -euo pipefail

verwendung="usage: msi-test.sh valdrome-VERSION-x64.msi VERSION [NEWER.msi NEWER_VERSION NEWER_valdrome.exe]"
paket=${1:?$verwendung}
version=${2:?$verwendung}
neues_paket=${3:-}
neue_version=${4:-}
neues_programm=${5:-}
quellen=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/testumgebung.sh
source "$quellen/scripts/testumgebung.sh"

ohne_wine_ueberspringen "Debian packages wine, xvfb, xdotool" Xvfb xdotool
[[ -f $paket ]] || ueberspringen "no package $paket (Debian package wixl builds it)"
paket=$(realpath "$paket")

arbeitsordner
wine_vorbereiten C.UTF-8
starte_xvfb
wine_starten

laufwerk=$WINEPREFIX/drive_c
programmordner="$laufwerk/Program Files/Valdrome"
deinstallieren='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# What the package puts beside the program, and nothing else.
paketdateien=$'LICENSE.txt\nNOTICE.txt\nvaldrome.cfg.beispiel\nvaldrome.exe'

# The values of the uninstall entries named Valdrome, as "Name=Value" lines,
# each entry's lines after a line "--".
eintraege() {
    mit_wine reg query "$deinstallieren" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ { if (block ~ /\nDisplayName=Valdrome\n/) printf "--%s", block; block = "\n"; next }
        NF >= 3 { name = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); block = block name "=" $0 "\n" }
        END { if (block ~ /\nDisplayName=Valdrome\n/) printf "--%s", block }'
}
installiert() { [[ -n $(eintraege) ]]; }
# Wine puts the Start menu entry into the user's or the common Start menu.
startmenue() { find "$laufwerk" -path '*/Start Menu/Programs/Valdrome.lnk' | grep -q .; }

# One entry under installed apps, of the version given, with what a user sees
# there: the publisher, the icon, and no Change or Repair button.
pruefe_eintrag() {
    local erwartet=$1 liste
    liste=$(eintraege)
    [[ $(grep -c '^--$' <<<"$liste") -eq 1 ]] || fehler "not one uninstall entry Valdrome: $liste"
    for wert in "DisplayVersion=$erwartet" Publisher=Valdrome NoModify=0x1 NoRepair=0x1; do
        grep -qx "$wert" <<<"$liste" || fehler "the uninstall entry lacks $wert: $liste"
    done
    # Installed apps take the icon from the product's registration (ARPPRODUCTICON).
    local symbol
    symbol=$(mit_wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        sed -nE 's/^ +ProductIcon +REG_SZ +(.*)$/\1/p' | head -n 1)
    [[ -n $symbol && -s $(unixpfad "$symbol") ]] || fehler "installed apps show no icon ('$symbol')"
}

# The program folder holds the package's files and nothing else.
pruefe_programmordner() {
    local inhalt
    inhalt=$(find "$programmordner" -mindepth 1 -printf '%P\n' | sort)
    [[ $inhalt == "$paketdateien" ]] || fehler "Program Files\\Valdrome holds: $inhalt"
}

unixpfad() { mit_wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }

echo "install: msiexec /i /qn"
mit_wine msiexec /i "$(windowspfad "$paket")" /qn || fehler "msiexec /i failed with status $?"
[[ -f $programmordner/valdrome.exe ]] || fehler "no Program Files\\Valdrome\\valdrome.exe"
cmp -s "$programmordner/valdrome.cfg.beispiel" "$quellen/beispiele/valdrome.cfg" ||
    fehler "no valdrome.cfg.beispiel beside the program"
cmp -s "$programmordner/LICENSE.txt" "$quellen/LICENSE" || fehler "no LICENSE.txt beside the program"
cmp -s "$programmordner/NOTICE.txt" "$quellen/NOTICE" || fehler "no NOTICE.txt beside the program"
pruefe_programmordner
startmenue || fehler "no Start menu entry Valdrome"
installiert || fehler "no uninstall entry"
pruefe_eintrag "$version"

echo "the installed program starts and shows its window"
mit_wine "$programmordner/valdrome.exe" >"$ordner/programm.log" 2>&1 &
programm_pid=$!
merke_prozess "$programm_pid"
warte_auf_fenster "$(titelmuster "$version")" >/dev/null
kill "$programm_pid" 2>/dev/null || true
wait "$programm_pid" 2>/dev/null || true
wine_starten

zuletzt=$paket
if [[ -n $neues_paket ]]; then
    echo "upgrade: msiexec /i the newer package /qn"
    mit_wine msiexec /i "$(windowspfad "$(realpath "$neues_paket")")" /qn ||
        fehler "msiexec /i of the newer package failed with status $?"
    cmp -s "$programmordner/valdrome.exe" "$neues_programm" || fehler "the newer valdrome.exe is not in place"
    pruefe_programmordner
    pruefe_eintrag "$neue_version"
    startmenue || fehler "no Start menu entry Valdrome after the upgrade"

    echo "downgrade: msiexec /i the older package /qn is refused"
    # msiexec's status 1603, ERROR_INSTALL_FAILURE, of which the shell sees the low byte.
    status=0
    mit_wine msiexec /i "$(windowspfad "$paket")" /qn /l*v "$(windowspfad "$ordner/abwaerts.log")" ||
        status=$?
    [[ $status -ne 0 ]] || fehler "the older package installed over the newer one"
    # Stopped at the launch condition that MajorUpgrade adds, before any file.
    if ! grep -aq 'WIX_DOWNGRADE_DETECTED' "$ordner/abwaerts.log" || grep -aq 'InstallFiles' "$ordner/abwaerts.log"; then
        fehler "the older package was not stopped by its launch condition: $(cat "$ordner/abwaerts.log")"
    fi
    grep -aq 'Eine neuere Version von Valdrome ist bereits installiert.' "$paket" ||
        fehler "the package lacks the message for a refused downgrade"
    cmp -s "$programmordner/valdrome.exe" "$neues_programm" || fehler "the downgrade changed valdrome.exe"
    pruefe_eintrag "$neue_version"
    zuletzt=$(realpath "$neues_paket")
fi

echo "uninstall: msiexec /x /qn"
mit_wine msiexec /x "$(windowspfad "$zuletzt")" /qn || fehler "msiexec /x failed with status $?"
[[ ! -e $programmordner ]] || fehler "left in Program Files\\Valdrome: $(ls -A "$programmordner")"
! startmenue || fehler "the Start menu entry is left"
! installiert || fehler "the uninstall entry is left"

echo "PASS"
