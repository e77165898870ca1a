#!/usr/bin/env bash
# Takes a picture of valdrome.exe's window under Wine, on a private Xvfb
# display in a fresh Wine, for the README (docs/fenster-windows.png).
#
#   scripts/windows-fensterbild.sh [DPI] [BILD.png]   (default: 96, docs/fenster-windows.png)
#
# Needs build/windows/valdrome.exe (./dev windows), Wine, fonts-wine, Xvfb,
# xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

dpi=${1:-96}
bild=${2:-docs/fenster-windows.png}
programm=$PWD/build/windows/valdrome.exe
[[ -f $programm ]] || { echo "FAIL: no $programm: run ./dev windows first" >&2; exit 1; }

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
ohne_werkzeuge_abbrechen "Debian packages xvfb, xdotool, imagemagick" Xvfb xdotool import
arbeitsordner
wine_vorbereiten C.UTF-8 "$(dpi_reg "$dpi")"
starte_xvfb

mit_wine "$programm" >"$ordner/programm.log" 2>&1 &
merke_prozess $!
fenster=$(warte_auf_fenster 'Valdrome V[0-9.]+')  # the main window, whatever the version
sleep 2  # until everything is drawn
eval "$(xdotool getwindowgeometry --shell "$fenster")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bild"
echo "$bild: ${WIDTH}x${HEIGHT} at $dpi dpi"
