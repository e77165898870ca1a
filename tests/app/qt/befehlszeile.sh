#!/usr/bin/env bash
# The real program on its command line: it needs no display, reads valdrome.cfg
# beside itself unless told otherwise, and reports through its exit status.
#
#   befehlszeile.sh PATH/TO/valdrome VERSION
set -euo pipefail

programm=${1:?usage: befehlszeile.sh PATH/TO/valdrome VERSION}
erwartete_version=${2:?usage: befehlszeile.sh PATH/TO/valdrome VERSION}
# shellcheck source=../../../scripts/testumgebung.sh
source "$(dirname "$0")/../../../scripts/testumgebung.sh"
arbeitsordner

# A copy of the program in a folder of its own, so that a mapping file can lie beside it.
mkdir "$ordner/programm"
cp "$programm" "$ordner/programm/valdrome"
programm=$ordner/programm/valdrome

# Columns: kind 1, long name 3, short name 32, pen 47, line style 50, colour 53.
printf 'u Wand                         WAND            2  3   4\r\n' >"$ordner/liste.txt"

# No display at all, and Qt told to use X11: a window would end the program.
ohne_anzeige() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

version=$(ohne_anzeige "$programm" --version) || fehler "--version failed without a display"
[ "$version" = "Valdrome $erwartete_version" ] || fehler "--version printed '$version'"

ohne_anzeige "$programm" -a "$ordner/liste.txt" "$ordner/eingebaut.dxf" >"$ordner/zeile" ||
    fehler "a conversion failed without a display"
grep -q 'Attribute aus den eingebauten Tabellen' "$ordner/zeile" || fehler "$(cat "$ordner/zeile")"

# The mapping file beside the program gives pen 2 the value 77.
printf 'Stift 1   99\r\nStift 2   77\r\n' >"$ordner/programm/valdrome.cfg"
ohne_anzeige "$programm" -a "$ordner/liste.txt" "$ordner/konfiguriert.dxf" >"$ordner/zeile" ||
    fehler "a conversion with valdrome.cfg failed"
grep -q "Attribute aus \"$ordner/programm/valdrome.cfg\"" "$ordner/zeile" || fehler "$(cat "$ordner/zeile")"
tr -d '\r' <"$ordner/konfiguriert.dxf" | grep -A1 -x 370 | grep -qx 77 ||
    fehler "valdrome.cfg beside the program was not used"

ohne_anzeige "$programm" -a --ohne-konfig "$ordner/liste.txt" "$ordner/ohne.dxf" >/dev/null ||
    fehler "--ohne-konfig failed"
cmp -s "$ordner/ohne.dxf" "$ordner/eingebaut.dxf" || fehler "--ohne-konfig did not use the built-in tables"

# Exit status 1 for a failed conversion and for a refused existing file, 2 for a usage error.
status=0
ohne_anzeige "$programm" "$ordner/liste.txt" "$ordner/eingebaut.dxf" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fehler "an existing target without --ersetzen gave status $status"
status=0
ohne_anzeige "$programm" "$ordner/fehlt.txt" "$ordner/neu.dxf" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fehler "a missing list gave status $status"
[ ! -e "$ordner/neu.dxf" ] || fehler "a failed conversion left its file"
status=0
ohne_anzeige "$programm" --gibtsnicht "$ordner/liste.txt" "$ordner/neu.dxf" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fehler "an unknown setting gave status $status"

echo "PASS"
