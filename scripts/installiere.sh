#!/usr/bin/env bash
# Installs those of the Debian packages given that are missing, with apt-get
# (through sudo unless run as root). Nothing happens when all are there.
#
#   scripts/installiere.sh PAKET...
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "not a Debian system: install these yourself if missing: $*" >&2
    exit 0
fi
fehlend=()
for paket in "$@"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' ||
        fehlend+=("$paket")
done
((${#fehlend[@]} == 0)) && exit 0

if ! command -v apt-get >/dev/null; then
    echo "FAIL: missing packages, and no apt-get to install them: ${fehlend[*]}" >&2
    exit 1
fi
als_root=()
[[ $(id -u) -ne 0 ]] && als_root=(sudo)
"${als_root[@]}" apt-get update
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
