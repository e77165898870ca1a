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
[[ -f $programm ]] || { echo "no $programm: run ./dev windows first" >&2; exit 1; }

ordner=$(mktemp -d)
xvfb_pid=
aufraeumen() {
    set +e
    wineserver -k 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT

export WINEPREFIX=$ordner/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
DISPLAY= wineboot -i >/dev/null 2>&1 || true
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$dpi" \
    >"$ordner/dpi.reg"
DISPLAY= wine regedit /S scripts/wine.reg
DISPLAY= wine regedit /S "$ordner/dpi.reg"
wineserver -k

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ordner/anzeige" 2>/dev/null &
xvfb_pid=$!
until [[ -s $ordner/anzeige ]]; do sleep 0.1; done
export DISPLAY=:$(cat "$ordner/anzeige")

wine "$programm" >/dev/null 2>&1 &
fenster=$(xdotool search --sync --onlyvisible --name '^Valdrome V1\.0\.3$' | head -n 1)
sleep 2  # until everything is drawn
eval "$(xdotool getwindowgeometry --shell "$fenster")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bild"
echo "$bild: ${WIDTH}x${HEIGHT} at $dpi dpi"
