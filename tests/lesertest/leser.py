"""Valdrome's output read back by independent DXF readers: ezdxf and GDAL's ogrinfo.

Usage: /usr/bin/python3 leser.py PATH/TO/valdrome

Writes a set of layer lists (and a mapping file), converts each with the
program on its command line under many settings and loads every DXF file with ezdxf and
ogrinfo. The expected layers and labels are worked out here from the list
itself, with this file's own copy of the name clean-up and attribute tables.
"""

import logging
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

# --- What a list should give ------------------------------------------------

SONDERZ = [  # replacements in this order, each one pass over the whole name
    (b"\x8e", b"\xc4"), (b"\x99", b"\xd6"), (b"\x9a", b"\xdc"), (b"\x84", b"\xe4"),
    (b"\x94", b"\xf6"), (b'"', b"\xf6"), (b"\x81", b"\xfc"), (b"\xe1", b"ss"),
    (b",", b"."), (b")", b"-"), (b"(", b"-"), (b"<", b"-"), (b">", b"-"),
    (b"=", b" "), (b"/", b" "), (b":", b" "), (b"__", b"_"), (b"  ", b" "),
    (b"\x01", b"  "),
]

STIFT = {str(n): w for n, w in zip(range(1, 9), "13 18 25 35 50 70 100 140".split())}
STRICH = {"1": "Continuous", **{str(n): f"ACAD_ISO{n:02d}W100" for n in range(2, 16)}}
FARBE = dict(zip(
    [str(n) for n in range(1, 16)] + [str(-n) for n in range(1, 16)],
    ("7 2 4 100 220 240 180 40 41 51 52 32 22 34 202 "
     "250 54 134 84 212 242 148 24 9 62 55 35 25 15 176").split()))

OHNE = {"farbe": "7", "strich": "Continuous", "stift": "-3"}  # attribute not carried


def zeilen(daten):
    """Lines of a file; a line ends at CR LF, LF or a lone CR."""
    teile = re.split(rb"\r\n|\n|\r", daten)
    return teile[:-1] if teile[-1] == b"" else teile


def sonderz(name):
    for alt, neu in SONDERZ:
        name = name.replace(alt, neu)
    return name


def ist_zahl(drei):
    return re.fullmatch(rb" *[+-]?[0-9]+ *", drei) is not None


def konfig_lesen(daten):
    listen = {"stift": [], "strich": [], "farbe": []}
    for zeile in zeilen(daten):
        if zeile.startswith(b"Stift") and ist_zahl(zeile[-3:]):
            art, wert = "stift", zeile[-3:]
        elif zeile.startswith(b"Strich") and zeile[12:16] in (b"Cont", b"ACAD"):
            art, wert = "strich", zeile[-14:]
        elif zeile.startswith(b"Farbe") and ist_zahl(zeile[-3:]):
            art, wert = "farbe", zeile[-3:]
        else:
            continue
        if len(listen[art]) == 30:
            break
        listen[art].append(wert.strip(b" ").decode("cp1252"))
    return listen


def konfiguriert(listen, art, code):
    zahlen = [str(n) for n in range(1, 16)]
    if code in zahlen:
        eintrag = int(code)
    elif art == "farbe" and code.startswith("-") and code[1:] in zahlen:
        eintrag = 15 + int(code[1:])
    else:
        eintrag = 1
    liste = listen[art]
    return liste[eintrag - 1] if eintrag <= len(liste) and liste[eintrag - 1] else OHNE[art]


def attribut(art, roh, schalter, listen):
    if art not in schalter:
        return OHNE[art]
    code = roh.strip(b" ").decode("cp1252")
    if listen is not None:
        return konfiguriert(listen, art, code)
    tabelle = {"farbe": (FARBE, "7"), "strich": (STRICH, "Continuous"), "stift": (STIFT, "25")}
    werte, standard = tabelle[art]
    return werte.get(code, standard)


def erwartet(liste, fall, listen):
    """(name, colour, linetype, lineweight, description) of every layer record, in
    list order. The description is the other name, with descriptions asked for."""
    ebene1 = ebene2 = b""
    layer = []
    for zeile in zeilen(liste):
        if zeile.startswith(b"eF"):
            break
        art = zeile[:1]
        if art == b"g":
            ebene1 = sonderz(zeile[2:29].strip(b" "))
        elif art == b"b":
            ebene2 = sonderz(zeile[2:29].strip(b" "))
        elif art == b"u":
            lang, kurz = (sonderz(feld.strip(b" ")) for feld in (zeile[2:29], zeile[31:39]))
            if fall["lang"] == "beide":
                # Allplan's "Kurz-/Langname": no other name is left to describe.
                name, anderer = kurz.ljust(10, b"_") + b"_" + lang, b""
            else:
                name, anderer = (lang, kurz) if fall["lang"] else (kurz, lang)
            teile = [[], [ebene1], [ebene2], [ebene1, ebene2]][fall["modus"]] + [name]
            layer.append((
                b"-".join(teile).decode("cp1252"),
                int(attribut("farbe", zeile[52:55], fall["attribute"], listen)),
                attribut("strich", zeile[49:51], fall["attribute"], listen),
                int(attribut("stift", zeile[46:48], fall["attribute"], listen)),
                anderer.decode("cp1252") if fall.get("beschreibung") else "",
            ))
        else:
            break
    return layer


# --- Test lists ------------------------------------------------------------


def satz(art, lang=b"", kurz=b"", stift=b"", strich=b"", farbe=b"", ende=None):
    """One fixed-column record; ende cuts the line after that many columns."""
    zeile = (art + b" " + lang.ljust(27) + b"  " + kurz.ljust(8) + b" " * 7
             + stift.rjust(2) + b" " + strich.rjust(2) + b" " + farbe.rjust(3))
    return zeile[:ende] if ende else zeile


def gemischte_liste():
    z = [
        satz(b"u", b"Vor jeder Gruppe", b"VORGRP", b"1", b"1", b"1"),
        satz(b"g", b"Rohbau (Gesch\x94\xe1e)"),
        satz(b"b", b"W\x84nde/St\x81tzen"),
        satz(b"u", b"Wand (tragend)", b"WTR", b"2", b"2", b"2"),
        satz(b"u", b"\x8e\x99\x9a \x84\x94\x81 \xe1", b"\x8e\x99\x9a\x84\x94\x81\xe1", b" 3", b" 3", b" -3"),
        satz(b"u", b'Zoll "12" a,b', b'Z"1,2', b"3 ", b"3 ", b"-15"),
        satz(b"u", b"<Achse> = 1:50", b"<A>=1:5", b"4", b"4", b"-1"),
        satz(b"u", b"a___b    c", b"a__b  c", b"5", b"5", b"3"),
        satz(b"u", b"x\x01y \x01 z", b"x\x01y", b"6", b"6", b"4"),
        satz(b"u", b"Ende mit Doppelpunkt:", b"EMD:", b"7", b"7", b"-4"),
        satz(b"u", b"=Anfang", b"/ANF", b"8", b"8", b"5"),
        satz(b"u", b"Caf\x82 bleibt", b"CAF\x82", b"9", b"9", b"-5"),
        satz(b"b", b"Decken"),
        satz(b"u", b"Decke 1", b"D1", b"", b"10", b"6"),
        satz(b"u", b"Decke 2", b"D2", b"01", b"11", b"-6"),
        satz(b"u", b"Decke 3", b"D3", b"15", b"12", b"7"),
        satz(b"u", b"eF am Anfang geht weiter", b"eFWEITER", b"-1", b"13", b"-7"),
        satz(b"g", b"Ausbau"),
        satz(b"u", b"Gel\x84nder", b"GEL", b"1", b"14", b"8"),
        satz(b"u", b"Bel\x84ge", b"BEL", b"2", b"15", b"-8"),
        satz(b"u", b"Ohne Codes", b"OHNE", ende=45),
        satz(b"u", b"Ohne Kurzname", ende=30),
        satz(b"u", b"Stil 02", b"S02", b"3", b"02", b"9"),
        satz(b"b", b"T\x81ren + Fenster"),
        satz(b"u", b"T\x81r", b"T", b"4", b"16", b"-9"),
        satz(b"u", b"Fenster", b"F", b"5", b"-1", b"10"),
        satz(b"u", b"F11", b"F11", b"6", b"", b"-10"),
        satz(b"u", b"F12", b"F12", b"7", b"1", b"11"),
        satz(b"u", b"F13", b"F13", b"8", b"2", b"-11"),
        satz(b"u", b"F14", b"F14", b"1", b"3", b"12"),
        satz(b"u", b"F15", b"F15", b"2", b"4", b"-12"),
        satz(b"u", b"F16", b"F16", b"3", b"5", b"13"),
        satz(b"u", b"F17", b"F17", b"4", b"6", b"-13"),
        satz(b"u", b"F18", b"F18", b"5", b"7", b"14"),
        satz(b"u", b"F19", b"F19", b"6", b"8", b"-14"),
        satz(b"u", b"F20", b"F20", b"7", b"9", b"15"),
        satz(b"u", b"F21", b"F21", b"8", b"10", b"16"),
        satz(b"u", b"F22", b"F22", b"1", b"11", b"0"),
        satz(b"u", b"F23", b"F23", b"2", b"12", b"-0"),
        satz(b"u", b"F24", b"F24", b"3", b"13", b""),
        b"eF",
        satz(b"u", b"Nach dem Ende", b"NACH", b"1", b"1", b"1"),
    ]
    return z


def grosse_liste(anzahl):
    umlaute = [b"\x8e", b"\x99", b"\x9a", b"\x84", b"\x94", b"\x81", b"\xe1"]
    z = []
    for i in range(anzahl):
        if i % 400 == 0:
            z.append(satz(b"g", b"Geb\x84ude %d" % (i // 400)))
        if i % 40 == 0:
            z.append(satz(b"b", b"Gruppe (%d)" % (i // 40)))
        u = umlaute[i % len(umlaute)]
        z.append(satz(b"u", b"Layer %s%05d, Teil %d" % (u, i, i % 7), b"L%s%05d" % (u, i),
                      b"%d" % (i % 10), b"%d" % (i % 17), b"%d" % (i % 31 - 15)))
    return z


KONFIG = b"\r\n".join([
    b"; Zuordnung fuer Valdrome",
    *[b"Stift %-4d%3d" % (n, w) for n, w in enumerate(
        [5, 9, 15, 20, 30, 40, 53, 60, 80, 90, 106], start=1)],
    b"Strich 1    ACAD_ISO03W100",
    b"Strich 2    Continuous",
    b"Strich 3    cont",  # other letter case: ignored
    *[b"Strich %-4dACAD_ISO%02dW100" % (n, n + 4) for n in range(3, 9)],
    *[b"Farbe %-4d%3d" % (n, 10 * n + 1) for n in range(1, 16)],
    *[b"Farbe %-4d%3d" % (-n, 200 + n) for n in range(1, 6)],
    b"Stift 7",  # no number in the last three columns: ignored
]) + b"\r\n"


ALLE = {"farbe", "strich", "stift"}

# name mode, long/short names, labels, attributes carried, mapping file, list, line end
FAELLE = [
    dict(modus=0, lang=True, labels=True, attribute=ALLE, konfig=False),
    dict(modus=1, lang=True, labels=False, attribute=ALLE, konfig=True),
    dict(modus=2, lang=True, labels=True, attribute=set(), konfig=False),
    dict(modus=3, lang=True, labels=True, attribute={"farbe"}, konfig=True),
    dict(modus=0, lang=False, labels=False, attribute={"strich"}, konfig=False),
    dict(modus=1, lang=False, labels=True, attribute={"stift"}, konfig=True),
    dict(modus=2, lang=False, labels=True, attribute={"farbe", "strich"}, konfig=False),
    dict(modus=3, lang=False, labels=True, attribute=ALLE, konfig=True),
    dict(modus=0, lang=True, labels=True, attribute={"strich", "stift"}, konfig=True,
         beschreibung=True),
    dict(modus=3, lang=True, labels=False, attribute={"farbe", "stift"}, konfig=False),
    dict(modus=2, lang=False, labels=True, attribute=ALLE, konfig=False, beschreibung=True),
    dict(modus=2, lang="beide", labels=True, attribute=ALLE, konfig=True, beschreibung=True),
    dict(modus=3, lang=True, labels=True, attribute=ALLE, konfig=False, ende=b"\n"),
    dict(modus=1, lang=False, labels=True, attribute=ALLE, konfig=True, ende=b"\r"),
    dict(modus=3, lang=True, labels=True, attribute=ALLE, konfig=False, liste="gross"),
    dict(modus=0, lang=False, labels=True, attribute=ALLE, konfig=True, liste="gross"),
    dict(modus=3, lang=True, labels=True, attribute=ALLE, konfig=False, liste="gross",
         beschreibung=True),
]

SCHALTER = {"farbe": "--farbe", "strich": "--strich", "stift": "--stift"}


# --- Reading back ------------------------------------------------------------


class Meldungen(logging.Handler):
    """Collects what ezdxf logs while it reads a file."""

    def __init__(self):
        super().__init__(logging.WARNING)
        self.texte = []

    def emit(self, record):
        self.texte.append(record.getMessage())


def mit_ezdxf(dxf, layer, labels):
    meldungen = Meldungen()
    logging.getLogger("ezdxf").addHandler(meldungen)
    try:
        doc = ezdxf.readfile(dxf)
    finally:
        logging.getLogger("ezdxf").removeHandler(meldungen)
    fehler = [f"ezdxf meldet beim Lesen: {t}" for t in meldungen.texte]
    if doc.encoding != "cp1252":
        fehler.append(f"Zeichensatz {doc.encoding}")

    # ezdxf adds the layer "Defpoints" that AutoCAD wants when a file has none.
    # A description is what AutoCAD's layer manager shows in its column of that
    # name; without one a layer has no extended data of its application.
    gelesen = [(l.dxf.name, l.dxf.color, l.dxf.linetype, l.dxf.lineweight,
                l.description if l.has_xdata("AcAecLayerStandard") else None)
               for l in doc.layers if l.dxf.name != "Defpoints"]
    soll = [("0", 7, "Continuous", -3, None)] + [(*l[:4], l[4] or None) for l in layer]
    if gelesen != soll:
        fehler.append(unterschied("Layertabelle", soll, gelesen))
    fremd = [l[2] for l in gelesen if l[2] not in doc.linetypes]
    if fremd:
        fehler.append(f"Linientypen ohne Eintrag in LTYPE: {sorted(set(fremd))}")
    for l in doc.layers:  # owner: the LAYER table; plot style: a placeholder object
        stil = doc.entitydb.get(l.dxf.get("plotstyle_handle"))
        if (l.dxf.owner != doc.layers.head.dxf.handle or stil is None
                or stil.dxftype() != "ACDBPLACEHOLDER"):
            fehler.append(f"Layer {l.dxf.name!r}: Besitzer {l.dxf.owner}, Plotstil {stil}")

    texte = [(e.dxftype(), e.dxf.text, e.dxf.layer, tuple(e.dxf.insert))
             for e in doc.modelspace()]
    soll_texte = [("TEXT", n, n, (0.0, -4.0 * i, 0.0))
                  for i, (n, *_rest) in enumerate(layer)] if labels else []
    if texte != soll_texte:
        fehler.append(unterschied("Beschriftungen", soll_texte, texte))

    # Last, as audit() quietly mends some things it does not report (layer owners).
    pruefung = doc.audit()
    fehler += [f"audit-Fehler {e.code}: {e.message}" for e in pruefung.errors]
    fehler += [f"audit-Korrektur {e.code}: {e.message}" for e in pruefung.fixes]
    return fehler


def mit_ogrinfo(dxf, layer, labels):
    lauf = subprocess.run(
        ["ogrinfo", "--config", "DXF_ENCODING", "CP1252", "-ro", "-al", "-q", str(dxf)],
        capture_output=True)
    fehler = []
    if lauf.returncode != 0 or lauf.stderr:
        fehler.append(f"ogrinfo, Status {lauf.returncode}: {lauf.stderr.decode(errors='replace')}")
    anfang = "  Layer (String) = "
    gelesen = [z[len(anfang):] for z in lauf.stdout.decode("utf-8").split("\n")
               if z.startswith(anfang)]
    soll = [n for n, *_rest in layer] if labels else []
    if gelesen != soll:
        fehler.append(unterschied("ogrinfo, Layer der Beschriftungen", soll, gelesen))
    return fehler


def unterschied(was, soll, ist):
    for i, (s, g) in enumerate(zip(soll, ist)):
        if s != g:
            return f"{was}, Eintrag {i}: erwartet {s!r}, gelesen {g!r}"
    return f"{was}: {len(soll)} erwartet, {len(ist)} gelesen"


# --- Layer names that AutoCAD would not take ---------------------------------


def layersaetze(dxf):
    """The LAYER records of a file as it stands: pairs of code 0 and value LAYER."""
    z = dxf.read_bytes().split(b"\r\n")
    return sum(1 for i in range(0, len(z) - 1, 2) if z[i].strip() == b"0" and z[i + 1] == b"LAYER")


def namenspruefung(programm, ordner):
    """A list whose names pass the check loads in ezdxf with as many layers as
    the file has LAYER records, and the program says nothing; one with a name
    twice, by case only, loses a layer there, as in AutoCAD, and the program
    said so."""
    sauber = [satz(b"g", b"Rohbau"), satz(b"u", b"Wand", b"W"), satz(b"u", b"W\x84nde (alt)", b"WA"),
              satz(b"g", b"Ausbau"), satz(b"u", b"Wand", b"W"), satz(b"u", b"T\x81r 1/2", b"T")]
    doppelt = [satz(b"u", b"Wand", b"W"), satz(b"u", b"Decke", b"D"), satz(b"u", b"WAND", b"W")]
    faelle = [("sauber", sauber, ["--ebene1"], None),
              ("doppelt", doppelt, [], "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt")]
    fehler = []
    for name, zeilen_der_liste, einstellungen, warnung in faelle:
        liste = ordner / f"namen-{name}.txt"
        liste.write_bytes(b"\r\n".join(zeilen_der_liste) + b"\r\n")
        dxf = ordner / f"namen-{name}.dxf"
        lauf = subprocess.run([programm, "--still", *einstellungen, str(liste), str(dxf)],
                              capture_output=True, env={"LANGUAGE": "de"})
        meldung = lauf.stderr.decode("utf-8", errors="replace")
        if lauf.returncode != 0:
            fehler.append(f"{name}: Status {lauf.returncode}: {meldung}")
            continue
        if warnung is None and meldung:
            fehler.append(f"{name}: unerwartete Meldung: {meldung}")
        if warnung is not None and warnung not in meldung:
            fehler.append(f"{name}: keine Warnung über den doppelten Namen: {meldung!r}")
        saetze = layersaetze(dxf)
        geladen = len([l for l in ezdxf.readfile(dxf).layers if l.dxf.name != "Defpoints"])
        if saetze != 1 + sum(1 for z in zeilen_der_liste if z.startswith(b"u")):
            fehler.append(f"{name}: {saetze} LAYER-Sätze in der Datei")
        if (geladen == saetze) != (warnung is None):
            fehler.append(f"{name}: ezdxf lädt {geladen} Layer aus {saetze} LAYER-Sätzen")
    print("Layernamen: " + ("in Ordnung" if not fehler else f"{len(fehler)} Fehler"))
    for f in fehler:
        print("    " + f)
    return bool(fehler)


# --- Run ---------------------------------------------------------------------


def main():
    programm = sys.argv[1]
    listen = {"gemischt": gemischte_liste(), "gross": grosse_liste(3000)}
    fehlschlaege = 0
    with tempfile.TemporaryDirectory(prefix="valdrome-leser-") as ordner:
        ordner = Path(ordner)
        konfig = ordner / "valdrome.cfg"
        konfig.write_bytes(KONFIG)
        for nummer, fall in enumerate(FAELLE):
            ende = fall.get("ende", b"\r\n")
            daten = ende.join(listen[fall.get("liste", "gemischt")]) + ende
            liste = ordner / f"liste{nummer}.txt"
            liste.write_bytes(daten)
            dxf = ordner / f"ausgabe{nummer}.dxf"

            layer = erwartet(daten, fall, konfig_lesen(KONFIG) if fall["konfig"] else None)
            schluessel = [n.lower() for n, *_rest in layer]
            assert len(set(schluessel)) == len(schluessel), f"Fall {nummer}: doppelte Namen"

            argumente = [programm, "--ersetzen", "--still"]
            argumente += {True: [], False: ["--kurz"], "beide": ["--kurz-lang"]}[fall["lang"]]
            argumente += ["--ebene1"] if fall["modus"] & 1 else []
            argumente += ["--ebene2"] if fall["modus"] & 2 else []
            argumente += ["--beschriftung"] if fall["labels"] else []
            argumente += ["--beschreibung"] if fall.get("beschreibung") else []
            argumente += [SCHALTER[a] for a in sorted(fall["attribute"])]
            argumente += [f"--konfig={konfig}" if fall["konfig"] else "--ohne-konfig"]
            argumente += [str(liste), str(dxf)]
            lauf = subprocess.run(argumente, capture_output=True)
            if lauf.returncode != 0:
                fehler = [f"Umwandlung, Status {lauf.returncode}: {lauf.stderr.decode(errors='replace')}"]
            else:
                try:
                    fehler = mit_ezdxf(dxf, layer, fall["labels"])
                except Exception as e:  # a file ezdxf cannot load at all
                    fehler = [f"ezdxf.readfile: {type(e).__name__}: {e}"]
                fehler += mit_ogrinfo(dxf, layer, fall["labels"])
            art = {k: v for k, v in fall.items() if k != "attribute"}
            print(f"Fall {nummer} {art} {sorted(fall['attribute'])}: {len(layer)} Layer, "
                  + ("in Ordnung" if not fehler else f"{len(fehler)} Fehler"))
            for f in fehler:
                print("    " + f)
            fehlschlaege += bool(fehler)
        namen_falsch = namenspruefung(programm, ordner)
    print(f"{len(FAELLE) - fehlschlaege} von {len(FAELLE)} Fällen in Ordnung")
    return 1 if fehlschlaege or namen_falsch else 0


if __name__ == "__main__":
    sys.exit(main())
