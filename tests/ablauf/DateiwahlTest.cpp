// LayerdateiWaehlen and DXFDateiWaehlen with scripted answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ablauf/Dateiwahl.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using Namen = std::vector<std::string>;

// Each test gets a fresh temporary folder with a folder named "ordner.txt" and two empty lists.
// The folder carries a list's extension so the open check cannot rest on the name or on mere
// existence.
class DateiwahlTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;

    void SetUp() override {
        fs::create_directory(ordner / "ordner.txt");
        lege({"liste.txt", "liste.dat"});
    }

    // Files are created empty, because only their existence matters to the dialogs.
    void lege(const Namen& namen) {
        for (const std::string& name : namen) test::schreibeDatei(ordner / name, "");
    }

    // Names relative to the test's folder; empty stays empty, as a cancelled
    // dialog's answer.
    fs::path pfad(const std::string& name) const { return name.empty() ? fs::path() : ordner / name; }

    // Maps each scripted answer through pfad, so "" stays an empty path and the dialog counts as
    // cancelled.
    std::vector<fs::path> pfade(const Namen& namen) const {
        std::vector<fs::path> liste;
        for (const std::string& name : namen) liste.push_back(pfad(name));
        return liste;
    }
};

// Both dialogs offer exactly two filters: their own type first, then all files. The ASSERT stops
// before indexing when the count differs.
void erwarteFilter(const Filterliste& filter, const std::string& anzeige, const std::string& muster) {
    ASSERT_EQ(filter.size(), 2u);
    EXPECT_EQ(filter[0].anzeige, anzeige);
    EXPECT_EQ(filter[0].muster, muster);
    EXPECT_EQ(filter[1].anzeige, "Alle Dateien (*.*)");
    EXPECT_EQ(filter[1].muster, "*.*");
}

struct Oeffnen {
    const char* fall;
    Namen antworten;
    std::string erwartet;
    std::string folge;
};

// In folge, O is an open dialog and M a message box. A missing or non-file answer adds M and
// reopens the dialog, so two misses and a cancel give "OMOMO".
TEST_F(DateiwahlTest, LayerdateiWaehlen) {
    const Oeffnen faelle[] = {
        {"vorhanden", {"liste.txt"}, "liste.txt", "O"},
        {"jede Endung", {"liste.dat"}, "liste.dat", "O"},
        {"abgebrochen", {""}, "", "O"},
        {"fehlt, dann vorhanden", {"fehlt.txt", "liste.txt"}, "liste.txt", "OMO"},
        {"fehlt zweimal, dann abgebrochen", {"fehlt.txt", "fehlt.dat", ""}, "", "OMOMO"},
        {"Ordner ist keine Datei", {"ordner.txt", ""}, "", "OMO"},
    };
    for (const Oeffnen& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Dialogskript skript(pfade(fall.antworten));
        EXPECT_EQ(LayerdateiWaehlen(skript), pfad(fall.erwartet));
        EXPECT_EQ(skript.folge(), fall.folge);
        // Every O must carry the list filter, and every other question must be the not-found box.
        for (const auto& frage : skript.gefragt) {
            if (frage.art == 'O') {
                erwarteFilter(frage.filter, "Allplan Layerdatei (*.txt)", "*.txt");
            } else {
                EXPECT_EQ(frage.meldung.text, "Datei konnte nicht gefunden werden!");
                EXPECT_EQ(frage.meldung.titel, "Öffnen");
                EXPECT_EQ(frage.meldung.symbol, Symbol::Warnung);
                EXPECT_EQ(frage.meldung.knoepfe, Knoepfe::Ok);
            }
        }
    }
}

struct Speichern {
    const char* fall;
    Namen vorhanden;
    Namen antworten;
    std::vector<Antwort> knoepfe;
    std::string erwartet;
    std::string folge;
};

// Here S is a save dialog and M the replace question. ".dxf" is appended unless the name already
// ends in lowercase ".dxf", so "plan.DXF" gives "plan.DXF.dxf". The existence check uses that
// extended name, so "plan" finds the existing plan.dxf.
TEST_F(DateiwahlTest, DXFDateiWaehlen) {
    const Speichern faelle[] = {
        {"neu", {}, {"plan.dxf"}, {}, "plan.dxf", "S"},
        {"Endung angehängt", {}, {"plan"}, {}, "plan.dxf", "S"},
        {"grosse Endung zählt nicht", {}, {"plan.DXF"}, {}, "plan.DXF.dxf", "S"},
        {"abgebrochen", {"plan.dxf"}, {""}, {}, "", "S"},
        {"vorhanden, ersetzen", {"plan.dxf"}, {"plan"}, {Antwort::Ja}, "plan.dxf", "SM"},
        {"vorhanden, nicht ersetzen, anderer Name", {"plan.dxf"}, {"plan.dxf", "neu"},
         {Antwort::Nein}, "neu.dxf", "SMS"},
        {"vorhanden, nicht ersetzen, abgebrochen", {"plan.dxf"}, {"plan.dxf", ""},
         {Antwort::Nein}, "", "SMS"},
        // A box closed without Yes keeps the file, as No does.
        {"vorhanden, Frage geschlossen", {"plan.dxf"}, {"plan.dxf", ""}, {Antwort::Keine}, "",
         "SMS"},
        {"gefragt wird nach dem Namen mit Endung", {"plan.DXF"}, {"plan.DXF"}, {},
         "plan.DXF.dxf", "S"},
        {"Umlaut im Namen", {}, {"Grundriß ä.txt"}, {}, "Grundriß ä.txt.dxf", "S"},
    };
    for (const Speichern& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Creates this case's existing files. The loop end removes them, so the next case starts
        // from SetUp's files only.
        lege(fall.vorhanden);
        Dialogskript skript(pfade(fall.antworten), fall.knoepfe);
        EXPECT_EQ(DXFDateiWaehlen(skript), pfad(fall.erwartet));
        EXPECT_EQ(skript.folge(), fall.folge);
        for (const auto& frage : skript.gefragt) {
            if (frage.art == 'S') {
                // Every time, not the name refused before.
                EXPECT_EQ(frage.vorschlag, "Layer.dxf");
                erwarteFilter(frage.filter, "AutoDesk DXF (*.dxf)", "*.dxf");
            } else {
                EXPECT_EQ(frage.meldung.text, "Datei bereits vorhanden! Soll sie ersetzt werden?");
                EXPECT_EQ(frage.meldung.titel, "Speichern unter");
                EXPECT_EQ(frage.meldung.symbol, Symbol::Warnung);
                EXPECT_EQ(frage.meldung.knoepfe, Knoepfe::JaNein);
            }
        }
        for (const std::string& name : fall.vorhanden) fs::remove(ordner / name);
    }
}

}  // namespace
}  // namespace valdrome
