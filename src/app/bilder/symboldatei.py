#!/usr/bin/env python3
"""Writes a Windows icon file (.ico) from square RGBA PNG images.

    symboldatei.py ZIEL.ico BILD.png ...

Images of 256 pixels are stored as PNG, as Windows Vista and later read them;
smaller ones as 32-bit bitmaps with an AND mask, which every reader of icons
understands. Only 8-bit RGBA PNGs without interlacing are read: those are what
this folder holds, and anything else is refused rather than guessed at.
"""
import struct
import sys
import zlib


def chunks(daten):
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    stelle = 8
    while stelle < len(daten):
        (laenge,) = struct.unpack(">I", daten[stelle:stelle + 4])
        art = daten[stelle + 4:stelle + 8]
        yield art, daten[stelle + 8:stelle + 8 + laenge]
        stelle += 12 + laenge


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def rgba_zeilen(daten):
    """The image's rows, top to bottom, each as bytes R G B A per pixel."""
    kopf = None
    idat = b""
    for art, inhalt in chunks(daten):
        if art == b"IHDR":
            kopf = struct.unpack(">IIBBBBB", inhalt)
        elif art == b"IDAT":
            idat += inhalt
    breite, hoehe, tiefe, farbart, _, _, zeilensprung = kopf
    if tiefe != 8 or farbart != 6 or zeilensprung != 0:
        raise ValueError("only 8-bit RGBA PNGs without interlacing are read")
    roh = zlib.decompress(idat)
    schritt = breite * 4
    zeilen = []
    vorige = bytearray(schritt)
    stelle = 0
    for _ in range(hoehe):
        filter_art = roh[stelle]
        zeile = bytearray(roh[stelle + 1:stelle + 1 + schritt])
        stelle += 1 + schritt
        for i in range(schritt):
            links = zeile[i - 4] if i >= 4 else 0
            oben = vorige[i]
            oben_links = vorige[i - 4] if i >= 4 else 0
            if filter_art == 1:
                zeile[i] = (zeile[i] + links) & 0xFF
            elif filter_art == 2:
                zeile[i] = (zeile[i] + oben) & 0xFF
            elif filter_art == 3:
                zeile[i] = (zeile[i] + (links + oben) // 2) & 0xFF
            elif filter_art == 4:
                zeile[i] = (zeile[i] + paeth(links, oben, oben_links)) & 0xFF
            elif filter_art != 0:
                raise ValueError("unknown PNG row filter %d" % filter_art)
        zeilen.append(bytes(zeile))
        vorige = zeile
    return breite, hoehe, zeilen


def als_bitmap(daten):
    """A 32-bit icon bitmap: header, BGRA rows bottom-up, then the AND mask."""
    breite, hoehe, zeilen = rgba_zeilen(daten)
    farben = bytearray()
    maske = bytearray()
    maskenschritt = ((breite + 31) // 32) * 4
    for zeile in reversed(zeilen):
        maskenzeile = bytearray(maskenschritt)
        for x in range(breite):
            r, g, b, a = zeile[4 * x:4 * x + 4]
            farben += bytes((b, g, r, a))
            if a == 0:
                maskenzeile[x // 8] |= 0x80 >> (x % 8)
        maske += maskenzeile
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, 2 * hoehe, 1, 32, 0,
                       len(farben) + len(maske), 0, 0, 0, 0)
    return breite, hoehe, kopf + bytes(farben) + bytes(maske)


def eintrag(pfad):
    with open(pfad, "rb") as datei:
        daten = datei.read()
    breite, hoehe, _ = rgba_zeilen(daten)
    if breite != hoehe:
        raise ValueError("%s: an icon image must be square" % pfad)
    if breite >= 256:
        return breite, hoehe, daten
    return als_bitmap(daten)


def main(argumente):
    if len(argumente) < 2:
        sys.exit("usage: symboldatei.py ZIEL.ico BILD.png ...")
    ziel, bilder = argumente[0], argumente[1:]
    eintraege = sorted((eintrag(pfad) for pfad in bilder), key=lambda e: e[0])
    ausgabe = struct.pack("<HHH", 0, 1, len(eintraege))
    stelle = 6 + 16 * len(eintraege)
    for breite, hoehe, inhalt in eintraege:
        # 256 is written as 0 in the one-byte size fields.
        ausgabe += struct.pack("<BBBBHHII", breite % 256, hoehe % 256, 0, 0, 1, 32,
                               len(inhalt), stelle)
        stelle += len(inhalt)
    for _, _, inhalt in eintraege:
        ausgabe += inhalt
    with open(ziel, "wb") as datei:
        datei.write(ausgabe)


if __name__ == "__main__":
    main(sys.argv[1:])
