#!/usr/bin/env bash
# Takes a picture of the Qt window's preview in a language, on a private Xvfb
# display, for the README (docs/vorschau.png in German, docs/vorschau-en.png in
# English): a small list as Allplan exports it, the example mapping file beside
# the program, pen, style and colour ticked, one layer named twice.
#
#   scripts/vorschaubild.sh [de|en] [BILD.png]   (default: de, the picture for the language)
#
# Needs build/release/src/valdrome and valdrome-fenster (./dev start or ./dev
# test), Xvfb, xdotool, ImageMagick, localedef and python3 (Debian: xvfb,
# xdotool, imagemagick, locales, python3).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
sprache=${1:-de}
bild=${2:-$(bildname vorschau "$sprache")}
bau=$PWD/build/release/src
[[ -x $bau/valdrome && -x $bau/valdrome-fenster ]] || fehler "no $bau/valdrome: run ./dev start first"

ohne_werkzeuge fehler "Debian packages xvfb, xdotool, imagemagick, locales, python3" \
    Xvfb xdotool import localedef python3
arbeitsordner
# The program looks for its mapping file beside itself: a copy of it, with one.
mkdir "$ordner/programm"
cp "$bau/valdrome" "$bau/valdrome-fenster" "$ordner/programm/"
cp beispiele/valdrome.cfg "$ordner/programm/"
programm=$ordner/programm/valdrome

# The list in the export's fixed columns and its DOS code page: record kind,
# long name from column 3, short name from 32, pen at 47, style at 50, colour at 53.
python3 - "$ordner/Projekt.txt" <<'LISTE'
import sys
zeilen = [("g", "Architektur", "", None), ("b", "Rohbau", "", None),
          ("u", "Wand tragend", "WANDT", (4, 1, 1)), ("u", "Wand nichttragend", "WANDN", (3, 1, 3)),
          ("u", "Stützen", "STUETZ", (4, 1, 2)), ("u", "Decken", "DECKE", (3, 1, 5)),
          ("u", "Verdeckte Kanten", "VERDECKT", (1, 2, 8)), ("u", "Achsen", "ACHSEN", (1, 10, 12)),
          ("b", "Ausbau", "", None), ("u", "Türen", "TUER", (2, 1, 6)),
          ("u", "Fenster", "FENSTER", (2, 1, 4)), ("u", "Wand tragend", "WANDT2", (4, 1, 1)),
          ("u", "Möblierung", "MOEBEL", (1, 4, 14)), ("u", "Bemaßung", "BEMASS", (1, 1, 3)),
          ("u", "Schraffur", "SCHRAFF", (1, 1, 9)), ("u", "Hilfslinien", "HILF", (1, 5, -3))]
with open(sys.argv[1], "wb") as liste:
    for art, lang, kurz, codes in zeilen:
        zeile = f"{art} {lang}"
        if codes:
            zeile = f"{zeile:<31}{kurz:<15}{codes[0]:>2} {codes[1]:>2} {codes[2]:>3}"
        liste.write(zeile.encode("cp850") + b"\r\n")
LISTE

sprache_waehlen "$sprache"
starte_xvfb_fuer_qt
starte_fensterprogramm "$programm"
# From "Valdrome" along the tab order to "Stift", "Strich" and "Farbe", each ticked.
tasten "$fenster_id" Tab Tab Tab Tab Tab space Tab space Tab space
klicke_im_plan "$fenster_id" 3480 2880 1215 375  # "Vorschau…"
oeffnen=$(warte_auf_fenster 'Öffnen|Open')
tippe_in_dialog "$oeffnen" "$ordner/Projekt.txt"
titel=$(uebersetzt 'Vorschau – %1')
vorschau=$(warte_auf_fenster "${titel/\%1/Projekt.txt}")
fokus "$vorschau"
fensterbild "$vorschau" "$bild" "in $sprache"
