#!/usr/bin/env bash
# End-to-end test of the desktop program: starts it on a private Xvfb display,
# clicks "Valdrome", types the paths into Qt's file dialogs, checks the DXF file,
# converts a second time answering the overwrite question, opens the preview
# and saves from it, ends with "Ende", starts it with a list as its one
# argument, as a file manager does, lets a run fail to see the error message
# end the program, and lastly converts with an office's mapping file that
# AutoCAD would refuse, to see the warning box. The
# program runs in the language given (de or en, default de), set in the
# environment as a desktop sets it; the titles of its own boxes are expected
# as its catalogue gives them in that language.
#
#   e2e.sh PATH/TO/valdrome VERSION [de|en]
#
# Needs Xvfb and xdotool (Debian: xvfb, xdotool); without them it reports a skip
# (exit 77). It always uses a display of its own, so it never types into a
# desktop that happens to be running.
set -euo pipefail

programm=${1:?usage: e2e.sh PATH/TO/valdrome VERSION}
version=${2:?usage: e2e.sh PATH/TO/valdrome VERSION}
sprache=${3:-de}
# shellcheck source=../../scripts/testumgebung.sh
source "$(dirname "$0")/../../scripts/testumgebung.sh"
wartezeit=20

ohne_werkzeuge ueberspringen "Debian packages xvfb and xdotool" Xvfb xdotool
arbeitsordner
sprache_waehlen "$sprache"
starte_xvfb_fuer_qt

# --- helpers -----------------------------------------------------------------
# The buttons by their places in the window plan; Qt's window is its client area.
klicke_valdrome() { klicke_im_plan "$1" 3480 2400 1215 375; }
klicke_ende() { klicke_im_plan "$1" 2040 2400 1215 375; }
klicke_vorschau() { klicke_im_plan "$1" 3480 2880 1215 375; }
# "Farbe" in the frame "Layerformat": the frame's corner plus the box's place.
klicke_farbe() { klicke_im_plan "$1" $((3480 + 120)) $((120 + 1080)) 855 195; }

hauptfenster=$(titelmuster "$version")
oeffnen='Öffnen|Open'
speichern="Speichern unter|Save As|$(uebersetzt 'Speichern unter')"
fehlerfenster=$(uebersetzt 'Fehler!')

# Sets programm_pid and fenster_id. A first argument limits the size of the
# files the program may write, in blocks of the shell's ulimit.
starte() {
    (
        if (($# > 0)); then ulimit -f "$1"; fi
        exec "$programm"
    ) >"$ordner/programm.log" 2>&1 &
    programm_pid=$!
    merke_prozess "$programm_pid"
    fenster_id=$(warte_auf_fenster "$hauptfenster")
}

# One run through the dialogs: the layer list to open, then the name to save.
umwandlung() {
    klicke_valdrome "$1"
    oeffnendialog=$(warte_auf_fenster "$oeffnen")
    tippe_in_dialog "$oeffnendialog" "$2"
    speicherdialog=$(warte_auf_fenster "$speichern")
    tippe_in_dialog "$speicherdialog" "$3"
}

# Answers Yes to the question whether to replace the file.
ersetzen_bejahen() {
    frage=$(warte_auf_fenster "$speichern" "$speicherdialog")
    fokus "$frage"
    xdotool key Return
}

# Confirms the error message; the program must then end with a non-zero status.
fehlschlag_bestaetigen() {
    meldung=$(warte_auf_fenster "$fehlerfenster")
    fokus "$meldung"
    xdotool key Return
    ende_abwarten
    [ "$status" -ne 0 ] || fehler "exit status 0 after $1"
}

# Bytes in hex, so that blanks and CR LF are compared exactly.
bytes() { od -An -tx1 | tr -s ' \n' '  '; }

ist_dxf() {
    [ -f "$1" ] &&
        [ "$(head -c 14 "$1" | bytes)" = "$(printf '  0\r\nSECTION\r\n' | bytes)" ] &&
        [ "$(tail -c 5 "$1" | bytes)" = "$(printf 'EOF\r\n' | bytes)" ] &&
        grep -q "$(printf '^Wand\r$')" "$1"
}

warte_auf_dxf() {
    bis ist_dxf "$1" || fehler "no complete DXF file at $1"
}

# --- the test ------------------------------------------------------------------
# Fixed columns: long name from 3, short name from 32, codes from 47.
printf 'g Gruppe\r\nb Untergruppe\r\n%-31s%-15s%s\r\neF\r\n' 'u Wand' 'WAND' ' 1  1   1' \
    >"$ordner/liste.txt"

starte
pruefe_mittig "$fenster_id"

echo "first run: a new DXF file, name given without extension"
umwandlung "$fenster_id" "$ordner/liste.txt" "$ordner/ausgabe"
warte_auf_dxf "$ordner/ausgabe.dxf"
warte_bis_weg "$speichern"

echo "second run: the file exists, answer Yes to replace it"
printf 'alt' >"$ordner/ausgabe.dxf"
umwandlung "$fenster_id" "$ordner/liste.txt" "$ordner/ausgabe.dxf"
ersetzen_bejahen
warte_auf_dxf "$ordner/ausgabe.dxf"
warte_bis_weg "$speichern"

echo "the preview: a window of the list's table, whose button writes the same file"
klicke_vorschau "$fenster_id"
oeffnendialog=$(warte_auf_fenster "$oeffnen")
tippe_in_dialog "$oeffnendialog" "$ordner/liste.txt"
vorschautitel=$(uebersetzt 'Vorschau – %1')
vorschau=$(warte_auf_fenster "${vorschautitel/\%1/liste.txt}")
tasten "$vorschau" Tab space  # from the table to "Als DXF speichern…"
speicherdialog=$(warte_auf_fenster "$speichern")
tippe_in_dialog "$speicherdialog" "$ordner/vorschau.dxf"
warte_auf_dxf "$ordner/vorschau.dxf"
warte_bis_weg "$speichern"
cmp -s "$ordner/ausgabe.dxf" "$ordner/vorschau.dxf" || fehler "the preview wrote other bytes than Valdrome"

echo "Ende ends the program with status 0"
klicke_ende "$fenster_id"
ende_abwarten
[ "$status" -eq 0 ] || fehler "exit status $status after Ende"

echo "a list as the only argument: the window converts it, the save dialog proposing its name beside it"
cp "$ordner/liste.txt" "$ordner/abgelegt.txt"
(cd / && exec "$programm" "$ordner/abgelegt.txt") >"$ordner/programm.log" 2>&1 &
programm_pid=$!
merke_prozess "$programm_pid"
fenster_id=$(warte_auf_fenster "$hauptfenster")
speicherdialog=$(warte_auf_fenster "$speichern")
kein_fenster "$oeffnen" || fehler "an open dialog came for the list given as argument"
fokus "$speicherdialog"
xdotool key Return
warte_auf_dxf "$ordner/abgelegt.dxf"
warte_bis_weg "$speichern"
klicke_ende "$fenster_id"
ende_abwarten
[ "$status" -eq 0 ] || fehler "exit status $status after Ende: $(cat "$ordner/programm.log")"

echo "a failed run shows the error message and ends the program"
cp "$ordner/liste.txt" "$ordner/liste.dxf"
starte
umwandlung "$fenster_id" "$ordner/liste.dxf" "$ordner/liste.dxf"
ersetzen_bejahen
fehlschlag_bestaetigen "a failure"
cmp -s "$ordner/liste.txt" "$ordner/liste.dxf" || fehler "the layer list was changed"

echo "a write that the system refuses midway shows the error message, and nothing is left"
printf 'alt' >"$ordner/grenze.dxf"
starte 20
umwandlung "$fenster_id" "$ordner/liste.txt" "$ordner/grenze.dxf"
ersetzen_bejahen
fehlschlag_bestaetigen "a failed write"
[ "$(cat "$ordner/grenze.dxf")" = alt ] || fehler "the existing DXF file was changed"
for rest in "$ordner"/.grenze.dxf.*; do
    [ -e "$rest" ] && fehler "a temporary file was left behind: $rest"
done

echo "a mapping file beside the program with a colour AutoCAD refuses: the file is written, then the warning box"
# A copy of the program in a folder of its own, which holds the office's file.
mkdir "$ordner/buero"
cp "$programm" "$(dirname "$programm")/valdrome-fenster" "$ordner/buero/"
printf 'Zuordnungen\r\nFarbe  1      0\r\n' >"$ordner/buero/valdrome.cfg"
programm=$ordner/buero/valdrome
starte
klicke_farbe "$fenster_id"
umwandlung "$fenster_id" "$ordner/liste.txt" "$ordner/buero.dxf"
warnung=$(warte_auf_fenster "$(uebersetzt 'Zuordnungsdatei für AutoCAD ungeeignet')")
warte_auf_dxf "$ordner/buero.dxf"
grep -A1 "$(printf '^62\r$')" "$ordner/buero.dxf" | grep -q "$(printf '^0\r$')" ||
    fehler "the configured colour 0 was not written"
fokus "$warnung"
xdotool key Return
warte_bis_weg "$(uebersetzt 'Zuordnungsdatei für AutoCAD ungeeignet')"
klicke_ende "$fenster_id"
ende_abwarten
[ "$status" -eq 0 ] || fehler "exit status $status after the warning: $(cat "$ordner/programm.log")"

echo "PASS"
