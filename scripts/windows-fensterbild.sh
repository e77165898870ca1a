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
windowsbild_vorbereiten fenster-windows "$@"
windowsbild_starten "$programm"
windowsbild "$hauptfenster"
