// A list dropped on the window, or named when the program started: which drops
// start a run, the run without the open dialog under its rules, the save
// dialog's proposal beside the list, and no drop while a run goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ablauf/Dateiwahl.h"
#include "ablauf/Laufsteuerung.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "support/Testfenster.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::leseDatei;
using test::schreibeDatei;
using Namen = std::vector<std::string>;

class AblageTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    test::Testfenster fenster;

    void SetUp() override {
        schreibeDatei(ordner / "liste.txt", test::layerzeile("u", "Wand", "WAND") + "\r\n");
        schreibeDatei(ordner / "zweite.txt", "");
        fs::create_directory(ordner / "ordner");
    }

    std::vector<fs::path> pfade(const Namen& namen) const {
        std::vector<fs::path> liste;
        for (const std::string& name : namen) liste.push_back(ordner / name);
        return liste;
    }
};

struct Ablagefall {
    const char* fall;
    Namen abgelegt;
    Ablage::Art art;
};

TEST_F(AblageTest, EinePfadIstEineListeAllesAndereNicht) {
    const Ablagefall faelle[] = {
        {"nichts", {}, Ablage::Art::Nichts},
        {"eine Datei", {"liste.txt"}, Ablage::Art::Umwandeln},
        {"eine fehlende Datei", {"fehlt.txt"}, Ablage::Art::Umwandeln},
        {"ein Ordner", {"ordner"}, Ablage::Art::NurEineListe},
        {"zwei Dateien", {"liste.txt", "zweite.txt"}, Ablage::Art::NurEineListe},
        {"Datei und Ordner", {"liste.txt", "ordner"}, Ablage::Art::NurEineListe},
    };
    for (const Ablagefall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const Ablage ablage = ablageFuer(pfade(fall.abgelegt));
        EXPECT_EQ(ablage.art, fall.art);
        if (fall.art == Ablage::Art::Umwandeln) {
            EXPECT_EQ(ablage.liste, ordner / fall.abgelegt.front());
        }
    }
}

// No open dialog: the save dialog comes at once, in the list's folder with its name.
TEST_F(AblageTest, EineListeWirdOhneOeffnenDialogUmgewandelt) {
    Dialogskript dialoge({ordner / "plan"});
    Laufsteuerung steuerung(dialoge, fenster);
    EXPECT_EQ(steuerung.ablegen(pfade({"liste.txt"})), Laufende::Fertig);
    ASSERT_EQ(dialoge.folge(), "S");
    EXPECT_EQ(dialoge.gefragt[0].vorschlag, ordner / "liste.dxf");
    EXPECT_EQ(fenster.sperrungen, 1);
    EXPECT_TRUE(leseDatei(ordner / "plan.dxf").ends_with("\r\nEOF\r\n"));
}

struct Laufablage {
    const char* fall;
    Namen abgelegt;
    Namen antworten;  // to the file dialogs
    std::vector<Antwort> knoepfe;
    std::optional<Laufende> ende;
    std::string folge;
    std::vector<std::string> vorschlaege;  // of the save dialogs, in the test's folder
};

TEST_F(AblageTest, AblegenFolgtDenRegelnDesOeffnenDialogs) {
    schreibeDatei(ordner / "vorhanden.dxf", "alt");
    schreibeDatei(ordner / "vorhanden.txt", "");
    const Laufablage faelle[] = {
        {"abgebrochen", {"liste.txt"}, {""}, {}, Laufende::Abgebrochen, "S", {"liste.dxf"}},
        // The same proposal again after No, as the open dialog's "Layer.dxf".
        {"Vorschlag vorhanden, nicht ersetzt", {"vorhanden.txt"}, {"vorhanden.dxf", ""},
         {Antwort::Nein}, Laufende::Abgebrochen, "SMS", {"vorhanden.dxf", "vorhanden.dxf"}},
        // A list gone by the time it is dropped: refused as in the open dialog,
        // which then follows; a list chosen there gets the usual name.
        {"fehlt, dann gewählt", {"fehlt.txt"}, {"liste.txt", ""}, {}, Laufende::Abgebrochen,
         "MOS", {"Layer.dxf"}},
        {"fehlt, dann abgebrochen", {"fehlt.txt"}, {""}, {}, Laufende::Abgebrochen, "MO", {}},
        {"zwei Dateien", {"liste.txt", "zweite.txt"}, {}, {}, std::nullopt, "M", {}},
        {"ein Ordner", {"ordner"}, {}, {}, std::nullopt, "M", {}},
    };
    for (const Laufablage& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fenster = test::Testfenster();
        std::vector<fs::path> antworten;
        for (const std::string& name : fall.antworten) {
            antworten.push_back(name.empty() ? fs::path() : ordner / name);
        }
        Dialogskript dialoge(antworten, fall.knoepfe);
        Laufsteuerung steuerung(dialoge, fenster);
        EXPECT_EQ(steuerung.ablegen(pfade(fall.abgelegt)), fall.ende);
        EXPECT_EQ(dialoge.folge(), fall.folge);
        EXPECT_EQ(fenster.optionenGelesen, 0);
        EXPECT_EQ(leseDatei(ordner / "vorhanden.dxf"), "alt");

        std::vector<fs::path> vorschlaege;
        for (const auto& frage : dialoge.gefragt) {
            if (frage.art == 'S') vorschlaege.push_back(frage.vorschlag);
        }
        std::vector<fs::path> erwartet;
        for (const std::string& name : fall.vorschlaege) {
            erwartet.push_back(name == dxfStandardname ? fs::path(name) : ordner / name);
        }
        EXPECT_EQ(vorschlaege, erwartet);

        if (fall.folge.starts_with("M")) {
            const Meldungstext& meldung = dialoge.gefragt.front().meldung;
            EXPECT_EQ(meldung.text, fall.ende ? std::string("Datei konnte nicht gefunden werden!")
                                              : nurEineListe().text);
            EXPECT_NE(meldung.symbol, Symbol::Fehler);
            EXPECT_EQ(meldung.knoepfe, Knoepfe::Ok);
        }
    }
}

// Drops while a run asks its questions: none is taken, and the run goes on.
class AblageImLauf : public Dialogskript {
public:
    using Dialogskript::Dialogskript;
    Laufsteuerung* steuerung = nullptr;
    std::vector<fs::path> abgelegt;
    std::vector<std::optional<Laufende>> ergebnisse;

    fs::path SpeichernDialog(const Filterliste& filter, const fs::path& vorschlag) override {
        EXPECT_FALSE(steuerung->nimmtAblage());
        ergebnisse.push_back(steuerung->ablegen(abgelegt));
        return Dialogskript::SpeichernDialog(filter, vorschlag);
    }
};

TEST_F(AblageTest, WaehrendEinesLaufsKeineAblage) {
    for (const Namen& abgelegt : {Namen{"liste.txt"}, Namen{"liste.txt", "zweite.txt"}}) {
        fenster = test::Testfenster();
        AblageImLauf dialoge({ordner / "plan"});
        Laufsteuerung steuerung(dialoge, fenster);
        dialoge.steuerung = &steuerung;
        dialoge.abgelegt = pfade(abgelegt);

        EXPECT_TRUE(steuerung.nimmtAblage());
        EXPECT_EQ(steuerung.ablegen(pfade({"liste.txt"})), Laufende::Fertig);
        EXPECT_EQ(dialoge.ergebnisse, std::vector<std::optional<Laufende>>{std::nullopt});
        EXPECT_EQ(dialoge.folge(), "S");  // no message, no second save dialog
        EXPECT_EQ(fenster.sperrungen, 1);
        EXPECT_TRUE(steuerung.nimmtAblage());

        // The button's run is a run as well.
        fs::remove(ordner / "plan.dxf");
        AblageImLauf geklickt({ordner / "liste.txt", ordner / "plan"});
        Laufsteuerung knopf(geklickt, fenster);
        geklickt.steuerung = &knopf;
        geklickt.abgelegt = pfade(abgelegt);
        EXPECT_EQ(knopf.klick(), Laufende::Fertig);
        EXPECT_EQ(geklickt.ergebnisse, std::vector<std::optional<Laufende>>{std::nullopt});
        EXPECT_EQ(geklickt.folge(), "OS");
        fs::remove(ordner / "plan.dxf");
    }
}

TEST(DxfNebenListe, NameDerListeMitDxfImOrdnerDerListe) {
    const fs::path ordner = fs::current_path() / "bau";
    EXPECT_EQ(dxfNebenListe(ordner / "liste.txt"), ordner / "liste.dxf");
    EXPECT_EQ(dxfNebenListe(ordner / "liste"), ordner / "liste.dxf");
    EXPECT_EQ(dxfNebenListe(ordner / "bau.2024.txt"), ordner / "bau.2024.dxf");
    EXPECT_EQ(dxfNebenListe(ordner / "Grundriß ä.TXT"), ordner / "Grundriß ä.dxf");
    // A list named relative to the current folder is proposed in that folder.
    EXPECT_EQ(dxfNebenListe("liste.txt"), fs::current_path() / "liste.dxf");
}

}  // namespace
}  // namespace valdrome
