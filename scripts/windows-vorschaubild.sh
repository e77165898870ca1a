#!/usr/bin/env bash
# Takes a picture of valdrome.exe's preview window under Wine, on a private
# Xvfb display in a fresh Wine whose Windows speaks the language given, for the
# README (docs/vorschau-windows.png in German, docs/vorschau-windows-en.png in
# English): a small list of a ground plan with the sample mapping file beside
# the program, pens, lines and colours taken over, one layer name twice.
#
#   scripts/windows-vorschaubild.sh [DPI] [BILD.png] [de|en]
#                     (default: 96, the picture for the language, de)
#
# Needs build/windows/valdrome.exe (./dev windows), Wine, fonts-wine, Xvfb,
# xdotool, ImageMagick and localedef (Debian package locales).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
windowsbild_vorbereiten vorschau-windows "$@"
# The program with the sample mapping file beside it, where it looks for it.
mkdir -p "$ordner/programm"
cp "$programm" "$ordner/programm/valdrome.exe"
cp beispiele/valdrome.cfg "$ordner/programm/valdrome.cfg"
# The list in the export's fixed columns: kind, long name from column 3, short
# name from 32, pen at 47, line at 50, colour at 53. "Achsen" twice: the
# second is marked.
allplanliste "$ordner/Grundriss.txt" <<'LISTE'
g Rohbau
u Wand tragend                 WANDTR          5  1   1
u Wand nichttragend            WANDNT          3  1   2
u Stützen                      STUETZ          5  1   1
u Unterzüge                    UZ              2  2   3
u Achsen                       ACHSEN          1 10   4
g Ausbau
u Türen                        TUEREN          3  1   6
u Fenster                      FENSTER         3  1   5
u Möblierung                   MOEBEL          1  3   8
u Achsen                       ACHSEN2         1 10   4
u Bemaßung                     BEMASS          1  1  12
u Hilfslinien                  HILFE           1  7  -5
LISTE

windowsbild_starten "$ordner/programm/valdrome.exe"
# Stift, Strich and Farbe (in the frame Layerformat at 3480, 120 twips), then
# "Vorschau…" and the list in the open dialog.
for oben in 480 840 1200; do
    klicke_im_plan "$hauptfenster" 3600 "$oben" 735 195 5
done
klicke_im_plan "$hauptfenster" 3480 2880 1215 375 5
dialog=$(warte_auf_fenster 'Öffnen|Open')
tippe_in_dialog "$dialog" "$(windowspfad "$ordner/Grundriss.txt")"
vorschau=$(warte_auf_fenster '(Vorschau|Preview) – Grundriss\.txt')
windowsbild "$vorschau"
