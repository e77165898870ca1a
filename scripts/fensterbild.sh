#!/usr/bin/env bash
# Takes a picture of the Qt window in a language, on a private Xvfb display,
# for the README (docs/fenster.png in German, docs/fenster-en.png in English).
#
#   scripts/fensterbild.sh [de|en] [BILD.png]   (default: de, the picture for the language)
#
# Needs build/release/src/valdrome (./dev start or ./dev test), Xvfb, xdotool,
# ImageMagick and localedef (Debian: xvfb, xdotool, imagemagick, locales).
set -euo pipefail
cd "$(dirname "$0")/.."

sprache=${1:-de}
standardbild=docs/fenster.png
[[ $sprache == de ]] || standardbild=docs/fenster-$sprache.png
bild=${2:-$standardbild}
programm=$PWD/build/release/src/valdrome
[[ -x $programm ]] || { echo "FAIL: no $programm: run ./dev start first" >&2; exit 1; }

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
ohne_werkzeuge_abbrechen "Debian packages xvfb, xdotool, imagemagick, locales" Xvfb xdotool import localedef
arbeitsordner
sprache_waehlen "$sprache"
starte_xvfb
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$ordner/laufzeit"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$programm" >"$ordner/programm.log" 2>&1 &
merke_prozess $!
fenster=$(warte_auf_fenster 'Valdrome V[0-9.]+')
fokus "$fenster"  # drawn as a person sees it, with "Valdrome" focused
sleep 2  # until everything is drawn
eval "$(xdotool getwindowgeometry --shell "$fenster")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bild"
echo "$bild: ${WIDTH}x${HEIGHT} in $sprache"
