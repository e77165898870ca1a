#!/usr/bin/env bash
# The real program on its command line: it needs no display, reads valdrome.cfg
# beside itself unless told otherwise, and reports through its exit status.
#
#   befehlszeile.sh PATH/TO/valdrome VERSION
set -euo pipefail

programm=${1:?usage: befehlszeile.sh PATH/TO/valdrome VERSION}
erwartete_version=${2:?usage: befehlszeile.sh PATH/TO/valdrome VERSION}
# shellcheck source=../../scripts/testumgebung.sh
source "$(dirname "$0")/../../scripts/testumgebung.sh"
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

# No arguments, or one list alone, open the window where there is a screen;
# without one each is a usage error, at once, so that a script is not kept
# waiting, and no crash: the message says what is missing, in either language.
# No window program lies beside this copy, so none can have been started.
# Arguments, language, then the lines expected on standard error.
fuer_das_fenster=(
    "|de|valdrome: Kein Bildschirm (DISPLAY und WAYLAND_DISPLAY sind leer): Hier kann sich kein Fenster öffnen.
Ohne Fenster umwandeln: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)"
    "|en|valdrome: No display (DISPLAY and WAYLAND_DISPLAY are empty): no window can open here.
To convert without a window: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)"
    "$ordner/liste.txt|de|valdrome: Die DXF-Datei fehlt.
Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)"
    "$ordner/liste.txt|en|valdrome: The DXF file is missing.
Usage: valdrome [SETTINGS] LAYERLIST DXFFILE (more with --help)"
)
for fall in "${fuer_das_fenster[@]}"; do
    argument=${fall%%|*}
    sprache=${fall#*|} && sprache=${sprache%%|*}
    erwartet=${fall#*|*|}
    argumente=()
    [ -z "$argument" ] || argumente=("$argument")
    status=0
    (cd "$ordner" && ulimit -c unlimited &&
        ohne_anzeige LANGUAGE="$sprache" timeout 20 "$programm" "${argumente[@]}") \
        >"$ordner/aus" 2>"$ordner/zeile" || status=$?
    beschreibung="${argumente[*]:-no arguments} ($sprache) without a display"
    [ "$status" -eq 2 ] || fehler "$beschreibung gave status $status: $(cat "$ordner/zeile")"
    [ "$(cat "$ordner/zeile")" = "$erwartet" ] || fehler "$beschreibung said: $(cat "$ordner/zeile")"
    [ ! -s "$ordner/aus" ] || fehler "$beschreibung wrote to standard output: $(cat "$ordner/aus")"
    ! compgen -G "$ordner/core*" >/dev/null || fehler "$beschreibung left a core file"
done

# "-" reads the list from a pipe and writes the DXF file into one, byte for byte
# as with files; the line on success goes to standard error then.
ohne_anzeige "$programm" -ab --ohne-konfig "$ordner/liste.txt" "$ordner/datei.dxf" >/dev/null ||
    fehler "a conversion with labels failed"
ohne_anzeige "$programm" -ab --ohne-konfig - - <"$ordner/liste.txt" >"$ordner/strom.dxf" 2>"$ordner/zeile" ||
    fehler "- - failed: $(cat "$ordner/zeile")"
cmp -s "$ordner/strom.dxf" "$ordner/datei.dxf" || fehler "- - gave other bytes than files"
grep -q '^"-" geschrieben: 1 Layer, 1 Beschriftung,' "$ordner/zeile" || fehler "$(cat "$ordner/zeile")"
# shellcheck disable=SC2002 # a pipe on standard input, not a file
cat "$ordner/liste.txt" | ohne_anzeige "$programm" -ab --ohne-konfig -q -- - "$ordner/von-rohr.dxf" ||
    fehler "a list from a pipe failed"
cmp -s "$ordner/von-rohr.dxf" "$ordner/datei.dxf" || fehler "a list from a pipe gave other bytes"

# A list that stops at an empty line: a warning and status 0, also with --still;
# with --streng status 1 and no file.
printf 'u Wand\r\n\r\nu Dach\r\n' >"$ordner/abgebrochen.txt"
ohne_anzeige "$programm" --still "$ordner/abgebrochen.txt" "$ordner/warnung.dxf" 2>"$ordner/zeile" ||
    fehler "a list that stops early failed without --streng"
grep -q '^valdrome: Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer\.' "$ordner/zeile" ||
    fehler "no warning: $(cat "$ordner/zeile")"
status=0
ohne_anzeige "$programm" --streng "$ordner/abgebrochen.txt" "$ordner/streng.dxf" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fehler "--streng with a list that stops early gave status $status"
[ ! -e "$ordner/streng.dxf" ] || fehler "--streng left a file"
status=0
ohne_anzeige "$programm" --streng "$ordner/abgebrochen.txt" - >"$ordner/streng-strom.dxf" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fehler "--streng to standard output gave status $status"
[ ! -s "$ordner/streng-strom.dxf" ] || fehler "--streng wrote to standard output"

# Such a list from a pipe with labels: the same bytes and the same warning as
# from the file, and with no usable temporary folder, since standard input is
# read as it comes and not copied.
ohne_anzeige "$programm" -b --ohne-konfig "$ordner/abgebrochen.txt" - \
    >"$ordner/warnung-datei.dxf" 2>"$ordner/zeile-datei" || fehler "a list that stops early failed"
# shellcheck disable=SC2002 # a pipe on standard input, not a file
cat "$ordner/abgebrochen.txt" | ohne_anzeige TMPDIR="$ordner/gibt-es-nicht" "$programm" -b --ohne-konfig - - \
    >"$ordner/warnung-rohr.dxf" 2>"$ordner/zeile" || fehler "the same list from a pipe failed: $(cat "$ordner/zeile")"
cmp -s "$ordner/warnung-rohr.dxf" "$ordner/warnung-datei.dxf" || fehler "a list from a pipe gave other bytes"
cmp -s "$ordner/zeile" "$ordner/zeile-datei" || fehler "a list from a pipe gave other messages: $(cat "$ordner/zeile")"
grep -q 'Layerliste wurde nur bis Zeile 2 gelesen' "$ordner/zeile" || fehler "no warning: $(cat "$ordner/zeile")"

echo "PASS"
