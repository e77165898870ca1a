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

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
sprache=${1:-de}
bild=${2:-$(bildname fenster "$sprache")}
programm=$PWD/build/release/src/valdrome
[[ -x $programm ]] || fehler "no $programm: run ./dev start first"

ohne_werkzeuge fehler "Debian packages xvfb, xdotool, imagemagick, locales" Xvfb xdotool import localedef
arbeitsordner
sprache_waehlen "$sprache"
starte_xvfb_fuer_qt
starte_fensterprogramm "$programm"
fokus "$fenster_id"  # drawn as a person sees it, with "Valdrome" focused
fensterbild "$fenster_id" "$bild" "in $sprache"
