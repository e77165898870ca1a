#!/usr/bin/env bash
# Writes the manual pages of valdrome from its own help, so that they say what
# the program says: de/valdrome.1.gz from its German help (--hilfe), and
# en/valdrome.1.gz from its English help (--help), each with a name and
# description of its language (valdrome.de.h2m, valdrome.en.h2m).
#
#   handbuch.sh PATH/TO/valdrome OUTPUT_FOLDER
set -euo pipefail

programm=${1:?usage: handbuch.sh PATH/TO/valdrome OUTPUT_FOLDER}
ziel=${2:?usage: handbuch.sh PATH/TO/valdrome OUTPUT_FOLDER}
hier=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$ziel/de" "$ziel/en" "$ziel/locale"

# help2man writes its headings in the language of the locale it is given. The
# German one is made here when the system has not installed it, once: the
# folder keeps it for the next build.
deutsch=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    [[ -d $ziel/locale/$deutsch ]] ||
        localedef -i de_DE -f UTF-8 "$ziel/locale/$deutsch" 2>/dev/null || true
    export LOCPATH=$ziel/locale
fi

# LANGUAGE chooses the program's language before any other setting of the locale.
seite() {
    local sprache=$1 locale=$2 hilfe=$3
    LANGUAGE=$sprache help2man --no-info --no-discard-stderr --help-option="$hilfe" \
        --version-option=--version \
        --section=1 --locale="$locale" --include="$hier/valdrome.$sprache.h2m" \
        --output="$ziel/$sprache/valdrome.1" "$programm"
    gzip -9nf "$ziel/$sprache/valdrome.1"
}
seite de "$deutsch" --hilfe
seite en C.UTF-8 --help
