#!/usr/bin/env bash
# Builds valdrome.exe and the MSI package signed, as a release is built, with a
# certificate authority, code-signing certificate and time-stamp server made
# for this run alone, and checks that both files carry a valid SHA-256
# signature of that certificate with a valid time stamp; that the password
# appears neither on osslsigncode's command line nor anywhere in the build
# folder; and that the signed program still converts under Wine, as the
# unsigned one does, and the signed package still installs and uninstalls.
#
#   signatur-test.sh BUILD-FOLDER VERSION UNSIGNED-valdrome.exe
#
# BUILD-FOLDER is kept from run to run, so that only the first run builds the
# whole program. Needs openssl, osslsigncode, wixl and Wine (Debian: openssl,
# osslsigncode, wixl, wine); without them it reports a skip (exit 77).
set -euo pipefail

verwendung="usage: signatur-test.sh BUILD-FOLDER VERSION UNSIGNED-valdrome.exe"
bau=${1:?$verwendung}
version=${2:?$verwendung}
unsigniert=${3:?$verwendung}
quellen=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/testumgebung.sh
source "$quellen/scripts/testumgebung.sh"

ohne_wine_ueberspringen "Debian packages openssl, osslsigncode, wixl, python3" openssl osslsigncode wixl python3
arbeitsordner
bau=$(realpath -m "$bau")
programm=$bau/valdrome.exe
paket=$bau/valdrome-$version-x64.msi

# --- a certificate authority of this run, and what it certifies --------------------
# A password with blanks and characters that a shell would expand.
passwort="Geheim $(openssl rand -hex 12) \$HOME \"'*"
cat >"$ordner/openssl.cnf" <<KONFIGURATION
[req]
distinguished_name = name
[name]
[stelle]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[signatur]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
[zeitstempel]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, timeStamping
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
[tsa]
default_tsa = zeitstempelstelle
[zeitstempelstelle]
serial = $ordner/zeitstempel.serial
signer_cert = $ordner/zeitstempel.crt
signer_key = $ordner/zeitstempel.key
certs = $ordner/stelle.crt
default_policy = 1.3.6.1.4.1.0.1
digests = sha256
signer_digest = sha256
accuracy = secs:1
ess_cert_id_chain = no
KONFIGURATION

# zertifikat NAME ERWEITERUNG BETREFF: NAME.key and NAME.crt, issued by the authority.
zertifikat() {
    openssl req -new -newkey rsa:2048 -nodes -keyout "$ordner/$1.key" -out "$ordner/$1.csr" \
        -subj "/CN=$3" -config "$ordner/openssl.cnf" 2>>"$ordner/openssl.log"
    openssl x509 -req -in "$ordner/$1.csr" -CA "$ordner/stelle.crt" -CAkey "$ordner/stelle.key" \
        -CAcreateserial -days 2 -out "$ordner/$1.crt" -extfile "$ordner/openssl.cnf" -extensions "$2" \
        2>>"$ordner/openssl.log"
}
{
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$ordner/stelle.key" -out "$ordner/stelle.crt" \
        -days 2 -subj "/CN=Valdrome Testzertifizierungsstelle" -config "$ordner/openssl.cnf" \
        -extensions stelle 2>>"$ordner/openssl.log" &&
        zertifikat signatur signatur "Valdrome Testsignatur" &&
        zertifikat zeitstempel zeitstempel "Valdrome Testzeitstempel" &&
        VALDROME_SIGNATUR_PASSWORT=$passwort openssl pkcs12 -export -inkey "$ordner/signatur.key" \
            -in "$ordner/signatur.crt" -certfile "$ordner/stelle.crt" -passout env:VALDROME_SIGNATUR_PASSWORT \
            -out "$ordner/signatur.pfx" 2>>"$ordner/openssl.log"
} || fehler "openssl made no certificates: $(cat "$ordner/openssl.log")"

python3 "$quellen/tests/paket/zeitstempelserver.py" "$ordner/port" "$ordner/openssl.cnf" \
    2>"$ordner/zeitstempel.log" &
merke_prozess $!
bis test -s "$ordner/port" || fehler "the time-stamp server did not start: $(cat "$ordner/zeitstempel.log")"

# osslsigncode as the build finds it, noting every argument it is given.
mkdir "$ordner/werkzeuge"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\nexec "%s" "$@"\n' \
    "$ordner/aufrufe" "$(command -v osslsigncode)" >"$ordner/werkzeuge/osslsigncode"
chmod +x "$ordner/werkzeuge/osslsigncode"

# --- built signed -------------------------------------------------------------------
echo "build: scripts/windows-build.sh -o $bau valdrome valdrome_msi, signed"
VALDROME_SIGNATUR_PFX=$ordner/signatur.pfx VALDROME_SIGNATUR_PASSWORT=$passwort \
    VALDROME_SIGNATUR_ZEITSTEMPEL=http://127.0.0.1:$(cat "$ordner/port")/ PATH=$ordner/werkzeuge:$PATH \
    "$quellen/scripts/windows-build.sh" -o "$bau" valdrome valdrome_msi >"$ordner/bau.log" 2>&1 ||
    fehler "the signed build failed: $(tail -n 30 "$ordner/bau.log")"

# Each file signed once, with the password read from a file (the pipe of signieren.sh).
[[ $(grep -c '^sign$' "$ordner/aufrufe") -eq 2 ]] || fehler "osslsigncode did not sign twice: $(cat "$ordner/aufrufe")"
grep -qx -- -readpass "$ordner/aufrufe" || fehler "osslsigncode was given no -readpass"
! grep -qF -- "$passwort" "$ordner/aufrufe" || fehler "the password stood on osslsigncode's command line"
# Nothing of the password in the build folder or its log; the certificate's path,
# which may be there, shows that the search reads the build's files.
grep -rqF -- "$ordner/signatur.pfx" "$bau" || fehler "the search finds not even the certificate's path in $bau"
treffer=$(grep -rlaF -- "$passwort" "$bau" "$ordner/bau.log" || true)
[[ -z $treffer ]] || fehler "the password is left in: $treffer"
echo "the password is on no command line and in no file of $bau"

# --- the signatures -------------------------------------------------------------------
# pruefe_signatur DATEI: a valid SHA-256 signature of this run's certificate,
# time-stamped by this run's server, as osslsigncode sees it.
pruefe_signatur() {
    local ausgabe
    ausgabe=$(osslsigncode verify -CAfile "$ordner/stelle.crt" -TSA-CAfile "$ordner/stelle.crt" -in "$1" 2>&1) ||
        fehler "osslsigncode verify rejects $1: $ausgabe"
    echo "osslsigncode verify -CAfile stelle.crt -TSA-CAfile stelle.crt -in $1:"
    echo "$ausgabe"
    for erwartet in 'Message digest algorithm *: SHA256' 'Subject: /CN=Valdrome Testsignatur$' \
        '^Timestamp Server Signature verification: ok$' '^Signature verification: ok$'; do
        grep -qE -- "$erwartet" <<<"$ausgabe" || fehler "osslsigncode verify of $1 lacks /$erwartet/"
    done
}
pruefe_signatur "$programm"
pruefe_signatur "$paket"
# The same check of the program built without a certificate fails.
! osslsigncode verify -CAfile "$ordner/stelle.crt" -in "$unsigniert" >"$ordner/unsigniert.log" 2>&1 ||
    fehler "osslsigncode verify accepts the unsigned $unsigniert"

# --- the signed program converts as the unsigned one does -----------------------------------
wine_vorbereiten C.UTF-8
export DISPLAY=
wine_starten
# Columns: kind 1, long name 3, short name 32, pen 47, line style 50, colour 53.
printf 'u Wand                         WAND            2  3   4\r\n' >"$ordner/liste.txt"
# umwandeln PROGRAMM NAME: the list converted by that valdrome.exe into $ordner/NAME.dxf.
umwandeln() {
    mit_wine "$1" --ohne-konfig -a "$(windowspfad "$ordner/liste.txt")" "$(windowspfad "$ordner/$2.dxf")" \
        >"$ordner/programm.log" 2>&1 || fehler "$1 could not convert (status $?)"
    [[ -s $ordner/$2.dxf ]] || fehler "$1 wrote no DXF file"
}
umwandeln "$programm" signiert
umwandeln "$unsigniert" unsigniert
cmp "$ordner/signiert.dxf" "$ordner/unsigniert.dxf" || fehler "the signed program's DXF differs from the unsigned one's"
echo "the signed valdrome.exe converts under Wine as the unsigned one does"

# --- the signed package installs --------------------------------------------------------------
programmordner="$WINEPREFIX/drive_c/Program Files/Valdrome"
mit_wine msiexec /i "$(windowspfad "$paket")" /qn || fehler "msiexec /i of the signed package failed with status $?"
cmp -s "$programmordner/valdrome.exe" "$programm" || fehler "the package did not install the signed valdrome.exe"
mit_wine msiexec /x "$(windowspfad "$paket")" /qn || fehler "msiexec /x of the signed package failed with status $?"
[[ ! -e $programmordner ]] || fehler "left in Program Files\\Valdrome: $(ls -A "$programmordner")"
echo "the signed package installs valdrome.exe and uninstalls"
echo "PASS"
