// The preview window of the Win32 program: opened by "Vorschau…" with the
// list the open dialog gives, its rows read back through the virtual list
// view (LVM_GETITEMTEXT, as a screen reader reads them) and compared with the
// LAYER records a conversion with the same settings writes; the preview
// following every setting, "Als DXF speichern…", the rows marked for their
// findings, the swatches and dashes drawn, drops, keys, closing, and the lock
// during a run. Runs in the language VALDROME_TESTSPRACHE gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Fensterhilfen.h"
#include "Prozesshilfen.h"
#include "ablauf/Konfigurationspfad.h"
#include "ablauf/Laufsteuerung.h"
#include "ablauf/Vorschaulauf.h"
#include "dxf/Indexfarben.h"
#include "dxf/Layerwerte.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/DxfLesen.h"
#include "support/Layerliste.h"
#include "umwandlung/Umwandlung.h"
#include "win32/Hauptfenster.h"
#include "win32/Text.h"
#include "win32/Vorschaufenster.h"
#include "win32/Vorschauzellen.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Sprache.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::druecke;
using win32::Hauptfenster;
using win32::Vorschauelement;
using S = Steuerelement;

// The mapping file beside the test program, where every run looks for it, for
// as long as the object lives: pens 1 to 15, lines 1 to 15 (2 dashed, 10
// dash-dot) and colours 1 to 15 and -1 to -15, colour 3 given as `farbe3`.
class Zuordnungsdatei {
public:
    explicit Zuordnungsdatei(std::string_view farbe3 = "  4") {
        if (fs::exists(ValdromeConfPfad())) {
            ADD_FAILURE() << "a mapping file is in the way: " << ValdromeConfPfad();
        }
        std::vector<std::string> zeilen;
        const auto rechts = [](std::string zeile, std::size_t breite, std::string_view wert) {
            zeile.resize(breite, ' ');
            return zeile + std::string(3 - std::min<std::size_t>(3, wert.size()), ' ') +
                   std::string(wert);
        };
        zeilen.push_back("Linienstaerken der Stifte in 1/100 mm");
        const char* stifte[] = {"13", "18", "25", "35", "50", "70", "100", "140"};
        for (int n = 1; n <= 15; ++n) {
            const char* wert = n <= 8 ? stifte[n - 1] : "25";
            zeilen.push_back(rechts("Stift " + std::to_string(n), 9, wert));
        }
        zeilen.push_back("Linientypen der Striche, ab Spalte 13");
        for (int n = 1; n <= 15; ++n) {
            std::string zeile = "Strich " + std::to_string(n);
            zeile.resize(12, ' ');
            char iso[32];
            std::snprintf(iso, sizeof(iso), "ACAD_ISO%02dW100", n);
            zeilen.push_back(zeile + (n == 1 ? std::string("Continuous") : std::string(iso)));
        }
        zeilen.push_back("Farbnummern der Farben 1 bis 15, dann -1 bis -15");
        for (int n = 1; n <= 15; ++n) {
            const std::string wert = n == 3 ? std::string(farbe3) : std::to_string(n * 10);
            zeilen.push_back(rechts("Farbe " + std::to_string(n), 10, wert));
        }
        for (int n = 1; n <= 15; ++n) {
            zeilen.push_back(rechts("Farbe -" + std::to_string(n), 10, std::to_string(200 + n)));
        }
        test::schreibeDatei(ValdromeConfPfad(), test::alsListe(zeilen));
    }
    ~Zuordnungsdatei() { fs::remove(ValdromeConfPfad()); }
    Zuordnungsdatei(const Zuordnungsdatei&) = delete;
    Zuordnungsdatei& operator=(const Zuordnungsdatei&) = delete;
};

int zeilenzahl(HWND liste) { return static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0)); }

int spaltenzahl(HWND liste) {
    const auto kopf = reinterpret_cast<HWND>(SendMessageW(liste, LVM_GETHEADER, 0, 0));
    return static_cast<int>(SendMessageW(kopf, HDM_GETITEMCOUNT, 0, 0));
}

// A cell as the list view gives it, asking the window for it (LVN_GETDISPINFO).
std::string zelle(HWND liste, int zeile, int spalte) {
    std::wstring text(2048, L'\0');
    LVITEMW eintrag{};
    eintrag.iSubItem = spalte;
    eintrag.pszText = text.data();
    eintrag.cchTextMax = static_cast<int>(text.size());
    text.resize(static_cast<std::size_t>(
        SendMessageW(liste, LVM_GETITEMTEXTW, zeile, reinterpret_cast<LPARAM>(&eintrag))));
    return win32::utf8(text);
}

std::string kopf(HWND liste, int spalte) {
    std::wstring text(256, L'\0');
    LVCOLUMNW daten{};
    daten.mask = LVCF_TEXT;
    daten.pszText = text.data();
    daten.cchTextMax = static_cast<int>(text.size());
    SendMessageW(liste, LVM_GETCOLUMNW, spalte, reinterpret_cast<LPARAM>(&daten));
    return win32::utf8(text.c_str());
}

// The list view's column with this heading; -1 when there is none.
int spalteVon(HWND liste, Vorschauspalte spalte) {
    for (int i = 0; i < spaltenzahl(liste); ++i) {
        if (kopf(liste, i) == spaltenkopf(spalte)) return i;
    }
    return -1;
}

// Everything the list shows: the headings, then each row's cells.
std::vector<std::vector<std::string>> gezeigt(HWND liste) {
    std::vector<std::vector<std::string>> tabelle(1);
    for (int i = 0; i < spaltenzahl(liste); ++i) tabelle[0].push_back(kopf(liste, i));
    for (int zeile = 0; zeile < zeilenzahl(liste); ++zeile) {
        tabelle.emplace_back();
        for (int i = 0; i < spaltenzahl(liste); ++i) {
            tabelle.back().push_back(zelle(liste, zeile, i));
        }
    }
    return tabelle;
}

// The same from the table itself.
std::vector<std::vector<std::string>> erwartet(const Vorschautabelle& tabelle) {
    std::vector<std::vector<std::string>> zeilen(1);
    for (const Vorschauspalte spalte : tabelle.spalten()) zeilen[0].push_back(spaltenkopf(spalte));
    for (std::size_t i = 0; i < tabelle.zeilen(); ++i) {
        zeilen.emplace_back();
        for (const Vorschauspalte spalte : tabelle.spalten()) {
            zeilen.back().push_back(tabelle.text(i, spalte));
        }
    }
    return zeilen;
}

// The record values of the LAYER records a run wrote, by group code, in file
// order: 2 name, 62 colour, 6 linetype, 370 lineweight, 1000 description.
struct Layersatz {
    std::string name, farbe, linientyp, linienstaerke, beschreibung;
};

std::vector<Layersatz> layersaetze(const std::string& dxf) {
    const test::GenerierteTeile teile = test::generierteTeile(dxf);
    EXPECT_TRUE(teile.rahmenIntakt);
    std::vector<Layersatz> saetze;
    for (const test::Paar& paar : test::paare(teile.layer)) {
        if (paar.code == "  0" || paar.code == "0") saetze.emplace_back();
        if (saetze.empty()) continue;
        Layersatz& satz = saetze.back();
        if (paar.code == "2") satz.name = paar.wert;
        if (paar.code == "62") satz.farbe = paar.wert;
        if (paar.code == "6") satz.linientyp = paar.wert;
        if (paar.code == "370") satz.linienstaerke = paar.wert;
        if (paar.code == "1000") satz.beschreibung = paar.wert;  // the last: the description
    }
    return saetze;
}

// A lineweight as shown ("0,25 mm", "0.25 mm", the word for the default) in
// hundredths of a millimetre, as the file holds it.
std::string hundertstel(const std::string& text) {
    if (text == tr("Vorgabe")) return "-3";
    std::string ziffern;
    for (const char c : text) {
        if (c >= '0' && c <= '9') ziffern += c;
    }
    return ziffern.empty() ? text : std::to_string(std::stoi(ziffern));
}

// The background custom draw gives a cell of a text column, as the list view
// asks for it while it draws.
COLORREF hintergrund(const win32::Vorschaufenster& vorschau, int zeile, int spalte) {
    NMLVCUSTOMDRAW zeichnung{};
    zeichnung.nmcd.hdr.hwndFrom = vorschau.element(Vorschauelement::Liste);
    zeichnung.nmcd.hdr.idFrom = static_cast<UINT_PTR>(Vorschauelement::Liste);
    zeichnung.nmcd.hdr.code = NM_CUSTOMDRAW;
    zeichnung.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    zeichnung.nmcd.dwItemSpec = static_cast<DWORD_PTR>(zeile);
    zeichnung.iSubItem = spalte;
    zeichnung.clrTextBk = CLR_NONE;
    SendMessageW(vorschau.hwnd(), WM_NOTIFY, zeichnung.nmcd.hdr.idFrom,
                 reinterpret_cast<LPARAM>(&zeichnung));
    return zeichnung.clrTextBk;
}

class WindowsVorschau : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    // Destroyed in reverse: the window before its script.
    std::optional<Dialogskript> dialoge;
    std::optional<Hauptfenster> fenster;

    const std::string liste = test::alsListe({
        test::gruppenzeile("g", "Rohbau"),
        test::layerzeile("u", "Wand", "WAND", " 2", " 2", "  3"),
        test::layerzeile("u", "T\x81r", "TUER", " 4", "10", " -5"),
        test::layerzeile("u", "Dach", "DACH", " 1", " 1", "  1"),
    });

    void SetUp() override { test::schreibeDatei(ordner / "liste.txt", liste); }

    // The main window asking from a script: the files named (an empty name
    // cancels) and the answers given.
    void oeffne(const std::vector<fs::path>& dateien, std::vector<Antwort> antworten = {}) {
        dialoge.emplace(dateien, std::move(antworten));
        fenster.emplace(&*dialoge);
        fenster->zeigeZentriert(SW_SHOWNORMAL);
    }

    void klicke(HWND knopf) {
        SendMessageW(knopf, BM_CLICK, 0, 0);
        test::verarbeiteNachrichten();
    }
    void klicke(Steuerelement knopf) { klicke(fenster->element(knopf)); }

    win32::Vorschaufenster& vorschau() { return *fenster->vorschau(); }
    HWND tabelle() { return vorschau().element(Vorschauelement::Liste); }

    Vorschautabelle frischeTabelle(const fs::path& pfad) {
        Vorschaustand stand = vorschauFuer(pfad, *fenster);
        EXPECT_TRUE(stand.tabelle) << stand.fehler;
        return std::move(*stand.tabelle);
    }
};

TEST_F(WindowsVorschau, KnopfOeffnetSieMitDerGewaehltenListe) {
    oeffne({ordner / "liste.txt"});
    EXPECT_EQ(fenster->vorschau(), nullptr);

    klicke(S::cmdVorschau);

    EXPECT_EQ(dialoge->folge(), "O");
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND fensterVorschau = vorschau().hwnd();
    EXPECT_TRUE(IsWindowVisible(fensterVorschau));
    EXPECT_EQ(test::textVon(fensterVorschau), win32::breit(tr("Vorschau – %1", {"liste.txt"})));
    // A window of its own, owned by the main window, that can be resized.
    EXPECT_EQ(GetWindow(fensterVorschau, GW_OWNER), fenster->hwnd());
    const LONG_PTR stil = GetWindowLongPtrW(fensterVorschau, GWL_STYLE);
    EXPECT_EQ(stil & WS_CHILD, 0);
    for (const LONG_PTR teil : {WS_THICKFRAME, WS_MAXIMIZEBOX, WS_SYSMENU, WS_CAPTION}) {
        EXPECT_EQ(stil & teil, teil) << std::hex << teil;
    }
    // A virtual report list: the rows stay in the table, the list keeps none.
    const LONG_PTR listenstil = GetWindowLongPtrW(tabelle(), GWL_STYLE);
    EXPECT_EQ(listenstil & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_NE(listenstil & LVS_OWNERDATA, 0);
    EXPECT_EQ(gezeigt(tabelle()), erwartet(frischeTabelle(ordner / "liste.txt")));
    EXPECT_EQ(zeilenzahl(tabelle()), 3);
    EXPECT_EQ(test::textVon(vorschau().element(Vorschauelement::Summe)),
              win32::breit(frischeTabelle(ordner / "liste.txt").summe()));
    EXPECT_EQ(test::textVon(vorschau().element(Vorschauelement::Speichern)),
              win32::breit(tr("Als DXF speichern…")));
    // Beside the main window, on the screen.
    RECT haupt;
    RECT neben;
    GetWindowRect(fenster->hwnd(), &haupt);
    GetWindowRect(fensterVorschau, &neben);
    EXPECT_GE(neben.left, 0);
    EXPECT_GE(neben.top, 0);
    EXPECT_LE(neben.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(neben.bottom, GetSystemMetrics(SM_CYSCREEN));
    // The main window is as it was.
    EXPECT_TRUE(IsWindowEnabled(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);
}

TEST_F(WindowsVorschau, AbgebrochenOeffnetNichtsUndEineZweiteListeKommtInsSelbeFenster) {
    test::schreibeDatei(ordner / "zweite.txt",
                        test::alsListe({test::layerzeile("u", "Dach", "D")}));
    oeffne({fs::path(), ordner / "liste.txt", ordner / "zweite.txt"});

    klicke(S::cmdVorschau);
    EXPECT_EQ(fenster->vorschau(), nullptr);
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND erstes = vorschau().hwnd();
    klicke(S::cmdVorschau);

    EXPECT_EQ(dialoge->folge(), "OOO");
    EXPECT_EQ(vorschau().hwnd(), erstes);
    EXPECT_EQ(test::textVon(erstes), win32::breit(tr("Vorschau – %1", {"zweite.txt"})));
    EXPECT_EQ(gezeigt(tabelle()), erwartet(frischeTabelle(ordner / "zweite.txt")));
}

// With a mapping file and every setting that changes a record: each row holds
// what the LAYER record of that layer holds in the file the same settings write.
TEST_F(WindowsVorschau, ZeilenSindDieLayersaetzeDerDatei) {
    const Zuordnungsdatei zuordnung;
    oeffne({ordner / "liste.txt"});
    for (const Steuerelement kaestchen : {S::chkLevel1, S::chkLayerbeschriftung, S::chkStift,
                                          S::chkStrich, S::chkFarbe, S::chkBeschreibung}) {
        klicke(kaestchen);
    }
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);

    const Umwandlungsergebnis ergebnis = umwandeln(fenster->optionen(), ordner / "liste.txt",
                                                   ordner / "erwartet.dxf", ValdromeConfPfad());
    ASSERT_TRUE(ergebnis.konfiguriert);
    const std::vector<Layersatz> saetze = layersaetze(test::leseDatei(ordner / "erwartet.dxf"));
    ASSERT_EQ(saetze.size(), 3u);
    const HWND liste = tabelle();
    ASSERT_EQ(zeilenzahl(liste), 3);
    const auto spalte = [&](Vorschauspalte s) {
        const int i = spalteVon(liste, s);
        EXPECT_GE(i, 0) << spaltenkopf(s);
        return i;
    };
    const char* listenzeilen[] = {"2", "3", "4"};
    int beschriftet = 0;
    for (int i = 0; i < 3; ++i) {
        const Layersatz& satz = saetze[static_cast<std::size_t>(i)];
        SCOPED_TRACE(satz.name);
        EXPECT_EQ(zelle(liste, i, spalte(Vorschauspalte::Zeile)), listenzeilen[i]);
        EXPECT_EQ(zelle(liste, i, spalte(Vorschauspalte::Name)), cp1252AlsUtf8(satz.name));
        // A layer that is off shows its colour said so.
        const std::string farbe = zelle(liste, i, spalte(Vorschauspalte::Farbe));
        EXPECT_EQ(farbe, satz.farbe.starts_with('-') ? tr("%1 (aus)", {satz.farbe}) : satz.farbe);
        EXPECT_EQ(zelle(liste, i, spalte(Vorschauspalte::Linientyp)), satz.linientyp);
        EXPECT_EQ(hundertstel(zelle(liste, i, spalte(Vorschauspalte::Linienstaerke))),
                  satz.linienstaerke);
        EXPECT_EQ(zelle(liste, i, spalte(Vorschauspalte::Beschreibung)),
                  cp1252AlsUtf8(satz.beschreibung));
        beschriftet += zelle(liste, i, spalte(Vorschauspalte::Beschriftung)) == tr("ja");
        EXPECT_EQ(zelle(liste, i, spalte(Vorschauspalte::Befund)), "");
    }
    EXPECT_EQ(static_cast<std::size_t>(beschriftet), ergebnis.beschriftungen);
    // The mapping file's values, not the built-in ones.
    EXPECT_EQ(saetze[0].name, "Rohbau-Wand");
    EXPECT_EQ(saetze[0].linientyp, "ACAD_ISO02W100");
    EXPECT_EQ(saetze[0].farbe, "4");
    EXPECT_EQ(saetze[0].linienstaerke, "18");
    EXPECT_EQ(saetze[1].farbe, "205");  // the entry of colour -5
    EXPECT_EQ(saetze[1].linientyp, "ACAD_ISO10W100");
}

// Every change of a setting, by a click or a character in a box, shows at
// once: the list shows what a fresh preview with the new settings gives, and
// that differs from what it showed before.
TEST_F(WindowsVorschau, FolgtJederEinstellungSofort) {
    struct Fall {
        const char* fall;
        Steuerelement steuerelement;
        const wchar_t* text;  // a box's new text; none: a click
    };
    const Fall faelle[] = {
        {"Farbe", S::chkFarbe, nullptr},
        {"Stift", S::chkStift, nullptr},
        {"Strich", S::chkStrich, nullptr},
        {"kurze Namen", S::optkurz, nullptr},
        {"Beschreibung", S::chkBeschreibung, nullptr},
        {"Ebene 1", S::chkLevel1, nullptr},
        {"Beschriftung", S::chkLayerbeschriftung, nullptr},
        {"Kurz-/Langname", S::optkurzlang, nullptr},
        {"Kennung der Layer", S::txtKennungE3, L"x"},
    };
    oeffne({ordner / "liste.txt"});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const auto vorher = gezeigt(tabelle());
        if (fall.text != nullptr) {
            SetWindowTextW(fenster->element(fall.steuerelement), fall.text);
            test::verarbeiteNachrichten();
        } else {
            klicke(fall.steuerelement);
        }
        const auto nachher = gezeigt(tabelle());
        EXPECT_NE(nachher, vorher);
        EXPECT_EQ(nachher, erwartet(frischeTabelle(ordner / "liste.txt")));
        EXPECT_EQ(test::textVon(vorschau().element(Vorschauelement::Summe)),
                  win32::breit(frischeTabelle(ordner / "liste.txt").summe()));
    }
    EXPECT_EQ(dialoge->folge(), "O");
}

// The list gone since it was chosen: the table empties and the line below says why.
TEST_F(WindowsVorschau, EineVerschwundeneListeSagtWarum) {
    oeffne({ordner / "liste.txt"});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    fs::remove(ordner / "liste.txt");

    klicke(S::chkFarbe);

    EXPECT_EQ(zeilenzahl(tabelle()), 0);
    const std::string fehler = vorschauFuer(ordner / "liste.txt", *fenster).fehler;
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(test::textVon(vorschau().element(Vorschauelement::Summe)), win32::breit(fehler));
    EXPECT_EQ(dialoge->folge(), "O");
}

TEST_F(WindowsVorschau, AlsDxfSpeichernGibtDieBytesDesKnopfsValdrome) {
    const Zuordnungsdatei zuordnung;
    oeffne({ordner / "liste.txt", ordner / "vorschau", ordner / "liste.txt", ordner / "haupt"});
    for (const Steuerelement kaestchen : {S::chkStift, S::chkFarbe, S::chkLayerbeschriftung}) {
        klicke(kaestchen);
    }
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);

    klicke(vorschau().element(Vorschauelement::Speichern));
    EXPECT_EQ(dialoge->folge(), "OS");
    // Proposed beside the list, as for a list that came without the open dialog.
    EXPECT_EQ(dialoge->gefragt[1].vorschlag, ordner / "liste.dxf");
    klicke(S::cmdvaldrome);

    EXPECT_EQ(dialoge->folge(), "OSOS");
    const std::string ausDerVorschau = test::leseDatei(ordner / "vorschau.dxf");
    EXPECT_TRUE(ausDerVorschau.ends_with("\r\nEOF\r\n"));
    EXPECT_EQ(ausDerVorschau, test::leseDatei(ordner / "haupt.dxf"));
    EXPECT_TRUE(IsWindowEnabled(vorschau().hwnd()));
    EXPECT_TRUE(IsWindowVisible(vorschau().hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);
}

// A failure while saving ends the program as one of "Valdrome" does, the
// preview with the main window, and the file is as it was.
TEST_F(WindowsVorschau, FehlerBeimSpeichernEndetWieBeimKnopfValdrome) {
    test::schreibeDatei(ordner / "liste.dxf", liste);
    oeffne({ordner / "liste.dxf", ordner / "liste.dxf"}, {Antwort::Ja, Antwort::Ok});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND fensterVorschau = vorschau().hwnd();

    klicke(vorschau().element(Vorschauelement::Speichern));

    EXPECT_EQ(dialoge->folge(), "OSMM");
    EXPECT_EQ(dialoge->gefragt.back().meldung.titel, tr("Fehler!"));
    EXPECT_FALSE(IsWindow(fensterVorschau));
    EXPECT_FALSE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::optional<int>(1));
    EXPECT_EQ(test::leseDatei(ordner / "liste.dxf"), liste);
}

// Two layers of the same name and a colour of the mapping file that AutoCAD
// does not take: exactly those rows carry a finding and the warning colour.
TEST_F(WindowsVorschau, MarkiertGenauDieZeilenMitBefund) {
    const Zuordnungsdatei zuordnung("  0");
    test::schreibeDatei(ordner / "befund.txt",
                        test::alsListe({
                            test::layerzeile("u", "Wand", "WAND", " 1", " 1", "  1"),
                            test::layerzeile("u", "Dach", "DACH", " 1", " 1", "  3"),
                            test::layerzeile("u", "wand", "WAND2", " 1", " 1", "  1"),
                            test::layerzeile("u", "Decke", "DECKE", " 1", " 2", "  2"),
                        }));
    oeffne({ordner / "befund.txt"});
    klicke(S::chkFarbe);
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);

    const HWND liste = tabelle();
    ASSERT_EQ(zeilenzahl(liste), 4);
    const int befund = spalteVon(liste, Vorschauspalte::Befund);
    const int name = spalteVon(liste, Vorschauspalte::Name);
    ASSERT_GE(befund, 0);
    const bool markiert[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(zelle(liste, i, name));
        EXPECT_EQ(zelle(liste, i, befund).empty(), !markiert[i]);
        for (const int spalte : {name, befund}) {
            const COLORREF soll =
                markiert[i] ? win32::Vorschaufenster::befundfarbe() : GetSysColor(COLOR_WINDOW);
            EXPECT_EQ(hintergrund(vorschau(), i, spalte), soll);
        }
    }
    const Vorschautabelle frisch = frischeTabelle(ordner / "befund.txt");
    EXPECT_EQ(frisch.befundzeilen(), 3u);
    EXPECT_EQ(test::textVon(vorschau().element(Vorschauelement::Summe)),
              win32::breit(frisch.summe()));
}

// A list that cannot be read (another program holds it open for itself) is
// answered with the message, and no preview opens.
TEST_F(WindowsVorschau, UnlesbareListeGibtDieMeldung) {
    oeffne({ordner / "liste.txt"}, {Antwort::Ok});
    const test::Handle gesperrt(CreateFileW((ordner / "liste.txt").c_str(), GENERIC_READ,
                                            0,  // shared with no one
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                            nullptr));
    ASSERT_NE(gesperrt.get(), INVALID_HANDLE_VALUE);

    klicke(S::cmdVorschau);

    ASSERT_EQ(dialoge->folge(), "OM");
    const Meldungstext& meldung = dialoge->gefragt.back().meldung;
    EXPECT_EQ(meldung.text, vorschaufehler("").text);
    EXPECT_EQ(meldung.symbol, Symbol::Fehler);
    EXPECT_NE(meldung.details.find("liste.txt"), std::string::npos) << meldung.details;
    EXPECT_TRUE(fenster->vorschau() == nullptr || !fenster->vorschau()->offen());
    EXPECT_TRUE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);
}

// A list dropped on the preview is shown in it, as if the open dialog had
// given it; several files are only answered, and the preview keeps its list.
TEST_F(WindowsVorschau, AblageAufDieVorschau) {
    struct Fall {
        const char* fall;
        std::vector<std::string> abgelegt;
        std::string folge;  // after the open dialog of the button
        std::string titel;  // the list shown afterwards
    };
    const Fall faelle[] = {
        {"eine Liste", {"zweite.txt"}, "O", "zweite.txt"},
        {"zwei Dateien", {"zweite.txt", "liste.txt"}, "OM", "liste.txt"},
        {"ein Ordner", {"ordner"}, "OM", "liste.txt"},
        {"fehlende Datei", {"fehlt.txt"}, "OMO", "liste.txt"},
    };
    test::schreibeDatei(ordner / "zweite.txt",
                        test::alsListe({test::layerzeile("u", "Dach", "D")}));
    fs::create_directory(ordner / "ordner");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        oeffne({ordner / "liste.txt"});
        klicke(S::cmdVorschau);
        ASSERT_NE(fenster->vorschau(), nullptr);
        EXPECT_NE(GetWindowLongPtrW(vorschau().hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
        std::vector<fs::path> pfade;
        for (const std::string& name : fall.abgelegt) pfade.push_back(ordner / name);

        test::lassFallen(vorschau().hwnd(), pfade);

        EXPECT_EQ(dialoge->folge(), fall.folge);
        EXPECT_EQ(test::textVon(vorschau().hwnd()),
                  win32::breit(tr("Vorschau – %1", {fall.titel})));
        EXPECT_EQ(gezeigt(tabelle()), erwartet(frischeTabelle(ordner / fall.titel)));
        fenster.reset();
    }
}

// Closing hides the preview and lets its rows go; the main window goes on,
// and the next click shows the preview again in the same window.
TEST_F(WindowsVorschau, SchliessenVerbirgtSie) {
    oeffne({ordner / "liste.txt", ordner / "liste.txt"});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND erstes = vorschau().hwnd();

    SendMessageW(erstes, WM_SYSCOMMAND, SC_CLOSE, 0);
    test::verarbeiteNachrichten();
    EXPECT_FALSE(IsWindowVisible(erstes));
    EXPECT_EQ(zeilenzahl(tabelle()), 0);
    klicke(S::chkFarbe);  // nothing to follow
    EXPECT_EQ(zeilenzahl(tabelle()), 0);
    EXPECT_TRUE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);

    klicke(S::cmdVorschau);
    EXPECT_EQ(vorschau().hwnd(), erstes);
    EXPECT_TRUE(IsWindowVisible(erstes));
    EXPECT_EQ(gezeigt(tabelle()), erwartet(frischeTabelle(ordner / "liste.txt")));
}

TEST_F(WindowsVorschau, GesperrtMitDemHauptfensterUndMitIhmFort) {
    oeffne({ordner / "liste.txt"});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND fensterVorschau = vorschau().hwnd();

    fenster->sperren();
    EXPECT_FALSE(IsWindowEnabled(fensterVorschau));
    fenster->entsperren();
    EXPECT_TRUE(IsWindowEnabled(fensterVorschau));

    SendMessageW(fenster->element(S::cmdEnde), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(fensterVorschau));
    EXPECT_EQ(test::programmende(), std::optional<int>(0));
}

// The list has the focus first; Tab goes to the button and back; Enter
// saves on the button only; Escape closes the preview.
TEST_F(WindowsVorschau, TabUndEingabe) {
    oeffne({ordner / "liste.txt", ordner / "plan"});
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND fensterVorschau = vorschau().hwnd();
    test::nachVorn(fensterVorschau);
    ASSERT_EQ(GetFocus(), tabelle());

    druecke(fensterVorschau, VK_RETURN);
    EXPECT_EQ(dialoge->folge(), "O");
    druecke(fensterVorschau, VK_TAB);
    EXPECT_EQ(GetFocus(), vorschau().element(Vorschauelement::Speichern));
    druecke(fensterVorschau, VK_RETURN);
    EXPECT_EQ(dialoge->folge(), "OS");
    EXPECT_TRUE(test::leseDatei(ordner / "plan.dxf").ends_with("\r\nEOF\r\n"));
    SetFocus(vorschau().element(Vorschauelement::Speichern));
    druecke(fensterVorschau, VK_TAB, true);
    EXPECT_EQ(GetFocus(), tabelle());
    druecke(fensterVorschau, VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(fensterVorschau));
    EXPECT_TRUE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(dialoge->folge(), "OS");
}

// The list view drawn into a bitmap, as it draws itself on the screen, custom
// draw included.
class Abbild {
public:
    explicit Abbild(HWND fenster) : kontext_(CreateCompatibleDC(nullptr)) {
        RECT client;
        GetClientRect(fenster, &client);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = client.right;
        info.bmiHeader.biHeight = -client.bottom;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bild_ = CreateDIBSection(kontext_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        vorher_ = SelectObject(kontext_, bild_);
        SendMessageW(fenster, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(kontext_),
                     PRF_CLIENT | PRF_ERASEBKGND);
    }
    ~Abbild() {
        SelectObject(kontext_, vorher_);
        DeleteObject(bild_);
        DeleteDC(kontext_);
    }
    Abbild(const Abbild&) = delete;
    Abbild& operator=(const Abbild&) = delete;

    // How many pixels of the rectangle have exactly this colour.
    int anzahl(const RECT& flaeche, COLORREF farbe) const {
        int n = 0;
        for (LONG y = flaeche.top; y < flaeche.bottom; ++y) {
            for (LONG x = flaeche.left; x < flaeche.right; ++x) {
                n += GetPixel(kontext_, x, y) == farbe;
            }
        }
        return n;
    }

    // The lengths of the runs of pixels of this colour on each line of the rectangle.
    std::vector<std::vector<int>> strecken(const RECT& flaeche, COLORREF farbe) const {
        std::vector<std::vector<int>> zeilen;
        for (LONG y = flaeche.top; y < flaeche.bottom; ++y) {
            zeilen.emplace_back();
            int lauf = 0;
            for (LONG x = flaeche.left; x <= flaeche.right; ++x) {
                if (x < flaeche.right && GetPixel(kontext_, x, y) == farbe) {
                    ++lauf;
                } else if (lauf > 0) {
                    zeilen.back().push_back(std::exchange(lauf, 0));
                }
            }
        }
        return zeilen;
    }

private:
    HDC kontext_;
    HBITMAP bild_ = nullptr;
    HGDIOBJ vorher_ = nullptr;
};

RECT zellflaeche(HWND liste, int zeile, int spalte) {
    RECT zelle{};
    zelle.top = spalte;
    zelle.left = LVIR_BOUNDS;
    SendMessageW(liste, LVM_GETSUBITEMRECT, zeile, reinterpret_cast<LPARAM>(&zelle));
    return zelle;
}

// A colour cell holds a swatch in AutoCAD's colour for the number, and no
// other row's; a linetype cell a line as long as its sample for Continuous,
// and dashes of the pattern's length, several on one line, for a dashed one.
TEST_F(WindowsVorschau, FarbfeldUndStrichmusterImBild) {
    const Zuordnungsdatei zuordnung;
    test::schreibeDatei(ordner / "bild.txt",
                        test::alsListe({test::layerzeile("u", "Wand", "W", " 1", " 2", "  3"),
                                        test::layerzeile("u", "Dach", "D", " 1", " 1", "  1")}));
    oeffne({ordner / "bild.txt"});
    klicke(S::chkFarbe);
    klicke(S::chkStrich);
    klicke(S::cmdVorschau);
    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND liste = tabelle();
    ASSERT_EQ(zelle(liste, 0, spalteVon(liste, Vorschauspalte::Farbe)), "4");
    ASSERT_EQ(zelle(liste, 1, spalteVon(liste, Vorschauspalte::Farbe)), "10");
    ASSERT_EQ(zelle(liste, 0, spalteVon(liste, Vorschauspalte::Linientyp)), "ACAD_ISO02W100");
    ASSERT_EQ(zelle(liste, 1, spalteVon(liste, Vorschauspalte::Linientyp)), "Continuous");
    const Abbild abbild(liste);

    const int farbspalte = spalteVon(liste, Vorschauspalte::Farbe);
    const COLORREF farbe4 = win32::alsColorref(dxf::indexfarbe(4));
    const COLORREF farbe10 = win32::alsColorref(dxf::indexfarbe(10));
    EXPECT_GE(abbild.anzahl(zellflaeche(liste, 0, farbspalte), farbe4), 9);
    EXPECT_EQ(abbild.anzahl(zellflaeche(liste, 0, farbspalte), farbe10), 0);
    EXPECT_GE(abbild.anzahl(zellflaeche(liste, 1, farbspalte), farbe10), 9);
    EXPECT_EQ(abbild.anzahl(zellflaeche(liste, 1, farbspalte), farbe4), 0);

    TEXTMETRICW metrik{};
    const HDC kontext = GetDC(liste);
    const HGDIOBJ vorher =
        SelectObject(kontext, reinterpret_cast<HFONT>(SendMessageW(liste, WM_GETFONT, 0, 0)));
    GetTextMetricsW(kontext, &metrik);
    SelectObject(kontext, vorher);
    ReleaseDC(liste, kontext);
    // No character draws a line this long.
    const int lang = 3 * static_cast<int>(metrik.tmHeight);
    const int strich = static_cast<int>(
        std::lround((*dxf::strichmuster("ACAD_ISO02W100"))[0] * vorschau().dpi() / 96.0));
    const int typspalte = spalteVon(liste, Vorschauspalte::Linientyp);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const auto laengste = [](const std::vector<std::vector<int>>& zeilen) {
        int laengste = 0;
        for (const auto& zeile : zeilen) {
            for (const int lauf : zeile) laengste = std::max(laengste, lauf);
        }
        return laengste;
    };
    const auto gestrichelt = abbild.strecken(zellflaeche(liste, 0, typspalte), text);
    EXPECT_LT(laengste(gestrichelt), lang);
    EXPECT_TRUE(std::any_of(gestrichelt.begin(), gestrichelt.end(), [&](const auto& zeile) {
        return std::count_if(zeile.begin(), zeile.end(),
                             [&](int lauf) { return std::abs(lauf - strich) <= 1; }) >= 3;
    })) << "no line with three dashes of " << strich << " pixels";
    EXPECT_GE(laengste(abbild.strecken(zellflaeche(liste, 1, typspalte), text)), lang);
}

// The longest list Allplan exports: the list view is told the count and asks
// for the rows it shows, the last one as well as the first.
TEST_F(WindowsVorschau, AchtundzwanzigtausendZeilen) {
    constexpr int layer = 28671;
    std::vector<std::string> zeilen;
    zeilen.reserve(layer);
    for (int i = 1; i <= layer; ++i) {
        const std::string nummer = std::to_string(i);
        zeilen.push_back(test::layerzeile("u", std::string("Layer").append(nummer),
                                          std::string("L").append(nummer)));
    }
    test::schreibeDatei(ordner / "gross.txt", test::alsListe(zeilen));
    oeffne({ordner / "gross.txt"});

    const auto beginn = std::chrono::steady_clock::now();
    klicke(S::cmdVorschau);
    UpdateWindow(fenster->vorschau() != nullptr ? vorschau().hwnd() : nullptr);
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - beginn);
    std::printf("  %d rows shown in %lld ms\n", layer, static_cast<long long>(dauer.count()));

    ASSERT_NE(fenster->vorschau(), nullptr);
    const HWND liste = tabelle();
    EXPECT_EQ(zeilenzahl(liste), layer);
    const int zeile = spalteVon(liste, Vorschauspalte::Zeile);
    const int name = spalteVon(liste, Vorschauspalte::Name);
    EXPECT_EQ(zelle(liste, 0, name), "Layer1");
    EXPECT_EQ(zelle(liste, layer - 1, zeile), std::to_string(layer));
    EXPECT_EQ(zelle(liste, layer - 1, name), "Layer" + std::to_string(layer));
}

}  // namespace
}  // namespace valdrome
