// A click on "Valdrome" as every front end runs it: the questions, the
// conversion with the window's settings, the lock, cancelling and the error trap.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ablauf/Umwandlungslauf.h"
#include "plattform/Pfadtext.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "support/Sprachwahl.h"
#include "support/Testfenster.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::leseDatei;
using test::schreibeDatei;
using Namen = std::vector<std::string>;

using test::Testfenster;

// Fixture for whole runs. The folder holds a one-layer list and two DXF files containing "alt", so
// a run that writes or replaces where it must not shows up in their content.
class UmwandlungslaufTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    Testfenster fenster;
    const std::string liste = test::layerzeile("u", "Wand", "WAND") + "\r\n";

    void SetUp() override {
        schreibeDatei(ordner / "liste.txt", liste);
        schreibeDatei(ordner / "Layer.dxf", "alt");
        schreibeDatei(ordner / "plan.dxf", "alt");
    }

    // An empty name becomes an empty path, read as a cancelled dialog. The gesperrt hook records
    // the window's lock state at each question; tests then read it as frage.gesperrt to prove no
    // box showed while locked.
    Dialogskript skript(const Namen& namen, std::vector<Antwort> antworten = {}) {
        std::vector<fs::path> pfade;
        for (const std::string& name : namen) pfade.push_back(name.empty() ? fs::path() : ordner / name);
        Dialogskript dialoge(pfade, std::move(antworten));
        dialoge.gesperrt = [this] { return fenster.gesperrt; };
        return dialoge;
    }

    // Every file in the folder with its content.
    std::map<fs::path, std::string> bestand() const {
        // Snapshot of every file and its content. Comparing two snapshots catches any file
        // created, removed or changed.
        std::map<fs::path, std::string> dateien;
        for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
            dateien[eintrag.path()] = leseDatei(eintrag.path());
        }
        return dateien;
    }
};

struct Abbruch {
    const char* fall;
    Namen antworten;
    std::vector<Antwort> knoepfe;
    std::string folge;
};

TEST_F(UmwandlungslaufTest, AbbrechenBeruehrtKeineDatei) {
    // Each way of cancelling, traced through the letters: O open, S save, M box. "nicht ersetzen"
    // answers No to replacing plan.dxf, then cancels the second save dialog: "OSMS".
    const Abbruch faelle[] = {
        {"Öffnen abgebrochen", {""}, {}, "O"},
        {"Speichern abgebrochen", {"liste.txt", ""}, {}, "OS"},
        {"fehlende Liste, dann abgebrochen", {"fehlt.txt", ""}, {}, "OMO"},
        {"nicht ersetzen, dann abgebrochen", {"liste.txt", "plan", ""}, {Antwort::Nein}, "OSMS"},
    };
    for (const Abbruch& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const auto vorher = bestand();
        Dialogskript dialoge = skript(fall.antworten, fall.knoepfe);
        // A cancelled run must not lock the window, set an end status or change any file.
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Abgebrochen);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        EXPECT_EQ(bestand(), vorher);
        EXPECT_EQ(fenster.sperrungen, 0);
        EXPECT_EQ(fenster.endstatus, std::nullopt);
    }
}

// The settings are read once both paths are chosen, and the work runs locked.
TEST_F(UmwandlungslaufTest, UmwandeltMitDenEinstellungenDesFensters) {
    // The window is reset for each value so counters start at zero. plan.dxf already exists, so Ja
    // answers the replace question and the sequence is "OSM".
    for (const bool beschriftung : {false, true}) {
        SCOPED_TRACE(beschriftung);
        fenster = Testfenster();
        fenster.einstellungen.Beschriftung = beschriftung;
        Dialogskript dialoge = skript({"liste.txt", "plan"}, {Antwort::Ja});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        EXPECT_EQ(dialoge.folge(), "OSM");
        // The settings are read exactly once, after both paths are chosen.
        EXPECT_EQ(fenster.optionenGelesen, 1);
        EXPECT_EQ(fenster.sperrungen, 1);
        EXPECT_FALSE(fenster.gesperrt);
        EXPECT_EQ(fenster.endstatus, std::nullopt);
        for (const auto& frage : dialoge.gefragt) EXPECT_FALSE(frage.gesperrt);

        const std::string dxf = leseDatei(ordner / "plan.dxf");
        EXPECT_TRUE(dxf.starts_with("  0\r\nSECTION\r\n"));
        EXPECT_TRUE(dxf.ends_with("\r\nEOF\r\n"));
        // The search resumes one byte past each hit, so matches sharing their line ends are still
        // counted.
        std::size_t wand = 0;
        for (std::size_t stelle = dxf.find("\r\nWand\r\n"); stelle != std::string::npos;
             stelle = dxf.find("\r\nWand\r\n", stelle + 1)) {
            ++wand;
        }
        EXPECT_EQ(wand, beschriftung ? 3u : 1u);  // the layer's name, the label's layer and text
    }
}

struct Fehlerfall {
    const char* fall;
    std::string liste;
    Namen antworten;
    std::vector<Antwort> knoepfe;
    std::string folge;
    std::string betroffen;  // named in the cause
};

TEST_F(UmwandlungslaufTest, FehlerZeigtDieMeldungMitDerUrsache) {
    // A target in a missing folder fails after the save dialog. Saving onto the list itself needs
    // Ja to the replace question before the error box, giving "OSMM". In both cases the details
    // must name the file.
    const Fehlerfall faelle[] = {
        {"Ordner fehlt", "liste.txt", {"liste.txt", "fehlt/neu"}, {}, "OSM", "neu.dxf"},
        {"Ziel ist die Liste selbst", "liste.dxf", {"liste.dxf", "liste.dxf"}, {Antwort::Ja},
         "OSMM", "liste.dxf"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fenster = Testfenster();
        // The list is written under this case's name. It is read back at the end to prove the
        // failed run left it unchanged.
        schreibeDatei(ordner / fall.liste, liste);
        Dialogskript dialoge = skript(fall.antworten, fall.knoepfe);
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fehler);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        // The error box is always the last question of a failed run.
        const Dialogskript::Frage& letzte = dialoge.gefragt.back();
        EXPECT_EQ(letzte.meldung.text, "Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen.");
        EXPECT_EQ(letzte.meldung.titel, "Fehler!");
        EXPECT_EQ(letzte.meldung.symbol, Symbol::Fehler);
        EXPECT_EQ(letzte.meldung.knoepfe, Knoepfe::Ok);
        EXPECT_NE(letzte.meldung.details.find(fall.betroffen), std::string::npos)
            << letzte.meldung.details;
        // The message box must take input: the lock is gone when it shows.
        EXPECT_FALSE(letzte.gesperrt);
        EXPECT_FALSE(fenster.gesperrt);
        // After the message, the program ends with status 1.
        EXPECT_EQ(fenster.endstatus, std::optional<int>(1));
        EXPECT_EQ(leseDatei(ordner / fall.liste), liste);
    }
}

// The boxes of a run that is done: the two file dialogs alone when no warning
// is due, else after them one warning box with this text, which takes input.
// Gives that box, or none.
const Meldungstext* warnungNachDemLauf(const Dialogskript& dialoge, const std::string& text) {
    // Expects only the two file dialogs when no text is given. Otherwise it expects a third box,
    // which must be a non-locked warning with an OK button.
    if (text.empty()) {
        EXPECT_EQ(dialoge.folge(), "OS");
        return nullptr;
    }
    EXPECT_EQ(dialoge.folge(), "OSM");
    // Returns null on a wrong sequence so back() is not read from a wrong box. ASSERT cannot be
    // used in a function that returns a value, so EXPECT plus an early return stands in.
    if (dialoge.folge() != "OSM") return nullptr;
    const Dialogskript::Frage& warnung = dialoge.gefragt.back();
    EXPECT_EQ(warnung.meldung.text, text);
    EXPECT_EQ(warnung.meldung.symbol, Symbol::Warnung);
    EXPECT_EQ(warnung.meldung.knoepfe, Knoepfe::Ok);
    EXPECT_FALSE(warnung.gesperrt);
    return &warnung.meldung;
}

struct Listenfall {
    const char* fall;
    std::string liste;
    std::string kennungE3;
    std::string warnung;  // empty: none
    bool englisch = false;
};

// A list that stops before its end: after the file is written and the lock is
// gone, one warning box says where, why and how much was not read; the run
// counts as done, and the file holds what came before, as always.
TEST_F(UmwandlungslaufTest, AbgebrocheneListeGibtEineWarnung) {
    const std::string wand = test::layerzeile("u", "Wand", "WAND");
    const std::string dach = test::layerzeile("u", "Dach", "DACH");
    const std::string rohbau = test::gruppenzeile("g", "Rohbau");
    const Listenfall faelle[] = {
        {"leere Zeile", test::alsListe({wand, "", rohbau, dach, "Notiz", "", "eF", dach}), "u",
         "Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer. Ab dieser Zeile wurden "
         "3 Zeilen nicht gelesen, darunter 2 mit einer Kennung (Layer oder Gruppen). Die DXF-Datei "
         "enthält nur, was davor steht."},
        {"Großbuchstabe", test::alsListe({"U Wand", wand}), "u",
         "Die Layerliste wurde nur bis Zeile 1 gelesen: die Zeile beginnt mit „U“, keiner der "
         "Kennungen „g“, „b“ und „u“. Ab dieser Zeile wurden 2 Zeilen nicht gelesen, darunter 1 "
         "mit einer Kennung (Layer oder Gruppen). Die DXF-Datei enthält nur, was davor steht."},
        {"Tabulator, Kennung ü", test::alsListe({"\tx", "\xFC Wand"}), "\xFC",
         "Die Layerliste wurde nur bis Zeile 1 gelesen: die Zeile beginnt mit Zeichen 0x09 "
         "(Steuerzeichen), keiner der Kennungen „g“, „b“ und „ü“. Ab dieser Zeile wurden 2 Zeilen nicht "
         "gelesen, darunter 1 mit einer Kennung (Layer oder Gruppen). Die DXF-Datei enthält nur, "
         "was davor steht."},
        {"leere Kennung", test::alsListe({"", "x"}), "",
         "Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile beginnt mit „x“, keiner der "
         "Kennungen „g“, „b“ und „“ (leer). Ab dieser Zeile wurde 1 Zeile nicht gelesen. Die "
         "DXF-Datei enthält nur, was davor steht.\n\n"
         // The empty line read as a layer gives an empty name: one box holds both.
         "AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht zulässt: „“ "
         "(Zeile 1, leerer Name)."},
        {"Leerzeichen am Anfang", test::alsListe({"  Wand"}), "u",
         "Die Layerliste wurde nur bis Zeile 1 gelesen: die Zeile beginnt mit „ “ (Leerzeichen), "
         "keiner der Kennungen „g“, „b“ und „u“. Ab dieser Zeile wurde 1 Zeile nicht gelesen. Die "
         "DXF-Datei enthält nur, was davor steht."},
        {"Großbuchstabe, auf Englisch", test::alsListe({"U Wand", wand}), "",
         "The layer list was read only up to line 1: the line begins with “U”, none of the "
         "identifiers “g”, “b” and “” (empty). From this line on, 2 lines were not read. "
         "The DXF file holds only what comes before it.",
         true},
        {"nur Leerzeilen danach", test::alsListe({wand, "", "  ", ""}), "u", ""},
        {"Leerzeile vor eF", test::alsListe({wand, "", "eF", wand}), "u", ""},
    };
    for (const Listenfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const test::Sprachwahl sprache(fall.englisch ? Sprache::Englisch : Sprache::Deutsch);
        fenster = Testfenster();
        fenster.einstellungen.KennungE3 = fall.kennungE3;
        schreibeDatei(ordner / "liste.txt", fall.liste);
        // neu.dxf is removed so no replace question joins the sequence, and it stays "OS" or
        // "OSM".
        fs::remove(ordner / "neu.dxf");
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        EXPECT_TRUE(leseDatei(ordner / "neu.dxf").ends_with("\r\nEOF\r\n"));
        // The title is only checked to be present here; its wording is checked in the tests below.
        if (const Meldungstext* warnung = warnungNachDemLauf(dialoge, fall.warnung)) {
            EXPECT_FALSE(warnung->titel.empty());
        }
    }
}

struct Namensfall {
    const char* fall;
    std::vector<std::string> zeilen;
    std::string warnung;  // empty: none
    bool englisch = false;
};

// Every layer name written is checked against what AutoCAD accepts; the file
// keeps its bytes, and after it is written one warning box says which names
// AutoCAD refuses, takes without their blanks, or leaves out, and where they
// stand in the list. A name clean of all that gets no word.
TEST_F(UmwandlungslaufTest, LayernamenDieAutoCADNichtUebernimmtGebenEineWarnung) {
    using test::gruppenzeile;
    // Every layer gets "u" and the same third field, so cases differ only in the long name.
    const auto layer = [](std::string_view langname) { return test::layerzeile("u", langname, "K"); };
    const std::string gleicheNamen =
        "Von gleichen Namen behält AutoCAD den ersten; Groß- und Kleinschreibung und Leerzeichen "
        "am Anfang und Ende zählen dabei nicht.";
    // Worked counts: seven "Text" plus "A"/"a" leave out 6 + 1 = 7 layers, and only five line
    // numbers are listed before "2 weitere". Six forbidden characters name five and count "1
    // weitere". In "erst beide Ebenen" T stands under A/X, A/Y and B/X. Level 1 alone gives A, A,
    // B and level 2 alone gives X, Y, X, both with repeats, so only both together make the names
    // distinct.
    const Namensfall faelle[] = {
        {"sauber", {gruppenzeile("g", "Rohbau"), layer("Wand"), layer("Wände"), layer("Tür 1.5")}, ""},
        // The clean-up turns these into others that AutoCAD takes.
        {"von sonderz ersetzt", {layer("a<b>c/d\"e:f,g=h(i)")}, ""},
        {"Semikolon", {layer("Wand"), layer("Wand;alt")},
         "AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht zulässt: "
         "„Wand;alt“ (Zeile 2, „;“)."},
        // The others that the clean-up keeps; a handful is named, the rest counted.
        {"jedes verbotene Zeichen",
         {layer("a\\b"), layer("a;b"), layer("a?b"), layer("a*b"), layer("a|b"), layer("a`b")},
         "AutoCAD wird die DXF-Datei nicht öffnen, weil es 6 Layernamen nicht zulässt: „a\\b“ "
         "(Zeile 1, „\\“), „a;b“ (Zeile 2, „;“), „a?b“ (Zeile 3, „?“), „a*b“ (Zeile 4, „*“), „a|b“ "
         "(Zeile 5, „|“) und 1 weitere."},
        {"Steuerzeichen", {layer("a\tb"), layer("c\x7F")},
         "AutoCAD wird die DXF-Datei nicht öffnen, weil es 2 Layernamen nicht zulässt: „a\uFFFDb“ "
         "(Zeile 1, Steuerzeichen 0x09), „c\uFFFD“ (Zeile 2, Steuerzeichen 0x7F)."},
        {"leer", {layer("   ")},
         "AutoCAD wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht zulässt: „“ "
         "(Zeile 1, leerer Name)."},
        // "=" and ":" become blanks, which the clean-up puts after the trim.
        {"Leerzeichen am Anfang und am Ende", {layer("=Anfang"), layer("Ende:")},
         "AutoCAD nimmt 2 Layernamen ohne die Leerzeichen an ihrem Anfang oder Ende: „ Anfang“ "
         "(Zeile 1), „Ende “ (Zeile 2)."},
        {"nur in Groß- und Kleinschreibung verschieden", {layer("Wand"), layer("Tür"), layer("WAND")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ (Zeile 1) = "
         "„WAND“ (Zeile 3). " + gleicheNamen},
        {"Umlaute in Groß- und Kleinschreibung", {layer("\x8E" "u\xDF" "ere"), layer("\x84U\xDF" "ERE")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Äußere“ (Zeile 1) = "
         "„äUßERE“ (Zeile 2). " + gleicheNamen},
        {"gleich nach dem Entfernen der Leerzeichen", {layer("Ende:"), layer("Ende")},
         "AutoCAD nimmt einen Layernamen ohne die Leerzeichen an seinem Anfang oder Ende: „Ende “ "
         "(Zeile 1).\n\nAutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Ende “ "
         "(Zeile 1) = „Ende“ (Zeile 2). " + gleicheNamen},
        // With a prefix, even of an empty group name, it would be "-0".
        {"Layer 0 der Liste", {layer("Wand"), layer("0")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „0“ (fester Layer, "
         "Zeile 2). " + gleicheNamen +
             " Mit „Ebene 1“ oder „Ebene 2“ (--ebene1 oder --ebene2) wären alle Layernamen verschieden."
             " Mit „Kurz-/Langname“ (--kurz-lang) wären alle Layernamen verschieden."},
        {"oft derselbe Name",
         {layer("Text"), layer("Text"), layer("Text"), layer("Text"), layer("Text"), layer("Text"),
          layer("Text"), layer("A"), layer("a")},
         "AutoCAD übernimmt 7 Layer nicht, weil ihr Name schon vorkommt: „Text“ (Zeilen 1, 2, 3, 4, "
         "5 und 2 weitere), „A“ (Zeile 8) = „a“ (Zeile 9). " + gleicheNamen},
        {"Ebene 1 macht alle verschieden",
         {gruppenzeile("g", "Rohbau"), layer("Text"), gruppenzeile("g", "Ausbau"), layer("Text")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Text“ (Zeilen 2, 4). " +
             gleicheNamen + " Mit „Ebene 1“ (--ebene1) wären alle Layernamen verschieden."},
        {"Ebene 1 oder Ebene 2",
         {gruppenzeile("g", "Rohbau"), gruppenzeile("b", "Wände"), layer("Text"),
          gruppenzeile("g", "Ausbau"), gruppenzeile("b", "Decken"), layer("Text")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Text“ (Zeilen 3, 6). " +
             gleicheNamen +
             " Mit „Ebene 1“ oder „Ebene 2“ (--ebene1 oder --ebene2) wären alle Layernamen verschieden."},
        {"erst beide Ebenen",
         {gruppenzeile("g", "A"), gruppenzeile("b", "X"), layer("T"), gruppenzeile("b", "Y"), layer("T"),
          gruppenzeile("g", "B"), gruppenzeile("b", "X"), layer("T")},
         "AutoCAD übernimmt 2 Layer nicht, weil ihr Name schon vorkommt: „T“ (Zeilen 3, 5, 8). " +
             gleicheNamen +
             " Mit „Ebene 1“ und „Ebene 2“ (--ebene1 --ebene2) wären alle Layernamen verschieden."},
        {"Kurz-/Langname macht alle verschieden",
         {test::layerzeile("u", "Wand", "W1"), test::layerzeile("u", "Wand", "W2")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ (Zeilen 1, 2). " +
             gleicheNamen + " Mit „Kurz-/Langname“ (--kurz-lang) wären alle Layernamen verschieden."},
        {"Ebene 1 oder Kurz-/Langname",
         {gruppenzeile("g", "Rohbau"), test::layerzeile("u", "Wand", "W1"), gruppenzeile("g", "Ausbau"),
          test::layerzeile("u", "Wand", "W2")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ (Zeilen 2, 4). " +
             gleicheNamen +
             " Mit „Ebene 1“ (--ebene1) wären alle Layernamen verschieden. Mit „Kurz-/Langname“ "
             "(--kurz-lang) wären alle Layernamen verschieden."},
        {"keine Ebene hilft", {gruppenzeile("g", "A"), layer("T"), layer("t")},
         "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „T“ (Zeile 2) = „t“ "
         "(Zeile 3). " + gleicheNamen},
        {"Kurz-/Langname, auf Englisch",
         {test::layerzeile("u", "Wand", "W1"), test::layerzeile("u", "wand", "W2")},
         "AutoCAD leaves out one layer, because its name occurs already: “Wand” (line 1) = “wand” "
         "(line 2). Of equal names AutoCAD keeps the first; upper and lower case and blanks at the "
         "start and end do not count. With “Short/full name” (--short-full) all layer names would "
         "be different.",
         true},
        {"alles zusammen, auf Englisch",
         {gruppenzeile("g", "Rohbau"), layer("Wand;alt"), layer(""), layer("Text"),
          gruppenzeile("g", "Ausbau"), layer("text")},
         "AutoCAD will not open the DXF file, because it does not accept 2 layer names: “Wand;alt” "
         "(line 2, “;”), “” (line 3, empty name).\n\nAutoCAD leaves out one layer, because its name "
         "occurs already: “Text” (line 4) = “text” (line 6). Of equal names AutoCAD keeps the first; "
         "upper and lower case and blanks at the start and end do not count. With “Level 1” "
         "(--level1) all layer names would be different.",
         true},
    };
    for (const Namensfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const test::Sprachwahl sprache(fall.englisch ? Sprache::Englisch : Sprache::Deutsch);
        fenster = Testfenster();
        schreibeDatei(ordner / "liste.txt", test::alsListe(fall.zeilen));
        fs::remove(ordner / "neu.dxf");
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        // Every layer is written, whatever AutoCAD makes of its name.
        const std::string dxf = leseDatei(ordner / "neu.dxf");
        EXPECT_TRUE(dxf.ends_with("\r\nEOF\r\n"));
        std::size_t layerzeilen = 0, layersaetze = 0;
        // Counts layer lines of the input; the bool adds 0 or 1.
        for (const std::string& zeile : fall.zeilen) layerzeilen += zeile.starts_with("u");
        const std::string satzanfang = "\r\n0\r\nLAYER\r\n5\r\n";
        for (auto stelle = dxf.find(satzanfang); stelle != std::string::npos;
             stelle = dxf.find(satzanfang, stelle + 1)) {
            ++layersaetze;
        }
        // As many layer records as layer lines, so a refused name is still written.
        EXPECT_EQ(layersaetze, layerzeilen);
        EXPECT_EQ(fenster.endstatus, std::nullopt);
        if (const Meldungstext* warnung = warnungNachDemLauf(dialoge, fall.warnung)) {
            // The title names the layer-name problem in the run's language.
            EXPECT_EQ(warnung->titel, fall.englisch ? "Layer names unfit for AutoCAD"
                                                    : "Layernamen für AutoCAD ungeeignet");
        }
    }
}

// A list that stops early and has names AutoCAD does not take: one box holds both.
TEST_F(UmwandlungslaufTest, AbgebrocheneListeUndLayernamenInEinerWarnung) {
    schreibeDatei(ordner / "liste.txt",
                  test::alsListe({test::layerzeile("u", "a;b", "K"), "", test::layerzeile("u", "c", "K")}));
    Dialogskript dialoge = skript({"liste.txt", "neu"});
    EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
    const Meldungstext* warnung = warnungNachDemLauf(
        dialoge,
        "Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer. Ab dieser Zeile "
        "wurde 1 Zeile nicht gelesen, darunter 1 mit einer Kennung (Layer oder Gruppen). Die "
        "DXF-Datei enthält nur, was davor steht.\n\nAutoCAD wird die DXF-Datei nicht öffnen, "
        "weil es einen Layernamen nicht zulässt: „a;b“ (Zeile 1, „;“).");
    ASSERT_NE(warnung, nullptr);
    EXPECT_EQ(warnung->titel, "Layerliste nicht ganz gelesen, Layernamen für AutoCAD ungeeignet");
}

// A list saved as UTF-8 with characters that code page 1252 does not hold:
// the file is written with "_" for them, and a box names them with their
// lines, in English too; with names AutoCAD does not take, that box holds both.
TEST_F(UmwandlungslaufTest, ZeichenJenseitsDerCodepageGebenEineWarnung) {
    struct Fall {
        const char* fall;
        std::string liste;
        bool englisch;
        std::string titel;
        std::string warnung;
    };
    const std::string haken = "u Haken \xE2\x9C\x93\r\nu Gr\xC3\xBCn \xF0\x9F\x98\x80 \xE2\x9C\x93\r\n";
    const Fall faelle[] = {
        {"deutsch", haken, false, "Zeichen der Layerliste ersetzt",
         "Die Layerliste (UTF-8) enthält 3 Zeichen, die die Codepage 1252 der DXF-Datei nicht "
         "kennt; dort steht „_“ dafür: „✓“ (U+2713, Zeile 1), „😀“ (U+1F600, Zeile 2), „✓“ "
         "(U+2713, Zeile 2)."},
        {"englisch", haken, true, "Characters of the layer list replaced",
         "The layer list (UTF-8) holds 3 characters that the DXF file's code page 1252 does not "
         "know; they stand there as “_”: “✓” (U+2713, line 1), “😀” (U+1F600, line 2), “✓” "
         "(U+2713, line 2)."},
        {"mit Layernamen", "\xEF\xBB\xBFu a;\xE2\x9C\x93\r\n", false,
         "Layernamen für AutoCAD ungeeignet",
         "Die Layerliste (UTF-8 mit Byte-Order-Mark) enthält ein Zeichen, das die Codepage 1252 "
         "der DXF-Datei nicht kennt; dort steht „_“ dafür: „✓“ (U+2713, Zeile 1).\n\nAutoCAD "
         "wird die DXF-Datei nicht öffnen, weil es einen Layernamen nicht zulässt: „a;_“ "
         "(Zeile 1, „;“)."},
    };
    // The third case's list opens with a byte-order mark, which the message names. Its forbidden
    // name shows "_" where the character was replaced.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const test::Sprachwahl sprache(fall.englisch ? Sprache::Englisch : Sprache::Deutsch);
        fenster = Testfenster();
        schreibeDatei(ordner / "liste.txt", fall.liste);
        fs::remove(ordner / "neu.dxf");
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        const Meldungstext* warnung = warnungNachDemLauf(dialoge, fall.warnung);
        ASSERT_NE(warnung, nullptr);
        EXPECT_EQ(warnung->titel, fall.titel);
        // The replacement in the written file is checked only for the two-line list.
        if (fall.liste == haken) {
            EXPECT_NE(leseDatei(ordner / "neu.dxf").find("\r\nHaken _\r\n"), std::string::npos);
        }
    }
}

// A mapping file whose values AutoCAD does not take: the file is written as
// configured, then one warning box names the file, each value with its line
// and what AutoCAD expects, in the run's language.
TEST_F(UmwandlungslaufTest, ZuordnungsdateiDieAutoCADNichtNimmtGibtEineWarnung) {
    schreibeDatei(ordner / "liste.txt", "u Wand                         W              1  1   1\r\n");
    schreibeDatei(ordner / "buero.cfg", "Zuordnungen\r\nFarbe  1      0\r\nStift  1     12\r\n");
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        const test::Sprachwahl sprache(englisch ? Sprache::Englisch : Sprache::Deutsch);
        fenster = Testfenster();
        fenster.zuordnung = ordner / "buero.cfg";
        // Both take-over settings are on, so the layer carries the mapped values.
        fenster.einstellungen.FarbeUebernehmen = fenster.einstellungen.StiftUebernehmen = true;
        fs::remove(ordner / "neu.dxf");
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        const std::string datei = alsUtf8(ordner / "buero.cfg");
        const std::string warnung =
            englisch ? "AutoCAD may not open the DXF file, because layers carry 2 values of the "
                       "mapping file “" + datei + "” that it does not take: colour “0” (line 2; "
                       "AutoCAD expects 1 to 255, or -1 to -255 for a layer that is off; 1 layer), "
                       "lineweight “12” (line 3; AutoCAD expects -3 or one of its lineweights 0, 5, "
                       "9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, "
                       "140, 158, 200, 211; 1 layer)."
                     : "AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer 2 Werte der "
                       "Zuordnungsdatei „" + datei + "“ tragen, die es nicht annimmt: Farbe „0“ "
                       "(Zeile 2; AutoCAD erwartet 1 bis 255, oder -1 bis -255 für einen "
                       "ausgeschalteten Layer; 1 Layer), Linienstärke „12“ (Zeile 3; AutoCAD "
                       "erwartet -3 oder eine seiner Linienstärken 0, 5, 9, 13, 15, 18, 20, 25, 30, "
                       "35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211; 1 Layer).";
        const Meldungstext* meldung = warnungNachDemLauf(dialoge, warnung);
        ASSERT_NE(meldung, nullptr);
        EXPECT_EQ(meldung->titel, englisch ? "Mapping file unfit for AutoCAD"
                                           : "Zuordnungsdatei für AutoCAD ungeeignet");
        // The refused colour is still written: group 62 with value 0, followed by group 6.
        EXPECT_NE(leseDatei(ordner / "neu.dxf").find("\r\n62\r\n0\r\n6\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace valdrome
