#!/usr/bin/env bash
# End-to-end test of valdrome.exe under Wine: starts it on a private Xvfb
# display in a fresh Wine in the language given (de or en, default de: Wine's
# Windows language follows the Linux locale), sets three boxes with the
# keyboard (in English with their mnemonics, Alt+1, Alt+2, Alt+B), clicks
# "Valdrome", types the paths into Wine's real open and save
# dialogs, and compares the DXF file byte for byte with a reference conversion
# of the same case; answers No and then Yes to the overwrite question, saves
# the same file from the preview of the list, ends with "Ende", lets a run
# fail to see the error message end the program and leave the old file as it
# was, and lastly converts with an office's mapping file beside the program
# that AutoCAD would refuse, to see the warning box.
#
#   e2e.sh VALDROME.EXE REFERENZ VERSION [de|en]
#
# REFERENZ converts the same case on its command line: the program of a native
# build, or a .exe (valdrome.exe itself) that is run under Wine as well.
#
# Needs Wine, Xvfb, xdotool and localedef (Debian: wine, xvfb, xdotool,
# locales); without them it reports a skip (exit 77).
set -euo pipefail

programm=$(realpath "${1:?usage: e2e.sh VALDROME.EXE REFERENZ VERSION}")
referenz=$(realpath "${2:?usage: e2e.sh VALDROME.EXE REFERENZ VERSION}")
version=${3:?usage: e2e.sh VALDROME.EXE REFERENZ VERSION [de|en]}
sprache=${4:-de}
quellen=$(cd "$(dirname "$0")/../.." && pwd)
fall=$quellen/tests/umwandlung/faelle/gruppen_und_beschriftung
# shellcheck source=../../scripts/testumgebung.sh
source "$quellen/scripts/testumgebung.sh"

ohne_wine_ueberspringen "Debian packages wine, xvfb, xdotool, locales" Xvfb xdotool localedef
arbeitsordner
sprache_waehlen "$sprache"
wine_vorbereiten "$LANG"
starte_xvfb
wine_starten

# --- helpers -------------------------------------------------------------------
# Clicks "Valdrome", "Ende" or "Vorschau…" by its place in the window plan;
# Wine draws the frame itself, a few pixels wide.
klicke_valdrome() { klicke_im_plan "$1" 3480 2400 1215 375 5; }
klicke_ende() { klicke_im_plan "$1" 2040 2400 1215 375 5; }
klicke_vorschau() { klicke_im_plan "$1" 3480 2880 1215 375 5; }
# "Farbe" in the frame "Layerformat": the frame's corner plus the box's place.
klicke_farbe() { klicke_im_plan "$1" $((3480 + 120)) $((120 + 1080)) 855 195 5; }

tippe_pfad() { tippe_in_dialog "$1" "$(windowspfad "$2")"; }

hauptfenster=$(titelmuster "$version")
# Wine's titles; Windows' differ, which is why no test of the window asserts them.
oeffnen='Öffnen|Open'
speichern='Speichern als|Speichern unter|Save As'
ersetzen=$(uebersetzt 'Speichern unter')
fehlerfenster=$(uebersetzt 'Fehler!')

starte() {
    (cd "$ordner" && mit_wine "$programm") >"$ordner/programm.log" 2>&1 &
    programm_pid=$!
    merke_prozess "$programm_pid"
    fenster_id=$(warte_auf_fenster "$hauptfenster")
}

# Clicks "Valdrome", picks the list in the open dialog and types the name into
# the save dialog; sets speicherdialog.
waehle() {
    klicke_valdrome "$fenster_id"
    local dialog
    dialog=$(warte_auf_fenster "$oeffnen")
    tippe_pfad "$dialog" "$1"
    warte_bis_weg "$oeffnen"
    speicherdialog=$(warte_auf_fenster "$speichern")
    tippe_pfad "$speicherdialog" "$2"
}

# Answers the overwrite question: n for No, Return for Yes.
antworte() {
    local frage
    frage=$(warte_auf_fenster "$ersetzen" "$speicherdialog")
    tasten "$frage" "$1"
    bis kein_fenster_id "$frage" || fehler "the question did not close"
}
kein_fenster_id() { ! xdotool getwindowname "$1" >/dev/null 2>&1 || ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }

gleich() { [[ -f $1 ]] && cmp -s "$1" "$2"; }
warte_auf_gleich() { bis gleich "$1" "$2" || fehler "$1 is not the expected DXF file"; }

# --- the case and its reference -------------------------------------------------
cp "$fall/liste.txt" "$ordner/liste.txt"
einstellungen=(--ebene1 --ebene2 --beschriftung --ohne-konfig --still)
if [[ $referenz == *.exe ]]; then
    mit_wine "$referenz" "${einstellungen[@]}" "$(windowspfad "$ordner/liste.txt")" \
        "$(windowspfad "$ordner/referenz.dxf")" || fehler "the reference conversion failed"
else
    "$referenz" "${einstellungen[@]}" "$ordner/liste.txt" "$ordner/referenz.dxf" ||
        fehler "the reference conversion failed"
fi
# The reference holds the case's expected LAYER records and labels, each
# between two fixed blocks.
hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }
for teil in erwartet-layer erwartet-beschriftung; do
    [[ $(hex "$ordner/referenz.dxf") == *"$(hex "$fall/$teil.dxf")"* ]] ||
        fehler "the reference conversion lacks $teil.dxf of the case"
done

# --- the test ----------------------------------------------------------------------
starte
pruefe_mittig "$fenster_id"

echo "reference: $referenz"
echo "first run: level names and labels set with the keyboard, a new file named without extension"
if [[ $sprache == de ]]; then
    # The focus starts on "Valdrome"; Tab goes to the selected option, then to the boxes.
    tasten "$fenster_id" Tab Tab space Tab space Tab space
else
    tasten "$fenster_id" alt+1 alt+2 alt+b
fi
waehle "$ordner/liste.txt" "$ordner/ausgabe"
warte_auf_gleich "$ordner/ausgabe.dxf" "$ordner/referenz.dxf"
warte_bis_weg "$speichern"

echo "second run: the file exists; No asks again, Yes replaces it"
printf 'alt' >"$ordner/ausgabe.dxf"
waehle "$ordner/liste.txt" "$ordner/ausgabe.dxf"
antworte n
speicherdialog=$(warte_auf_fenster "$speichern")
[[ $(cat "$ordner/ausgabe.dxf") == alt ]] || fehler "No changed the file"
tippe_pfad "$speicherdialog" "$ordner/ausgabe.dxf"
antworte Return
warte_auf_gleich "$ordner/ausgabe.dxf" "$ordner/referenz.dxf"
warte_bis_weg "$speichern"

echo "preview: the list from the real open dialog; Tab to its button and Enter save the same file"
klicke_vorschau "$fenster_id"
dialog=$(warte_auf_fenster "$oeffnen")
tippe_pfad "$dialog" "$ordner/liste.txt"
warte_bis_weg "$oeffnen"
vorschau_titel=$(uebersetzt 'Vorschau – %1')
vorschau_titel=${vorschau_titel//%1/liste\\.txt}
vorschau=$(warte_auf_fenster "$vorschau_titel")
tasten "$vorschau" Tab Return
speicherdialog=$(warte_auf_fenster "$speichern")
tippe_pfad "$speicherdialog" "$ordner/vorschau"
warte_auf_gleich "$ordner/vorschau.dxf" "$ordner/referenz.dxf"
warte_bis_weg "$speichern"
# Its close box, in the top right corner of the caption Wine draws, closes
# it and uncovers the main window.
geometrie "$vorschau"
xdotool mousemove --window "$vorschau" $((WIDTH - 8)) 8 click 1
warte_bis_weg "$vorschau_titel"

echo "Ende ends the program with status 0"
# Clicked by its place, as "Valdrome" is: which key reaches it depends on
# where the runs left the focus ("Vorschau…" is last in the tab order).
klicke_ende "$fenster_id"
ende_abwarten
((status == 0)) || fehler "exit status $status after Ende"

echo "a failed run shows the error message, ends the program and keeps the old file"
printf 'alt' >"$ordner/schreibgeschuetzt.dxf"
chmod a-w "$ordner/schreibgeschuetzt.dxf"
starte
waehle "$ordner/liste.txt" "$ordner/schreibgeschuetzt.dxf"
antworte Return
meldung=$(warte_auf_fenster "$fehlerfenster")
tasten "$meldung" Return
ende_abwarten
((status != 0)) || fehler "exit status 0 after a failure"
[[ $(cat "$ordner/schreibgeschuetzt.dxf") == alt ]] || fehler "the old file was changed"
for rest in "$ordner"/.schreibgeschuetzt.dxf.* "$ordner"/*.tmp; do
    [[ -e $rest ]] && fehler "a temporary file was left behind: $rest"
done

echo "a mapping file beside the program with a colour AutoCAD refuses: the file is written, then the warning box"
# A copy of the program in a folder of its own, which holds the office's file.
mkdir "$ordner/buero"
cp "$programm" "$ordner/buero/"
printf 'Zuordnungen\r\nFarbe  1      0\r\n' >"$ordner/buero/valdrome.cfg"
programm=$ordner/buero/$(basename "$programm")
starte
klicke_farbe "$fenster_id"
waehle "$ordner/liste.txt" "$ordner/buero.dxf"
warnung=$(warte_auf_fenster "$(uebersetzt 'Zuordnungsdatei für AutoCAD ungeeignet')")
[[ -f $ordner/buero.dxf ]] || fehler "no DXF file before the warning"
grep -A1 "$(printf '^62\r$')" "$ordner/buero.dxf" | grep -q "$(printf '^0\r$')" ||
    fehler "the configured colour 0 was not written"
tasten "$warnung" Return
bis kein_fenster_id "$warnung" || fehler "the warning did not close"
klicke_ende "$fenster_id"
ende_abwarten
((status == 0)) || fehler "exit status $status after the warning: $(cat "$ordner/programm.log")"

echo "PASS"
