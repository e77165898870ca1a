#!/usr/bin/env python3
"""Makes an MSI package from wixl the same for the same contents.

    msi_fest.py PAKET.msi SEKUNDEN

wixl writes the time of the build into the package's summary information
(created, last saved) and a random package code. This sets both times to
SEKUNDEN (SOURCE_DATE_EPOCH) and the package code to a GUID derived from the
package's bytes, in place: the values keep their lengths, so nothing else of
the file moves. The summary information is a property set (MS-OLEPS) that
wixl writes in one piece; anything else is refused rather than guessed at.
"""
import hashlib
import struct
import sys
import uuid

# The summary information's format id, as stored (FMTID_SummaryInformation).
FORMAT = uuid.UUID("F29F85E0-4FF9-1068-AB91-08002B27B3D9").bytes_le
PAKETCODE, ERSTELLT, GESPEICHERT = 9, 12, 13  # PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM
VT_LPSTR, VT_FILETIME = 0x1E, 0x40


def eigenschaften(daten):
    """The offsets of the values of the summary information's properties, by id."""
    fundstelle = daten.find(FORMAT)
    if fundstelle < 28 or daten.find(FORMAT, fundstelle + 1) != -1:
        raise ValueError("no single summary information")
    anfang = fundstelle - 28
    if daten[anfang:anfang + 2] != b"\xfe\xff":
        raise ValueError("summary information without its header")
    (abschnitt,) = struct.unpack_from("<I", daten, fundstelle + 16)
    abschnitt += anfang
    _, anzahl = struct.unpack_from("<II", daten, abschnitt)
    werte = {}
    for i in range(anzahl):
        kennung, stelle = struct.unpack_from("<II", daten, abschnitt + 8 + 8 * i)
        (typ,) = struct.unpack_from("<H", daten, abschnitt + stelle)
        werte[kennung] = (typ, abschnitt + stelle + 4)
    return werte


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: msi_fest.py PAKET.msi SEKUNDEN")
    pfad, sekunden = sys.argv[1], int(sys.argv[2])
    with open(pfad, "rb") as datei:
        daten = bytearray(datei.read())
    werte = eigenschaften(daten)

    # FILETIME: 100-nanosecond steps since 1601.
    zeit = struct.pack("<Q", (sekunden + 11644473600) * 10_000_000)
    for kennung in (ERSTELLT, GESPEICHERT):
        typ, stelle = werte.get(kennung, (None, 0))
        if typ != VT_FILETIME:
            raise ValueError(f"property {kennung} is no time")
        daten[stelle:stelle + 8] = zeit

    typ, stelle = werte.get(PAKETCODE, (None, 0))
    (laenge,) = struct.unpack_from("<I", daten, stelle)
    code = slice(stelle + 4, stelle + 4 + 38)
    if typ != VT_LPSTR or laenge < 39 or daten[code][:1] != b"{" or daten[code][-1:] != b"}":
        raise ValueError("the package code is no GUID")
    daten[code] = b"{00000000-0000-0000-0000-000000000000}"
    abgeleitet = uuid.UUID(bytes=hashlib.sha256(daten).digest()[:16], version=4)
    daten[code] = ("{%s}" % str(abgeleitet).upper()).encode("ascii")

    with open(pfad, "wb") as datei:
        datei.write(daten)


if __name__ == "__main__":
    main()
