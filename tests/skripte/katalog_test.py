#!/usr/bin/env python3
"""src/wortlaut/katalog.py: reading a .po file, finding the marked texts of
the sources, refusing a catalogue that lacks a text or whose forms'
placeholders differ, and translating a text as the program does."""

import pathlib
import runpy
import tempfile
import types
import unittest

QUELLEN = pathlib.Path(__file__).resolve().parents[2]
# The script as a module of its own, though its file name is no module name.
katalog = types.SimpleNamespace(**runpy.run_path(str(QUELLEN / "src" / "wortlaut" / "katalog.py")))

KOPF = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'


class Katalogtest(unittest.TestCase):
    def setUp(self):
        self.ordner = tempfile.TemporaryDirectory()
        self.pfad = pathlib.Path(self.ordner.name)
        (self.pfad / "src").mkdir()
        (self.pfad / "src" / "a.cpp").write_text(
            '// tr("im Kommentar")\n'
            'auto a = tr("Zeile %1 von %2");\n'
            'auto b = valdrome::tr("zwei "\n    "Teile");\n'
            'auto c = zuUebersetzen("Öffnen");\n'
            'auto d = QFileDialog::tr("Qt\'s own");\n'
            'auto e = tr(R"(roh\n"zitiert")");\n',
            encoding="utf-8")

    def tearDown(self):
        self.ordner.cleanup()

    def po(self, eintraege):
        text = KOPF + "".join(f"msgid {de}\nmsgstr {en}\n\n" for de, en in eintraege)
        (self.pfad / "en.po").write_text(text, encoding="utf-8")
        return str(self.pfad / "en.po")

    def pruefe(self, eintraege):
        return katalog.pruefe(self.po(eintraege), str(self.pfad / "src"))

    VOLLSTAENDIG = [
        ('"Zeile %1 von %2"', '"line %1 of %2"'),
        ('""\n"zwei "\n"Teile"', '"two parts"'),
        ('"Öffnen"', '"Open"'),
        ('"roh\\n\\"zitiert\\""', '"raw\\n\\"quoted\\""'),
    ]

    def test_findet_die_markierten_texte(self):
        texte = katalog.markierte_texte(self.pfad / "src")
        self.assertEqual(set(texte), {"Zeile %1 von %2", "zwei Teile", "Öffnen", 'roh\n"zitiert"'})

    def test_liest_mehrzeilige_eintraege(self):
        paare = katalog.lies_po(self.po(self.VOLLSTAENDIG))
        self.assertIn(("zwei Teile", "two parts"), paare)
        self.assertIn(('roh\n"zitiert"', 'raw\n"quoted"'), paare)
        self.assertEqual(len(paare), 4)

    def test_vollstaendiger_katalog_besteht(self):
        self.pruefe(self.VOLLSTAENDIG)

    def test_fehlender_text_faellt_auf(self):
        with self.assertRaises(SystemExit) as ende:
            self.pruefe(self.VOLLSTAENDIG[1:])
        self.assertIn("Zeile %1 von %2", str(ende.exception.code))

    def test_leere_uebersetzung_faellt_auf(self):
        with self.assertRaises(SystemExit) as ende:
            self.pruefe([('"Zeile %1 von %2"', '""')] + self.VOLLSTAENDIG[1:])
        self.assertIn("no English", str(ende.exception.code))

    def test_andere_platzhalter_fallen_auf(self):
        for englisch in ('"line %1 of %3"', '"line %1"', '"line %1 of %2 %2"'):
            with self.subTest(englisch=englisch), self.assertRaises(SystemExit) as ende:
                self.pruefe([('"Zeile %1 von %2"', englisch)] + self.VOLLSTAENDIG[1:])
            self.assertIn("placeholders differ", str(ende.exception.code))

    def test_uebersetzt_wie_das_programm(self):
        po = self.po(self.VOLLSTAENDIG + [('"Leer"', '""')])
        for deutsch, erwartet in [("Öffnen", "Open"), ("zwei Teile", "two parts"),
                                  ('roh\n"zitiert"', 'raw\n"quoted"'),
                                  ("Leer", "Leer"), ("Unbekannt", "Unbekannt")]:
            with self.subTest(deutsch):
                self.assertEqual(katalog.uebersetze(po, deutsch), erwartet)

    def test_erzeugte_tabelle_ist_sortiert_und_byteweise_escaped(self):
        ziel = self.pfad / "Katalog.cpp"
        katalog.erzeuge(self.po(self.VOLLSTAENDIG), ziel)
        text = ziel.read_text(encoding="ascii")
        self.assertLess(text.index("Zeile"), text.index("zwei"))
        self.assertLess(text.index("zwei"), text.index("\\303\\226ffnen"))


if __name__ == "__main__":
    unittest.main()
