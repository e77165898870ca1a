#!/usr/bin/env bash
# Takes a picture of valdrome.exe's window under Wine, on a private Xvfb
# display in a fresh Wine whose Windows speaks the language given, for the
# README (docs/fenster-windows.png in German, docs/fenster-windows-en.png in
# English).
#
#   scripts/windows-fensterbild.sh [DPI] [BILD.png] [de|en]
#                     (default: 96, the picture for the language, de)
#
# Needs build/windows/valdrome.exe (./dev windows), Wine, fonts-wine, Xvfb,
# xdotool, ImageMagick and localedef (Debian package locales).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=testumgebung.sh
source scripts/testumgebung.sh
dpi=${1:-96}
sprache=${3:-de}
bild=${2:-$(bildname fenster-windows "$sprache")}
programm=$PWD/build/windows/valdrome.exe
[[ -f $programm ]] || fehler "no $programm: run ./dev windows first"

ohne_werkzeuge fehler "Debian packages xvfb, xdotool, imagemagick, locales" Xvfb xdotool import \
    localedef
arbeitsordner
wine_vorbereiten "$(locale_fuer "$sprache")" "$(dpi_reg "$dpi")"
starte_xvfb
wine_starten

mit_wine "$programm" >"$ordner/programm.log" 2>&1 &
merke_prozess $!
fenster=$(warte_auf_fenster 'Valdrome V[0-9.]+')  # the main window, whatever the version
fensterbild "$fenster" "$bild" "at $dpi dpi in $sprache"
