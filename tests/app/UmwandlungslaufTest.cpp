// A click on "Valdrome" as every front end runs it: the questions, the
// conversion with the window's settings, the lock, cancelling and the error trap.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/Dialogskript.h"
#include "app/Umwandlungslauf.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::leseDatei;
using test::schreibeDatei;
using Namen = std::vector<std::string>;

// The window as the run sees it: settings, and a lock whose use is recorded.
class Testfenster : public Ausgangsfenster {
public:
    Umwandlungsoptionen einstellungen;
    bool gesperrt = false;
    int sperrungen = 0;
    int optionenGelesen = 0;

    Umwandlungsoptionen optionen() const override {
        ++const_cast<Testfenster*>(this)->optionenGelesen;
        return einstellungen;
    }
    void sperren() override {
        EXPECT_FALSE(gesperrt);
        gesperrt = true;
        ++sperrungen;
    }
    void entsperren() override {
        EXPECT_TRUE(gesperrt);
        gesperrt = false;
    }
};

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

    Dialogskript skript(const Namen& namen, std::vector<Antwort> antworten = {}) {
        std::vector<fs::path> pfade;
        for (const std::string& name : namen) pfade.push_back(name.empty() ? fs::path() : ordner / name);
        Dialogskript dialoge(pfade, std::move(antworten));
        dialoge.gesperrt = [this] { return fenster.gesperrt; };
        return dialoge;
    }

    // Every file in the folder with its content.
    std::map<fs::path, std::string> bestand() const {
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
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Abgebrochen);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        EXPECT_EQ(bestand(), vorher);
        EXPECT_EQ(fenster.sperrungen, 0);
    }
}

// The settings are read once both paths are chosen, and the work runs locked.
TEST_F(UmwandlungslaufTest, UmwandeltMitDenEinstellungenDesFensters) {
    for (const bool beschriftung : {false, true}) {
        SCOPED_TRACE(beschriftung);
        fenster = Testfenster();
        fenster.einstellungen.Beschriftung = beschriftung;
        Dialogskript dialoge = skript({"liste.txt", "plan"}, {Antwort::Ja});
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fertig);
        EXPECT_EQ(dialoge.folge(), "OSM");
        EXPECT_EQ(fenster.optionenGelesen, 1);
        EXPECT_EQ(fenster.sperrungen, 1);
        EXPECT_FALSE(fenster.gesperrt);
        for (const auto& frage : dialoge.gefragt) EXPECT_FALSE(frage.gesperrt);

        const std::string dxf = leseDatei(ordner / "plan.dxf");
        EXPECT_TRUE(dxf.starts_with("  0\r\nSECTION\r\n"));
        EXPECT_TRUE(dxf.ends_with("\r\nEOF\r\n"));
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
    const Fehlerfall faelle[] = {
        {"Ordner fehlt", "liste.txt", {"liste.txt", "fehlt/neu"}, {}, "OSM", "neu.dxf"},
        {"Ziel ist die Liste selbst", "liste.dxf", {"liste.dxf", "liste.dxf"}, {Antwort::Ja},
         "OSMM", "liste.dxf"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        schreibeDatei(ordner / fall.liste, liste);
        Dialogskript dialoge = skript(fall.antworten, fall.knoepfe);
        EXPECT_EQ(umwandlungslauf(dialoge, fenster), Laufende::Fehler);
        EXPECT_EQ(dialoge.folge(), fall.folge);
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
        EXPECT_EQ(leseDatei(ordner / fall.liste), liste);
    }
}

}  // namespace
}  // namespace valdrome
