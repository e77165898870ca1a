# shellcheck shell=bash
# The harness shared by Valdrome's test and picture scripts, sourced by them
# (bash, with set -euo pipefail):
#
#   source "$quellen/scripts/testumgebung.sh"
#   arbeitsordner                      # $ordner, removed on exit with all it started
#   ohne_werkzeuge ueberspringen "Debian: xvfb, xdotool" Xvfb xdotool  # or fehler
#   starte_xvfb                        # a display of its own: $DISPLAY
#   starte_xvfb_fuer_qt                # the same, for the Qt window
#   wine_vorbereiten de_DE.UTF-8       # a fresh Wine in $ordner/wine, in German
#   wine_starten                       # its server up, and answering, until the end
#   mit_wine "$programm" ...           # runs a Windows program in it
#
# Messages start with FAIL: or SKIP:, so that a test's log says at once why it
# ended; a skip exits with 77, the status ctest is told to read as a skip.

testumgebung_quellen=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wartezeit=${wartezeit:-30}  # seconds for any window, file or server to appear

# --- messages ---------------------------------------------------------------------
# Ends the script as failed; shows what the program under test printed, if anything.
fehler() {
    echo "FAIL: $*" >&2
    if [[ -n ${ordner:-} && -s $ordner/programm.log ]]; then
        sed 's/^/program: /' "$ordner/programm.log" >&2
    fi
    exit 1
}

# Ends the script as skipped.
ueberspringen() {
    echo "SKIP: $*" >&2
    exit 77
}

# ohne_werkzeuge ueberspringen|fehler PAKETE WERKZEUG...: a skip or a failure
# unless every tool is installed.
ohne_werkzeuge() {
    local werkzeug fehlend=
    for werkzeug in "${@:3}"; do
        command -v "$werkzeug" >/dev/null 2>&1 || fehlend+=" $werkzeug"
    done
    [[ -z $fehlend ]] || "$1" "not installed:$fehlend ($2)"
}

# --- waiting ------------------------------------------------------------------------
# Runs the command until it succeeds; false after $wartezeit seconds.
bis() {
    local frist=$((SECONDS + wartezeit))
    until "$@"; do
        ((SECONDS < frist)) || return 1
        sleep 0.1
    done
}

# --- a temporary folder, and everything started in it ended on exit ----------------------
testumgebung_prozesse=()
testumgebung_beim_ende=()

arbeitsordner() {
    ordner=$(mktemp -d "${TMPDIR:-/tmp}/valdrome-test-XXXXXX")
    trap testumgebung_aufraeumen EXIT
    trap 'exit 1' INT TERM HUP
}

# --- a second build ------------------------------------------------------------------
# zweiter_bau BUILD_DIR COPY_DIR CMAKE_ARGUMENT...: the sources, as they are now
# (without build/ and .git), copied to COPY_DIR/quellen and built in
# COPY_DIR/bau, another folder at another time, with the date the first build
# wrote into its files (the commit's, which the copy has no history to tell).
zweiter_bau() {
    local erster=$1 kopie=$2
    shift 2
    local zeitpunkt
    zeitpunkt=$(sed -n 's/^VALDROME_ZEITPUNKT:INTERNAL=//p' "$erster/CMakeCache.txt")
    [[ -n $zeitpunkt ]] || fehler "$erster names no SOURCE_DATE_EPOCH"
    mkdir -p "$kopie/quellen"
    tar -C "$testumgebung_quellen" --exclude=./build --exclude=./.git -cf - . | tar -C "$kopie/quellen" -xf -
    if ! { SOURCE_DATE_EPOCH=$zeitpunkt cmake -S "$kopie/quellen" -B "$kopie/bau" "$@" &&
        cmake --build "$kopie/bau"; } >"$kopie/bau.log" 2>&1; then
        fehler "the second build in $kopie failed: $(tail -n 30 "$kopie/bau.log")"
    fi
}

# gleiche_bytes NAME FIRST SECOND: the two files are the same to the byte.
gleiche_bytes() {
    cmp "$2" "$3" >&2 || fehler "$1 differs between two builds of the same sources: $2, $3"
    echo "same bytes from two builds: $1 ($(sha256sum <"$2" | cut -c1-16)...)"
}

# The process is ended on exit, if it still runs; the last one noted ends first.
merke_prozess() { testumgebung_prozesse+=("$1"); }

# The command (a function of the script) is run first on exit.
beim_ende() { testumgebung_beim_ende+=("$*"); }

testumgebung_aufraeumen() {
    set +e  # clean up everything, whatever fails on the way
    local befehl i
    for befehl in "${testumgebung_beim_ende[@]}"; do
        $befehl
    done
    # Wine's processes end with their server, before the display they draw on.
    [[ -n ${testumgebung_wine:-} ]] && "$wineserver" -k 2>/dev/null
    for ((i = ${#testumgebung_prozesse[@]} - 1; i >= 0; i--)); do
        kill "${testumgebung_prozesse[i]}" 2>/dev/null && wait "${testumgebung_prozesse[i]}" 2>/dev/null
    done
    if [[ -n ${ordner:-} ]]; then
        chmod -R u+w "$ordner" 2>/dev/null
        rm -rf "$ordner"
    fi
}

# --- a display of its own -----------------------------------------------------------
# Never the display a desktop may have open: nothing is typed into it.
# -noreset: the server would otherwise reset when its last client leaves, and a
# program started just then could not connect.
# The screen is 1280 x 1024 unless schirmgroesse says otherwise:
#   schirmgroesse=2048x1536 starte_xvfb
starte_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${schirmgroesse:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
    merke_prozess $!
    bis test -s "$ordner/anzeige" || fehler "Xvfb did not start: $(cat "$ordner/xvfb.log")"
    DISPLAY=:$(cat "$ordner/anzeige")
    export DISPLAY
}

# starte_xvfb_fuer_qt: starte_xvfb, and the Qt programs started from here on
# drawn there through X11 (not on a desktop's Wayland, nor offscreen), at the
# scale of 1 that the places in twips and the pictures assume, with a runtime
# folder of their own, which Qt wants private to the user.
starte_xvfb_fuer_qt() {
    starte_xvfb
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$ordner/laufzeit"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# --- windows on that display, found and driven with xdotool ---------------------------
# The window's place and size in X, Y, WIDTH and HEIGHT.
geometrie() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# The id of the visible window whose whole title matches the pattern, other than $2.
fenster() {
    local id
    for id in $(xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null); do
        [[ $id != "${2:-}" ]] && { echo "$id"; return 0; }
    done
    return 1
}
warte_auf_fenster() { bis fenster "$@" || fehler "no window \"$1\" appeared"; }
kein_fenster() { ! fenster "$1" >/dev/null; }
warte_bis_weg() { bis kein_fenster "$1" || fehler "window \"$1\" did not close"; }

# titelmuster VERSION: the title of the program's main window as a pattern for fenster.
titelmuster() { printf 'Valdrome V%s' "${1//./\\.}"; }

# The window plan's client area in twips, as src/ablauf/Fensterplan.h gives it.
plan_twips() {
    sed -n "s/.*$1 = \([0-9]*\);.*/\1/p" "$testumgebung_quellen/src/ablauf/Fensterplan.h"
}
plan_breite=$(plan_twips fensterbreiteTwips)
plan_hoehe=$(plan_twips fensterhoeheTwips)

# klicke_im_plan FENSTER LINKS OBEN BREITE HOEHE [RAHMEN]: clicks the middle of
# the control at that place in twips of the window plan, as the window has
# scaled it. RAHMEN: the pixels of frame that Wine draws around the client
# area; above it stands Wine's caption, so the place is measured from the
# bottom right.
klicke_im_plan() {
    local rahmen=${6:-0}
    geometrie "$1"
    local breite=$((WIDTH - 2 * rahmen))
    local von_rechts=$((plan_breite - ($2 + $4 / 2))) von_unten=$((plan_hoehe - ($3 + $5 / 2)))
    xdotool mousemove --window "$1" $((WIDTH - rahmen - von_rechts * breite / plan_breite)) \
        $((HEIGHT - rahmen - von_unten * breite / plan_breite)) click 1
}

# Fails unless the window's middle is the middle of the 1280 x 1024 screen
# that starte_xvfb makes, give or take two pixels.
pruefe_mittig() {
    geometrie "$1"
    local mitte_x=$((X + WIDTH / 2)) mitte_y=$((Y + HEIGHT / 2))
    ((mitte_x - 640 <= 2 && 640 - mitte_x <= 2 && mitte_y - 512 <= 2 && 512 - mitte_y <= 2)) ||
        fehler "window not centred: middle at $mitte_x,$mitte_y"
}

# --- pictures of windows, for the README ----------------------------------------------
# bildname NAME SPRACHE: the picture docs/NAME.png in German, docs/NAME-SPRACHE.png
# in another language.
bildname() {
    if [[ $2 == de ]]; then echo "docs/$1.png"; else echo "docs/$1-$2.png"; fi
}

# fensterbild FENSTER BILD [WIE]: a picture of the window, once everything is
# drawn, as the screen shows it; says its size and, if given, how it was taken.
fensterbild() {
    sleep 2  # until everything is drawn
    geometrie "$1"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "$2: ${WIDTH}x${HEIGHT}${3:+ $3}"
}

# Without a window manager no window gets the keyboard by itself.
fokus() { xdotool windowfocus --sync "$1"; }

# tasten FENSTER TASTE...: keys into the window.
tasten() {
    fokus "$1"
    shift
    xdotool key --clearmodifiers --delay 50 "$@"
}

# Types a full path into the file name box, which has the focus in a new dialog.
tippe_in_dialog() {
    fokus "$1"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# --- pictures of valdrome.exe's windows, under Wine (windows-*bild.sh) ----------------
# windowsbild_vorbereiten NAME [DPI] [BILD] [de|en]: the picture script's
# arguments after NAME, as dpi (96 unless given), bild (bildname NAME unless
# given) and sprache (de unless given); programm, build/windows/valdrome.exe,
# which must be there; the tools checked, and the working folder made.
# shellcheck disable=SC2034 # programm is for the script
windowsbild_vorbereiten() {
    dpi=${2:-96}
    sprache=${4:-de}
    bild=${3:-$(bildname "$1" "$sprache")}
    programm=$testumgebung_quellen/build/windows/valdrome.exe
    [[ -f $programm ]] || fehler "no $programm: run ./dev windows first"
    ohne_werkzeuge fehler "Debian packages xvfb, xdotool, imagemagick, locales" Xvfb xdotool import \
        localedef
    arbeitsordner
}

# windowsbild_starten PROGRAMM: valdrome.exe started in a fresh Wine whose
# Windows speaks $sprache at $dpi, on a display of its own; sets hauptfenster
# to the id of its main window, whatever the version, once it shows.
# shellcheck disable=SC2034 # hauptfenster is for the script
windowsbild_starten() {
    wine_vorbereiten "$(locale_fuer "$sprache")" "$(dpi_reg "$dpi")"
    starte_xvfb
    wine_starten
    mit_wine "$1" >"$ordner/programm.log" 2>&1 &
    merke_prozess $!
    hauptfenster=$(warte_auf_fenster 'Valdrome V[0-9.]+')
}

# windowsbild FENSTER: the picture of the window, as $bild.
windowsbild() { fensterbild "$1" "$bild" "at $dpi dpi in $sprache"; }

# allplanliste DATEI: the lines given on stdin, in UTF-8, written as Allplan
# exports a layer list: in the DOS code page 850, each line ended by CR LF.
allplanliste() { sed 's/$/\r/' | iconv -f UTF-8 -t CP850 >"$1"; }

# --- the program under test, started in the background as $programm_pid -----------
# starte_fensterprogramm PROGRAMM: the window program started, what it prints
# kept for fehler to show; sets fenster_id to its main window, of any version.
# shellcheck disable=SC2034 # fenster_id is for the script
starte_fensterprogramm() {
    "$1" >"$ordner/programm.log" 2>&1 &
    programm_pid=$!
    merke_prozess "$programm_pid"
    fenster_id=$(warte_auf_fenster 'Valdrome V[0-9.]+')
}

programm_beendet() { ! kill -0 "$programm_pid" 2>/dev/null; }

# Waits until the program has ended by itself; sets status to its exit status.
# shellcheck disable=SC2034 # status is for the script
ende_abwarten() {
    bis programm_beendet || fehler "the program did not end"
    status=0
    wait "$programm_pid" || status=$?
    programm_pid=
}

# --- Wine ------------------------------------------------------------------------------
# Sets wine and wineserver; false when Wine is not installed. Debian 12 has no
# wine64 command: its 64-bit loader lies in /usr/lib/wine, beside its server.
finde_wine() {
    [[ -n ${wine:-} && -n ${wineserver:-} ]] && return 0
    local kandidat
    for kandidat in /usr/lib/wine/wine64 "$(command -v wine64)" "$(command -v wine)" ""; do
        wine=$kandidat
        [[ -x $wine ]] && break
    done
    [[ -n $wine ]] || return 1
    wineserver=$(dirname "$wine")/wineserver
    [[ -x $wineserver ]] || wineserver=$(command -v wineserver || true)
    [[ -n $wineserver ]]
}

# wine_vorbereiten [SPRACHE] [REG-DATEI...]: a fresh Wine in $ordner/wine, quiet,
# without Mono, Gecko or menu entries, and able to open windows without a
# display (scripts/wine.reg); the registry files given go in after it.
# SPRACHE is the Linux locale Wine takes its Windows language from: C.UTF-8
# (the default) gives English; any other is generated into $ordner/locale, for
# Wine only, since this shell has no such locale. Wine opens names with
# umlauts only in a UTF-8 locale.
wine_vorbereiten() {
    local sprache=${1:-C.UTF-8}
    (($# > 0)) && shift
    finde_wine || fehler "Wine is not installed (Debian packages wine, wine64)"
    export WINEPREFIX=$ordner/wine WINEDEBUG=-all
    testumgebung_wine=1  # its server is ended on exit; never that of a Wine of the user's
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wine_umgebung=(LANG="$sprache" LC_ALL="$sprache")
    if [[ $sprache != C.UTF-8 ]]; then
        erzeuge_locale "$sprache"
        wine_umgebung=(LOCPATH="$ordner/locale" "${wine_umgebung[@]}")
    fi
    # The display driver is chosen when the server starts: no display now, and
    # the server ended, so that the next start finds the settings and any display.
    DISPLAY='' timeout 300 env "${wine_umgebung[@]}" "$wine" wineboot -i >/dev/null 2>&1 || true
    wine_einstellen "$testumgebung_quellen/scripts/wine.reg" "$@"
}

# wine_einstellen REG-DATEI...: the registry files into the prepared Wine, its
# server then ended, so that the next program starts with the settings. A
# server of their own stays up from before the first to after the last: the
# one that wineboot leaves to end by itself may end just as regedit starts
# (wine_starten tells how), and regedit once failed right after wineboot,
# with "ShellExecuteEx failed: Internal error".
wine_einstellen() {
    local reg
    wine_neu_starten
    "$wineserver" -p >"$ordner/wine-einstellen.log" 2>&1 ||
        fehler "Wine's server did not start in $WINEPREFIX: $(cat "$ordner/wine-einstellen.log")"
    for reg in "$@"; do
        DISPLAY='' timeout 120 env "${wine_umgebung[@]}" "$wine" regedit /S "$reg" ||
            fehler "Wine did not take the registry settings of $reg"
    done
    wine_neu_starten
}

# ohne_wine_ueberspringen PAKETE WERKZEUG...: a skip unless Wine and every tool are there.
ohne_wine_ueberspringen() {
    ohne_werkzeuge ueberspringen "$@"
    finde_wine || ueberspringen "Wine is not installed (Debian packages wine, wine64)"
}

# Runs a Windows program (or a Wine tool such as msiexec) in the prepared Wine,
# in its language.
mit_wine() { env "${wine_umgebung[@]}" "$wine" "$@"; }

# Ends the server and waits for it; the next program starts it afresh.
wine_neu_starten() {
    { "$wineserver" -k; "$wineserver" -w; } 2>/dev/null || true
}

# wine_starten: the prepared Wine's server started to stay until it is ended
# (wine_neu_starten, or the end of the script), and a program run in it with
# the display as it is now, which brings up Wine's own services. Left to
# itself the server ends a second after the last Windows program has ended,
# and a program that starts while it ends has its connection reset ("wine
# client error:0: recvmsg: Connection reset by peer") and fails before it ran;
# so every program of a pass, however long the pause before it, finds the same
# running server. A Wine that does not start ends the script with a message
# that says so, not as a failed test.
wine_starten() {
    local status=0
    wine_neu_starten
    # The server and Wine's services keep what they were given as output
    # open: a file, not a pipe that would never end.
    "$wineserver" -p >"$ordner/wine-start.log" 2>&1 ||
        fehler "Wine's server did not start in $WINEPREFIX: $(cat "$ordner/wine-start.log")"
    timeout 120 env "${wine_umgebung[@]}" "$wine" cmd /c exit 0 >>"$ordner/wine-start.log" 2>&1 ||
        status=$?
    ((status == 0)) || fehler "Wine did not run a program in $WINEPREFIX within 120 s" \
        "(status $status): $(cat "$ordner/wine-start.log")"
}

# A registry file that sets the system's DPI, as a window finds it at its start.
dpi_reg() {
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$1" \
        >"$ordner/dpi-$1.reg"
    echo "$ordner/dpi-$1.reg"
}

# Paths as a Windows program sees them: on Wine's drive Z:.
windowspfad() { printf 'Z:%s' "${1//\//\\}"; }

# --- languages ----------------------------------------------------------------------
# erzeuge_locale LOCALE: a locale such as de_DE.UTF-8 generated into
# $ordner/locale, for the programs given LOCPATH=$ordner/locale alone.
erzeuge_locale() {
    mkdir -p "$ordner/locale"
    [[ -d $ordner/locale/$1 ]] ||
        localedef -i "${1%%.*}" -f UTF-8 "$ordner/locale/$1" >/dev/null 2>&1 || true
    [[ -d $ordner/locale/$1 ]] || fehler "localedef made no $1 (Debian package locales)"
}

# The locale that speaks a language of the program: de or en.
locale_fuer() {
    case $1 in
        de) echo de_DE.UTF-8 ;;
        en) echo en_US.UTF-8 ;;
        *) fehler "no language $1 (de or en)" ;;
    esac
}

# sprache_waehlen de|en: the language of the programs started from here on, set
# as a desktop sets it (LANGUAGE and LANG, with the locale generated), and of
# the texts that uebersetzt gives.
sprache_waehlen() {
    testsprache=$1
    local locale
    locale=$(locale_fuer "$1")
    erzeuge_locale "$locale"
    # This shell cannot load the locale (it read LOCPATH at its start) and would say so.
    {
        export LOCPATH="$ordner/locale" LANG="$locale" LANGUAGE="$1"
        unset LC_ALL LC_MESSAGES
    } 2>/dev/null
}

# uebersetzt TEXT: the program's German TEXT in the language sprache_waehlen
# chose, as the program's catalogue (src/wortlaut/LANGUAGE.po) gives it.
uebersetzt() {
    if [[ ${testsprache:-de} == de ]]; then
        printf '%s' "$1"
    else
        python3 "$testumgebung_quellen/src/wortlaut/katalog.py" uebersetze \
            "$testumgebung_quellen/src/wortlaut/$testsprache.po" "$1"
    fi
}
