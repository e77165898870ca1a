// A click on "Valdrome" as every front end runs it: the questions, the
// conversion with the window's settings, the lock, cancelling and the error trap.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Dialogskript.h"
#include "app/Umwandlungslauf.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"
#include "support/Testfenster.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::leseDatei;
using test::schreibeDatei;
using Namen = std::vector<std::string>;

using test::Testfenster;

// gtest builds a new fixture for each TEST_F, so every test starts with its own ordner and
// fenster. Inside one test, the loops that need zeroed counters reset fenster themselves with a
// fresh Testfenster.
class UmwandlungslaufTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    Testfenster fenster;
    // One list line built by layerzeile from the identifier "u" and the names "Wand" and "WAND",
    // ended by CRLF. Most cases convert this list, and the error cases write it under another
    // name.
    const std::string liste = test::layerzeile("u", "Wand", "WAND") + "\r\n";

    // Layer.dxf and plan.dxf already exist with the content "alt". Choosing "plan" therefore
    // reaches the replace question, and bestand() would notice if a cancelled run overwrote either
    // file.
    void SetUp() override {
        schreibeDatei(ordner / "liste.txt", liste);
        schreibeDatei(ordner / "Layer.dxf", "alt");
        schreibeDatei(ordner / "plan.dxf", "alt");
    }

    // Each name becomes a path in the test folder, and an empty name becomes an empty path, which
    // the cases use as a cancelled file dialog. File dialogs take their answers from namen in
    // order, and message boxes take theirs from antworten in order.
    Dialogskript skript(const Namen& namen, std::vector<Antwort> antworten = {}) {
        std::vector<fs::path> pfade;
        for (const std::string& name : namen) pfade.push_back(name.empty() ? fs::path() : ordner / name);
        Dialogskript dialoge(pfade, std::move(antworten));
        // The lambda captures this, so the script must not outlive the fixture. Every recorded
        // question then notes whether the window's lock was held at the moment it was asked.
        dialoge.gesperrt = [this] { return fenster.gesperrt; };
        return dialoge;
    }

    // Every file in the folder with its content.
    std::map<fs::path, std::string> bestand() const {
        std::map<fs::path, std::string> dateien;
        // directory_iterator lists only the top level of the folder. Comparing two such maps
        // catches a file that was added, one that was removed and a content that changed.
        for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
            dateien[eintrag.path()] = leseDatei(eintrag.path());
        }
        return dateien;
    }
};

// One way to cancel: the file-dialog answers, the message-box buttons, and the expected kinds of
// questions in order ('O' open, 'S' save, 'M' message).
struct Abbruch {
    const char* fall;
    Namen antworten;
    std::vector<Antwort> knoepfe;
    std::string folge;
};

TEST_F(UmwandlungslaufTest, AbbrechenBeruehrtKeineDatei) {
    // "OMO": the missing fehlt.txt gives a message, and the open dialog is asked again, then
    // cancelled. "OSMS": "plan" becomes the existing plan.dxf, Nein refuses the replace, and the
    // save dialog asked again is cancelled.
    const Abbruch faelle[] = {
        {"Öffnen abgebrochen", {""}, {}, "O"},
        {"Speichern abgebrochen", {"liste.txt", ""}, {}, "OS"},
        {"fehlende Liste, dann abgebrochen", {"fehlt.txt", ""}, {}, "OMO"},
        {"nicht ersetzen, dann abgebrochen", {"liste.txt", "plan", ""}, {Antwort::Nein}, "OSMS"},
    };
    for (const Abbruch& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The snapshot is taken per case, so each case is compared with the folder as it stood
        // just before that case.
        const auto vorher = bestand();
        Dialogskript dialoge = skript(fall.antworten, fall.knoepfe);
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Abgebrochen);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        EXPECT_EQ(bestand(), vorher);
        // fenster is not reset between these cases, so a count of 0 here shows that no cancelled
        // case took the lock. An unset endstatus shows that cancelling never ends the program.
        EXPECT_EQ(fenster.sperrungen, 0);
        EXPECT_EQ(fenster.endstatus, std::nullopt);
    }
}

// The settings are read once both paths are chosen, and the work runs locked.
TEST_F(UmwandlungslaufTest, UmwandeltMitDenEinstellungenDesFensters) {
    // The same conversion runs with labels off and on. Resetting fenster zeroes optionenGelesen
    // and sperrungen, so each iteration counts only its own run.
    for (const bool beschriftung : {false, true}) {
        SCOPED_TRACE(beschriftung);
        fenster = Testfenster();
        fenster.einstellungen.Beschriftung = beschriftung;
        // "plan" gets ".dxf" appended, and plan.dxf exists from SetUp, so the replace message is
        // asked and Ja answers it. That gives the sequence "OSM".
        Dialogskript dialoge = skript({"liste.txt", "plan"}, {Antwort::Ja});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        EXPECT_EQ(dialoge.folge(), "OSM");
        // The settings are read exactly once per run, not once per step.
        EXPECT_EQ(fenster.optionenGelesen, 1);
        EXPECT_EQ(fenster.sperrungen, 1);
        EXPECT_FALSE(fenster.gesperrt);
        EXPECT_EQ(fenster.endstatus, std::nullopt);
        // No question was asked while the lock was held: all dialogs come before the lock is taken
        // or after it is released.
        for (const auto& frage : dialoge.gefragt) EXPECT_FALSE(frage.gesperrt);

        const std::string dxf = leseDatei(ordner / "plan.dxf");
        // The output starts with group code 0 and SECTION, and ends with EOF, with CRLF line ends
        // throughout.
        EXPECT_TRUE(dxf.starts_with("  0\r\nSECTION\r\n"));
        EXPECT_TRUE(dxf.ends_with("\r\nEOF\r\n"));
        std::size_t wand = 0;
        // This counts lines whose whole content is "Wand". The needle starts with "\r\n", so two
        // matches cannot overlap, and searching from stelle + 1 finds each match once.
        for (std::size_t stelle = dxf.find("\r\nWand\r\n"); stelle != std::string::npos;
             stelle = dxf.find("\r\nWand\r\n", stelle + 1)) {
            ++wand;
        }
        EXPECT_EQ(wand, beschriftung ? 3u : 1u);  // the layer's name, the label's layer and text
    }
}

// One failing run: the list's file name, the dialog answers and buttons, the expected question
// kinds, and a text the error details must contain.
struct Fehlerfall {
    const char* fall;
    std::string liste;
    Namen antworten;
    std::vector<Antwort> knoepfe;
    std::string folge;
    std::string betroffen;  // named in the cause
};

TEST_F(UmwandlungslaufTest, FehlerZeigtDieMeldungMitDerUrsache) {
    // "Ordner fehlt": neu.dxf lies in a missing subfolder, so there is no replace question, and
    // the single 'M' is the error. "Ziel ist die Liste selbst": liste.dxf exists, so Ja answers
    // the replace question, and the second 'M' is the error.
    const Fehlerfall faelle[] = {
        {"Ordner fehlt", "liste.txt", {"liste.txt", "fehlt/neu"}, {}, "OSM", "neu.dxf"},
        {"Ziel ist die Liste selbst", "liste.dxf", {"liste.dxf", "liste.dxf"}, {Antwort::Ja},
         "OSMM", "liste.dxf"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fenster = Testfenster();
        // The list is written under the case's own name, so the second case has a liste.dxf with
        // list content to open and then choose as target.
        schreibeDatei(ordner / fall.liste, liste);
        Dialogskript dialoge = skript(fall.antworten, fall.knoepfe);
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fehler);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        // The error box is the last question in both cases, so back() is the message to check.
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
        // The list keeps its content even when it was chosen as the target.
        EXPECT_EQ(leseDatei(ordner / fall.liste), liste);
    }
}

// One list that stops early. kennungE3 goes into the window's E3 setting, and warnung is the
// expected warning text.
struct Listenfall {
    const char* fall;
    std::string liste;
    std::string kennungE3;
    std::string warnung;  // empty: none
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
         "DXF-Datei enthält nur, was davor steht."},
        {"Leerzeichen am Anfang", test::alsListe({"  Wand"}), "u",
         "Die Layerliste wurde nur bis Zeile 1 gelesen: die Zeile beginnt mit „ “ (Leerzeichen), "
         "keiner der Kennungen „g“, „b“ und „u“. Ab dieser Zeile wurde 1 Zeile nicht gelesen. Die "
         "DXF-Datei enthält nur, was davor steht."},
        {"nur Leerzeilen danach", test::alsListe({wand, "", "  ", ""}), "u", ""},
        {"Leerzeile vor eF", test::alsListe({wand, "", "eF", wand}), "u", ""},
    };
    for (const Listenfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fenster = Testfenster();
        fenster.einstellungen.KennungE3 = fall.kennungE3;
        schreibeDatei(ordner / "liste.txt", fall.liste);
        // Removing neu.dxf gives every case a new target, so no replace question is asked and the
        // sequence is "OS" or "OSM".
        fs::remove(ordner / "neu.dxf");
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        // A list cut short still ends as Fertig, and the DXF file is still closed with EOF.
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        EXPECT_TRUE(leseDatei(ordner / "neu.dxf").ends_with("\r\nEOF\r\n"));
        if (fall.warnung.empty()) {
            EXPECT_EQ(dialoge.folge(), "OS");
            continue;
        }
        // ASSERT ends the test on a wrong sequence, so back() below is only read when it is the
        // warning.
        ASSERT_EQ(dialoge.folge(), "OSM");
        const Dialogskript::Frage& warnung = dialoge.gefragt.back();
        EXPECT_EQ(warnung.meldung.text, fall.warnung);
        EXPECT_EQ(warnung.meldung.symbol, Symbol::Warnung);
        EXPECT_EQ(warnung.meldung.knoepfe, Knoepfe::Ok);
        EXPECT_FALSE(warnung.meldung.titel.empty());
        // The warning comes after the lock is released, so it can take input.
        EXPECT_FALSE(warnung.gesperrt);
    }
}

}  // namespace
}  // namespace valdrome
