#!/usr/bin/env bash
# Signs a Windows program or MSI package in place with Authenticode (SHA-256,
# Debian's osslsigncode), with the certificate and key of a PKCS#12 file and,
# when an address is given, a time stamp from that RFC 3161 server, so that
# the signature outlives the certificate.
#
#   signieren.sh FILE PFX [TIME-STAMP-URL]
#
# The PKCS#12 file's password comes from the environment,
# VALDROME_SIGNATUR_PASSWORT, and reaches osslsigncode through a pipe from
# the shell's own printf: never on a command line, in a file or in a log.
set -euo pipefail

datei=${1:?usage: signieren.sh FILE PFX [TIME-STAMP-URL]}
pfx=${2:?usage: signieren.sh FILE PFX [TIME-STAMP-URL]}
zeitstempel=()
[[ -n ${3:-} ]] && zeitstempel=(-ts "$3")
if [[ ! -v VALDROME_SIGNATUR_PASSWORT ]]; then
    echo "signieren.sh: VALDROME_SIGNATUR_PFX is set, but VALDROME_SIGNATUR_PASSWORT is not" >&2
    exit 1
fi

# osslsigncode writes a new file; it takes the place of the unsigned one whole.
signiert=$datei.signiert
printf '%s' "$VALDROME_SIGNATUR_PASSWORT" |
    osslsigncode sign -pkcs12 "$pfx" -readpass /dev/stdin -h sha256 -n Valdrome "${zeitstempel[@]}" \
        -in "$datei" -out "$signiert" >/dev/null
mv -f "$signiert" "$datei"
echo "signed: $datei"
