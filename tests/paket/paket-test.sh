#!/usr/bin/env bash
# Builds the .deb package, sees that cmake --install installs the same files
# and that a second build of the same sources gives the same bytes, checks it
# as Debian's own tools do (lintian, hardening-check, desktop-file-validate,
# appstreamcli), installs it, converts with the installed program on its
# command line, which must load no toolkit, takes the mapping file from
# /etc/valdrome while there is one there, and starts it on a display of its
# own: the window must appear, quickly.
#
#   paket-test.sh BUILD_DIR VERSION
#
# In CI (CI=true) or with VALDROME_PAKET_SYSTEMWEIT=1 the package is installed
# with apt-get, dependencies and all, and purged again afterwards, which must
# leave the administrator's mapping file in /etc/valdrome. Elsewhere it is
# unpacked into a temporary folder, so that a developer's system stays as it
# was, and its link to /etc/valdrome/valdrome.cfg is led to a folder of the test.
set -euo pipefail

bau=${1:?usage: paket-test.sh BUILD_DIR VERSION}
erwartete_version=${2:?usage: paket-test.sh BUILD_DIR VERSION}
titel="Valdrome V$erwartete_version"
hoechste_startzeit_ms=500
# shellcheck source=../../scripts/testumgebung.sh
source "$(dirname "$0")/../../scripts/testumgebung.sh"

ohne_werkzeuge fehler \
    "Debian packages dpkg-dev, xvfb, xdotool, x11-utils, lintian, devscripts, desktop-file-utils, appstream" \
    cpack dpkg-deb Xvfb xdotool xev lintian hardening-check desktop-file-validate appstreamcli objdump ldd
arbeitsordner
paket_entfernen() { dpkg -s valdrome >/dev/null 2>&1 && apt-get remove -y -qq valdrome >/dev/null; }
konfiguration_entfernen() { rm -f /etc/valdrome/valdrome.cfg && rmdir /etc/valdrome 2>/dev/null; }

jetzt_ms() { date +%s%3N; }

# --- the package and what it declares ------------------------------------------
cpack --config "$bau/CPackConfig.cmake" -B "$ordner/paket" >"$ordner/cpack.log" 2>&1 ||
    fehler "cpack failed: $(cat "$ordner/cpack.log")"
paket=$(ls "$ordner"/paket/valdrome_*.deb)
abhaengig=$(dpkg-deb -f "$paket" Depends)
for bibliothek in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    case "$abhaengig" in *"$bibliothek"*) ;; *) fehler "Depends lacks $bibliothek: $abhaengig" ;; esac
done

# --- cmake --install installs what the package holds ---------------------------------
# Each file, folder and link (with its target) by name, the same in both.
inhalt() { (cd "$1" && find . -mindepth 1 \( -type l -printf '%P -> %l\n' -o -printf '%P\n' \) | sort); }
dpkg-deb -x "$paket" "$ordner/aus-dem-paket"
DESTDIR=$ordner/installiert cmake --install "$bau" --prefix /usr >"$ordner/install.log" 2>&1 ||
    fehler "cmake --install failed: $(cat "$ordner/install.log")"
diff <(inhalt "$ordner/aus-dem-paket") <(inhalt "$ordner/installiert") >"$ordner/unterschied" ||
    fehler "cmake --install (>) installs other files than the package (<): $(cat "$ordner/unterschied")"
echo "cmake --install installs the package's $(inhalt "$ordner/installiert" | wc -l) files, folders and links"

# --- the same bytes from a second build -----------------------------------------------
# The sources copied to another folder and built there again, later: both
# programs and the package come out the same to the byte.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$bau/CMakeCache.txt"; }
zweiter_bau "$bau" "$ordner/zweiter" -G "$(cache CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
    -DVALDROME_TESTS=OFF -DVALDROME_PAKETVERWALTER="$(cache VALDROME_PAKETVERWALTER)" \
    -DVALDROME_NETZADRESSE="$(cache VALDROME_NETZADRESSE)"
cpack --config "$ordner/zweiter/bau/CPackConfig.cmake" -B "$ordner/zweiter/paket" >"$ordner/cpack.log" 2>&1 ||
    fehler "cpack of the second build failed: $(cat "$ordner/cpack.log")"
for programm in valdrome valdrome-fenster; do
    gleiche_bytes "$programm" "$bau/src/$programm" "$ordner/zweiter/bau/src/$programm"
done
gleiche_bytes "the package" "$paket" "$(ls "$ordner"/zweiter/paket/valdrome_*.deb)"

# Debian's own check of the package: no error and no warning. The tags that are
# right for this package carry an override with its reason in the package.
lintian --fail-on error,warning "$paket" >"$ordner/lintian.log" 2>&1 ||
    fehler "lintian finds errors or warnings: $(grep -v 'root privileges' "$ordner/lintian.log")"
echo "lintian: no errors or warnings"

# --- installed, or unpacked --------------------------------------------------------
if [ "${CI:-}" = true ] || [ "${VALDROME_PAKET_SYSTEMWEIT:-}" = 1 ]; then
    [ ! -e /etc/valdrome/valdrome.cfg ] ||
        fehler "/etc/valdrome/valdrome.cfg exists: the test would replace an administrator's mapping file"
    beim_ende paket_entfernen
    beim_ende konfiguration_entfernen
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$paket" >"$ordner/apt.log" 2>&1 ||
        fehler "apt-get could not install the package: $(cat "$ordner/apt.log")"
    wurzel=
else
    dpkg-deb -x "$paket" "$ordner/wurzel"
    wurzel=$ordner/wurzel
fi

for datei in usr/bin/valdrome usr/lib/valdrome/valdrome usr/lib/valdrome/valdrome-fenster \
    usr/share/applications/valdrome.desktop usr/share/icons/hicolor/48x48/apps/valdrome.png \
    usr/share/doc/valdrome/valdrome.cfg usr/share/doc/valdrome/copyright \
    usr/share/doc/valdrome/changelog.gz usr/share/man/man1/valdrome.1.gz usr/share/man/de/man1/valdrome.1.gz; do
    [ -e "$wurzel/$datei" ] || fehler "the package does not install /$datei"
done
# The mapping file beside the program is the administrator's in /etc.
verweis=$wurzel/usr/lib/valdrome/valdrome.cfg
[ "$(readlink "$verweis")" = /etc/valdrome/valdrome.cfg ] ||
    fehler "/usr/lib/valdrome/valdrome.cfg is no link to /etc/valdrome/valdrome.cfg"
[ -d "$wurzel/etc/valdrome" ] || fehler "the package does not install the folder /etc/valdrome"

# --- what desktops and software centres read ----------------------------------------
desktop-file-validate "$wurzel/usr/share/applications/valdrome.desktop" >"$ordner/desktop.log" 2>&1 ||
    fehler "the desktop entry is not valid: $(cat "$ordner/desktop.log")"
# Named from the package's own contents: installed system-wide, the folder also
# holds the descriptions of other packages.
metainfo=$(dpkg-deb -c "$paket" | grep -o 'usr/share/metainfo/[^/ ]*\.metainfo\.xml$' || true)
if [ -z "$metainfo" ] || [ ! -f "$wurzel/$metainfo" ]; then
    fehler "the package installs no AppStream description in /usr/share/metainfo"
fi
metainfo=$wurzel/$metainfo
appstreamcli validate --no-net "$metainfo" >"$ordner/appstream.log" 2>&1 ||
    fehler "the AppStream description is not valid: $(cat "$ordner/appstream.log")"
grep -q "<release version=\"$erwartete_version\"" "$metainfo" ||
    fehler "the AppStream description does not name version $erwartete_version"
echo "desktop entry and AppStream description valid"

# --- hardened as Debian's packages are ------------------------------------------------
# Two of hardening-check's findings cannot show in a program built on Debian 12,
# so they are checked where they can be: its C start files (crt1.o, crti.o)
# carry no CET note, so no program linked with them is marked for control-flow
# protection; the program's own code then starts each function with endbr64.
# And _FORTIFY_SOURCE replaces only calls whose buffer size the compiler knows,
# of which this program has none; the build's compile lines show it is set.
for programm in valdrome valdrome-fenster; do
    pfad=$wurzel/usr/lib/valdrome/$programm
    hardening-check --nofortify --nocfprotection "$pfad" >"$ordner/haertung.log" 2>&1 ||
        fehler "hardening-check finds protection missing: $(cat "$ordner/haertung.log")"
    sprungziele=$(objdump -d --no-show-raw-insn "$pfad" | grep -c 'endbr64' || true)
    [ "$sprungziele" -ge 100 ] || fehler "$programm has only $sprungziele endbr64 (no -fcf-protection?)"
done
if [ -f "$bau/compile_commands.json" ]; then
    for schalter in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection; do
        ohne=$(grep '"command"' "$bau/compile_commands.json" | grep -v -c -- "$schalter" || true)
        [ "$ohne" -eq 0 ] || fehler "$ohne compile lines lack $schalter"
    done
fi
echo "hardening-check: both programs hardened"

# --- the command line loads no toolkit ------------------------------------------------
# Not Qt, nor any library of a display or a desktop; the window program does, as
# the same search shows.
toolkit='lib(Qt|X|xcb|GL|EGL|wayland|gtk|gdk|glib|gobject|dbus|fontconfig|freetype|icu)'
befehlszeile=$(ldd "$wurzel/usr/lib/valdrome/valdrome")
fenster=$(ldd "$wurzel/usr/lib/valdrome/valdrome-fenster")
if grep -E "$toolkit" <<<"$befehlszeile" >"$ordner/toolkit.log"; then
    fehler "the command line loads $(tr '\n' ' ' <"$ordner/toolkit.log")"
fi
grep -E "$toolkit" <<<"$fenster" >/dev/null ||
    fehler "the window program links no Qt: the toolkit search finds nothing"
echo "the command line loads no toolkit"

# --- on the command line, as a script calls it, with no display --------------------------
version=$("$wurzel/usr/bin/valdrome" --version) || fehler "valdrome --version failed"
[ "$version" = "Valdrome $erwartete_version" ] || fehler "valdrome --version printed '$version'"
# Columns: kind 1, long name 3, short name 32, pen 47, line style 50, colour 53.
printf 'u Wand                         WAND            2  3   4\r\n' >"$ordner/liste.txt"
"$wurzel/usr/bin/valdrome" -a "$ordner/liste.txt" "$ordner/plan.dxf" >"$ordner/zeile" ||
    fehler "the installed program could not convert: $(cat "$ordner/zeile")"
grep -q '1 Layer' "$ordner/zeile" || fehler "unexpected success line: $(cat "$ordner/zeile")"
tail -c 5 "$ordner/plan.dxf" | od -c | grep -q 'E   O   F  \\r  \\n' ||
    fehler "the converted file does not end with EOF"
echo "the installed program converts on its command line"

# --- the administrator's mapping file in /etc/valdrome ------------------------------------
if [ -n "$wurzel" ]; then
    konfigordner=$ordner/etc/valdrome
    mkdir -p "$konfigordner"
    ln -sfn "$konfigordner/valdrome.cfg" "$verweis"
else
    konfigordner=/etc/valdrome
fi
# The colour, linetype and lineweight of the layer Wand, converted by the installed program.
layerwerte() {
    "$wurzel/usr/bin/valdrome" -a --ersetzen "$ordner/liste.txt" "$ordner/plan.dxf" >"$ordner/zeile" ||
        fehler "the installed program could not convert: $(cat "$ordner/zeile")"
    tr -d '\r' <"$ordner/plan.dxf" | awk '
        NR % 2 == 1 { code = $1; next }
        code == 2 && $0 == "Wand" { layer = 1; next }
        layer && code == 0 { exit }
        layer && (code == 62 || code == 6 || code == 370) { printf "%s=%s ", code, $0 }'
}
# The layer has pen 2, line style 3 and colour 4.
printf '%s\r\n' 'Stift 1   13' 'Stift 2   53' 'Strich 1    Continuous' 'Strich 2    Continuous' \
    'Strich 3    ACAD_ISO05W100' 'Farbe 1    1' 'Farbe 2    2' 'Farbe 3    3' 'Farbe 4  211' >"$ordner/buero.cfg"
aus_der_datei="62=211 6=ACAD_ISO05W100 370=53 "
eingebaut=$(layerwerte)
[ "$eingebaut" != "$aus_der_datei" ] || fehler "the built-in tables give the values of the test's mapping file"
cp "$ordner/buero.cfg" "$konfigordner/valdrome.cfg"
[ "$(layerwerte)" = "$aus_der_datei" ] ||
    fehler "with $konfigordner/valdrome.cfg the layer got $(layerwerte), not $aus_der_datei"
rm "$konfigordner/valdrome.cfg"
[ "$(layerwerte)" = "$eingebaut" ] ||
    fehler "without $konfigordner/valdrome.cfg the layer got $(layerwerte), not the built-in $eingebaut"
echo "the installed program takes the mapping file from $konfigordner, and the built-in tables without it"

# --- started from where a desktop starts it ------------------------------------------
starte_xvfb
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$ordner/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Sets zeit to the milliseconds from the start of the program until its window
# is mapped. The map is seen by a client that listens to the screen's root
# window before the program starts, so no polling stands between the two.
startzeit() {
    rm -f "$ordner/ereignisse"
    mkfifo "$ordner/ereignisse"
    xev -root -event substructure >"$ordner/ereignisse" 2>/dev/null &
    lauscher_pid=$!
    merke_prozess "$lauscher_pid"
    exec 4<"$ordner/ereignisse"
    sleep 0.5  # time for xev to connect and listen
    beginn=$(jetzt_ms)
    "$wurzel/usr/bin/valdrome" 2>"$ordner/programm.log" &
    programm_pid=$!
    merke_prozess "$programm_pid"
    gesehen=
    while IFS= read -r -t 20 zeile <&4; do
        case $zeile in MapNotify*) gesehen=1; break ;; esac
    done
    ende=$(jetzt_ms)
    kill "$lauscher_pid" 2>/dev/null || true
    exec 4<&-
    [ -n "$gesehen" ] || fehler "the program showed no window"
    fenster "$(titelmuster "$erwartete_version")" >/dev/null ||
        fehler "the window shown is not \"$titel\""
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null || true
    zeit=$((ende - beginn))
}

# The first start may wait for the disk; the best of three is the program's own time.
beste=
for versuch in 1 2 3; do
    startzeit
    echo "start $versuch: window shown after $zeit ms"
    if [ -z "$beste" ] || [ "$zeit" -lt "$beste" ]; then beste=$zeit; fi
done
[ "$beste" -le "$hoechste_startzeit_ms" ] ||
    fehler "the window took $beste ms to appear (at most $hoechste_startzeit_ms ms)"
echo "package installs and starts; window shown after $beste ms"

# --- purged, the package leaves the administrator's file ------------------------------------
if [ -z "$wurzel" ]; then
    cp "$ordner/buero.cfg" /etc/valdrome/valdrome.cfg
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq valdrome >"$ordner/apt.log" 2>&1 ||
        fehler "apt-get could not purge the package: $(cat "$ordner/apt.log")"
    [ ! -e /usr/lib/valdrome ] || fehler "purging the package left /usr/lib/valdrome"
    cmp -s /etc/valdrome/valdrome.cfg "$ordner/buero.cfg" ||
        fehler "purging the package did not leave /etc/valdrome/valdrome.cfg as it was"
    echo "purged, the package leaves /etc/valdrome/valdrome.cfg"
fi
