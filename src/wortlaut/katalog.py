#!/usr/bin/env python3
"""The program's catalogue: English beside the German texts of the sources.

  katalog.py erzeuge en.po Katalog.cpp   the catalogue as a sorted C++ table
  katalog.py pruefe en.po QUELLORDNER    every marked text of the sources has its
                                         English form, with the same placeholders
  katalog.py uebersetze en.po TEXT       TEXT in English, as the program shows it

German is the program's own language: a text in the sources is the key (the
msgid of the .po file) under which the English form (its msgstr) is found.
A text is marked for the catalogue by tr("...") or zuUebersetzen("..."),
also as adjacent literals or one raw literal R"(...)".
"""

import pathlib
import re
import sys

PLATZHALTER = re.compile(r"%[1-9]")
MARKIERT = re.compile(r'(?:\bvaldrome::|(?<![\w:.>]))(?:tr|zuUebersetzen)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)')
ROH = re.compile(r'(?:\bvaldrome::|(?<![\w:.>]))(?:tr|zuUebersetzen)\(\s*R"\((.*?)\)"', re.DOTALL)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}


def ohne_escapes(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def lies_po(pfad):
    """The pairs (msgid, msgstr) of a .po file, without its header (the empty msgid)."""
    eintraege, feld = [], None
    zeilen = pathlib.Path(pfad).read_text(encoding="utf-8").splitlines()
    for nummer, zeile in enumerate(zeilen, start=1):
        zeile = zeile.strip()
        if not zeile or zeile.startswith("#"):
            feld = None
            continue
        if zeile.startswith("msgid "):
            eintraege.append({"msgid": "", "msgstr": ""})
        if zeile.startswith(("msgid ", "msgstr ")):
            feld, _, zeile = zeile.partition(" ")
        literal = LITERAL.fullmatch(zeile.strip())
        if feld is None or not eintraege or literal is None:
            sys.exit(f"{pfad}:{nummer}: not understood: {zeile}")
        eintraege[-1][feld] += ohne_escapes(literal.group(1))
    return [(e["msgid"], e["msgstr"]) for e in eintraege if e["msgid"]]


def platzhalter(text):
    return sorted(PLATZHALTER.findall(text))


def pruefe_paare(pfad, paare):
    fehler, gesehen = [], set()
    for deutsch, englisch in paare:
        if deutsch in gesehen:
            fehler.append(f"{pfad}: twice: {deutsch!r}")
        gesehen.add(deutsch)
        if not englisch:
            fehler.append(f"{pfad}: no English for {deutsch!r}")
        elif platzhalter(deutsch) != platzhalter(englisch):
            fehler.append(f"{pfad}: placeholders differ: {deutsch!r} / {englisch!r}")
    return fehler


def als_cpp(text):
    """A C++ literal of the UTF-8 bytes; octal escapes never run into what follows."""
    teile = []
    for byte in text.encode("utf-8"):
        zeichen = chr(byte)
        if zeichen in '"\\' or byte < 0x20 or byte >= 0x7F or zeichen == "?":
            teile.append(f"\\{byte:03o}")
        else:
            teile.append(zeichen)
    return '"' + "".join(teile) + '"'


def erzeuge(po, ziel):
    paare = lies_po(po)
    fehler = pruefe_paare(po, paare)
    if fehler:
        sys.exit("\n".join(fehler))
    zeilen = [
        "// Made by src/wortlaut/katalog.py from en.po at build time; not to be edited.",
        '#include "wortlaut/Katalog.h"',
        "",
        "namespace valdrome::katalog {",
        "",
        "const Eintrag englisch[] = {",
    ]
    # Sorted by the bytes of the German text, as std::string_view compares.
    for deutsch, englisch in sorted(paare, key=lambda p: p[0].encode("utf-8")):
        zeilen.append(f"    {{{als_cpp(deutsch)}, {als_cpp(englisch)}}},")
    zeilen += [
        "};",
        "",
        "const std::span<const Eintrag> englischeTexte(englisch);",
        "",
        "}  // namespace valdrome::katalog",
        "",
    ]
    neu = "\n".join(zeilen)
    ziel = pathlib.Path(ziel)
    if not ziel.exists() or ziel.read_text(encoding="utf-8") != neu:
        ziel.write_text(neu, encoding="utf-8")


def markierte_texte(ordner):
    """Every text marked in the C++ sources below the folder, with where it stands."""
    texte = {}
    for datei in sorted(pathlib.Path(ordner).rglob("*")):
        if datei.suffix not in (".cpp", ".h") or not datei.is_file():
            continue
        # Comments left out: they may show the markers themselves.
        inhalt = re.sub(r"(?m)^\s*//.*$", "", datei.read_text(encoding="utf-8"))
        for treffer in MARKIERT.finditer(inhalt):
            text = "".join(ohne_escapes(t) for t in LITERAL.findall(treffer.group(1)))
            zeile = inhalt.count("\n", 0, treffer.start()) + 1
            texte.setdefault(text, f"{datei}:{zeile}")
        for treffer in ROH.finditer(inhalt):
            zeile = inhalt.count("\n", 0, treffer.start()) + 1
            texte.setdefault(treffer.group(1), f"{datei}:{zeile}")
    return texte


def pruefe(po, ordner):
    paare = lies_po(po)
    fehler = pruefe_paare(po, paare)
    katalog = dict(paare)
    texte = markierte_texte(ordner)
    if not texte:
        fehler.append(f"{ordner}: no marked text found")
    for text, ort in texte.items():
        if text not in katalog:
            fehler.append(f"{ort}: not in {po}: {text!r}")
    if fehler:
        sys.exit("\n".join(fehler))
    print(f"{len(texte)} marked texts, all in {po}")


def uebersetze(po, text):
    """The text's form in the catalogue; a text it does not hold stays as it is,
    as in the program."""
    return dict(lies_po(po)).get(text) or text


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "erzeuge":
        erzeuge(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "pruefe":
        pruefe(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "uebersetze":
        print(uebersetze(sys.argv[2], sys.argv[3]), end="")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
