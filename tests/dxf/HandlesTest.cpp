#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/Beschreibung.h"
#include "dxf/ErzeugteSaetze.h"
#include "dxf/FesteBloecke.h"
#include "dxf/Handles.h"
#include "dxf/Handlezaehler.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/DxfSchreiben.h"
#include "support/Layerliste.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;

// Codes that name another object by its handle: owner, soft and hard pointers,
// dictionary entries, plot style.
const std::set<std::string> verweiscodes = {"330", "340", "350", "360", "390"};

// References that name no object of the file, each with why the file holds it.
struct BekannterVerweis {
    std::string code;
    std::string handle;
    const char* grund;
};
const BekannterVerweis bekannteVerweise[] = {
    {"330", "0", "the tables and the root dictionary: owner 0 means they have no owner"},
    {"340", "0",
     "the round-trip records of the UCS bases and orthographic references: the null "
     "handle, where the header holds an empty name"},
};

std::string_view ohneEinrueckung(std::string_view code) {
    while (code.starts_with(' ')) code.remove_prefix(1);
    return code;
}

// Where a handle or a reference stands: the record it belongs to.
struct Stelle {
    std::string typ;
    std::string handle;
};

std::string beschrieben(const Stelle& stelle) {
    return stelle.typ + " " + (stelle.handle.empty() ? "(no handle)" : stelle.handle);
}

// The handles and references of a whole file. The header names the seed under
// code 5, which is not an object's handle.
struct Handleplan {
    std::string handseed;
    std::map<std::string, std::vector<Stelle>> definiert;  // by codes 5 and 105
    std::vector<std::pair<std::string, std::string>> verweise;  // code, handle
    std::vector<Stelle> verweisStellen;
};

Handleplan handleplan(const std::string& datei) {
    Handleplan plan;
    std::string abschnitt, variable;
    Stelle satz;
    bool abschnittsname = false;
    for (const test::Paar& paar : test::paare(datei)) {
        const std::string code(ohneEinrueckung(paar.code));
        if (code == "0") {
            abschnittsname = paar.wert == "SECTION";
            satz = {paar.wert, ""};
            continue;
        }
        if (abschnittsname && code == "2") {
            abschnitt = paar.wert;
            abschnittsname = false;
            continue;
        }
        if (abschnitt == "HEADER") {
            if (code == "9") variable = paar.wert;
            if (code == "5" && variable == "$HANDSEED") plan.handseed = paar.wert;
            continue;
        }
        if (code == "5" || code == "105") {
            satz.handle = paar.wert;
            plan.definiert[paar.wert].push_back(satz);
        } else if (verweiscodes.contains(code)) {
            plan.verweise.emplace_back(code, paar.wert);
            plan.verweisStellen.push_back(satz);
        }
    }
    return plan;
}

// The records of a fixed block by handle (code 5), each with its type and its
// first name (code 2).
struct FesterSatz {
    std::string typ;
    std::string name;
};

std::multimap<std::string, FesterSatz> festeSaetze(const std::string& block) {
    std::multimap<std::string, FesterSatz> saetze;
    FesterSatz satz;
    std::string handle;
    const auto ablegen = [&] {
        if (!handle.empty()) saetze.emplace(handle, satz);
    };
    for (const test::Paar& paar : test::paare(block)) {
        const std::string_view code = ohneEinrueckung(paar.code);
        if (code == "0") {
            ablegen();
            satz = {paar.wert, ""};
            handle.clear();
        } else if (code == "5") {
            handle = paar.wert;
        } else if (code == "2" && satz.name.empty()) {
            satz.name = paar.wert;
        }
    }
    ablegen();
    return saetze;
}

// The value of a code in a generated record; empty unless it holds the code once.
std::string wertIn(const std::string& satz, std::string_view code) {
    const std::vector<std::string> werte = test::werte(satz, code);
    return werte.size() == 1 ? werte.front() : std::string();
}

// Each handle that a generated record points to is defined once in the fixed
// text, by the record it is meant for and in the block that the record
// follows or that holds it; Handles.h names each once for both.
TEST(FesterText, DefiniertWoraufDieErzeugtenSaetzeZeigen) {
    const std::string layer = test::geschrieben([](dxf::DxfAusgabe& aus) {
        dxf::schreibeLayer(aus, "1001", "L", "7", "Continuous", "-3");
    });
    const std::string text = test::geschrieben(
        [](dxf::DxfAusgabe& aus) { dxf::schreibeBeschriftung(aus, "1002", "L", 0); });
    struct Ziel {
        const char* wer;
        std::string handle;  // as the generated record writes it
        std::string_view block;
        const char* typ;
        const char* name;
    };
    const Ziel ziele[] = {
        {"the owner of a LAYER record", wertIn(layer, "330"), dxf::blockA, "TABLE", "LAYER"},
        {"the plot style of a LAYER record", wertIn(layer, "390"), dxf::blockC, "ACDBPLACEHOLDER",
         ""},
        {"the owner of a label", wertIn(text, "330"), dxf::blockB, "BLOCK_RECORD", "*Model_Space"},
    };
    const std::string bloecke[] = {std::string(dxf::blockA), std::string(dxf::blockB),
                                   std::string(dxf::blockC)};
    for (const Ziel& ziel : ziele) {
        SCOPED_TRACE(std::string(ziel.wer) + ", " + ziel.handle);
        std::size_t definiert = 0;
        for (const std::string& block : bloecke) definiert += festeSaetze(block).count(ziel.handle);
        EXPECT_EQ(definiert, 1u) << "times defined in the fixed text";
        const auto saetze = festeSaetze(std::string(ziel.block));
        const auto satz = saetze.find(ziel.handle);
        ASSERT_NE(satz, saetze.end()) << "not in its block";
        EXPECT_EQ(satz->second.typ, ziel.typ);
        EXPECT_EQ(satz->second.name, ziel.name);
    }
    EXPECT_EQ(wertIn(layer, "330"), dxf::handles::layerTabelle);
    EXPECT_EQ(wertIn(layer, "390"), dxf::handles::plotstilPlatzhalter);
    EXPECT_EQ(wertIn(text, "330"), dxf::handles::modellbereich);
}

// A block's pairs, each as its code without the alignment and its value.
using Zeilenpaar = std::pair<std::string, std::string>;

std::vector<Zeilenpaar> zeilenpaare(std::string_view block) {
    std::vector<Zeilenpaar> ergebnis;
    for (const test::Paar& paar : test::paare(block)) {
        ergebnis.emplace_back(ohneEinrueckung(paar.code), paar.wert);
    }
    return ergebnis;
}

// The generated records stand between the blocks: the LAYER records in the
// LAYER table that block A leaves open and block B closes, the labels in the
// ENTITIES section that block B opens and block C closes.
TEST(FesterText, LaesstDenErzeugtenSaetzenIhrenPlatz) {
    const std::vector<Zeilenpaar> a = zeilenpaare(dxf::blockA);
    const std::vector<Zeilenpaar> b = zeilenpaare(dxf::blockB);
    const std::vector<Zeilenpaar> c = zeilenpaare(dxf::blockC);
    ASSERT_TRUE(!a.empty() && b.size() >= 2 && !c.empty());

    const auto letzteTabelle = std::find(a.rbegin(), a.rend(), Zeilenpaar{"0", "TABLE"});
    ASSERT_NE(letzteTabelle, a.rend());
    const auto tabellenname = letzteTabelle.base();  // the pair after "0 TABLE"
    ASSERT_NE(tabellenname, a.end());
    EXPECT_EQ(*tabellenname, (Zeilenpaar{"2", "LAYER"}));
    EXPECT_EQ(std::find(tabellenname, a.end(), Zeilenpaar{"0", "ENDTAB"}), a.end());
    EXPECT_EQ(b.front(), (Zeilenpaar{"0", "ENDTAB"}));

    EXPECT_EQ(b[b.size() - 2], (Zeilenpaar{"0", "SECTION"}));
    EXPECT_EQ(b.back(), (Zeilenpaar{"2", "ENTITIES"}));
    EXPECT_EQ(c.front(), (Zeilenpaar{"0", "ENDSEC"}));
}

// The seed that Handles.h names is the one the header writes.
TEST(FesterText, SchreibtDenSeedAusHandlesH) {
    const std::vector<test::Paar> paare = test::paare(dxf::blockA);
    const auto variable = std::find_if(paare.begin(), paare.end(), [](const test::Paar& paar) {
        return ohneEinrueckung(paar.code) == "9" && paar.wert == "$HANDSEED";
    });
    ASSERT_NE(variable, paare.end());
    ASSERT_NE(variable + 1, paare.end());
    EXPECT_EQ(ohneEinrueckung((variable + 1)->code), "5");
    EXPECT_EQ((variable + 1)->wert, dxf::handles::handseed);
}

// The record that registers the application of the descriptions has the
// handle that Handles.h names for it, which no record of the fixed text has;
// it stands in block B's APPID table, owned by it, named as the descriptions
// name their application.
TEST(FesterText, RegistriertDieBeschreibungenUnterEinemFreienHandle) {
    const std::string handle(dxf::handles::beschreibungsanwendung);
    for (const std::string_view block : {dxf::blockA, dxf::blockB, dxf::blockC}) {
        EXPECT_EQ(festeSaetze(std::string(block)).count(handle), 0u);
    }
    const std::string mitte = test::geschrieben(dxf::DXFMitteMitBeschreibungen);
    const auto saetze = festeSaetze(mitte);
    ASSERT_EQ(saetze.count(handle), 1u);
    EXPECT_EQ(saetze.find(handle)->second.typ, "APPID");
    EXPECT_EQ(saetze.find(handle)->second.name, dxf::beschreibungsanwendung);
    const Handleplan plan = handleplan(mitte);
    const auto satz = std::find_if(plan.verweisStellen.begin(), plan.verweisStellen.end(),
                                   [&](const Stelle& s) { return s.handle == handle; });
    ASSERT_NE(satz, plan.verweisStellen.end());
    EXPECT_EQ(plan.verweise[static_cast<std::size_t>(satz - plan.verweisStellen.begin())],
              (std::pair<std::string, std::string>{"330", "9"}));
    const auto tabelle = saetze.find("9");
    ASSERT_NE(tabelle, saetze.end());
    EXPECT_EQ(tabelle->second.name, "APPID");
}

// A run that writes every kind of record: layers with their attributes, group
// prefixes and labels; and once more with descriptions, which add the record
// that registers their application.
class GanzeDatei : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        test::schreibeDatei(liste, test::alsListe({
                                       test::gruppenzeile("g", "Rohbau"),
                                       test::layerzeile("u", "Waende", "W", " 2", " 3", " -4"),
                                       test::layerzeile("u", "Decken", "D", " 8", "15", " 15"),
                                       test::gruppenzeile("b", "Ausbau"),
                                       test::layerzeile("u", "Tueren", "T"),
                                   }));
        Umwandlungsoptionen optionen;
        optionen.Ebene1 = optionen.Ebene2 = optionen.Beschriftung = true;
        optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = true;
        optionen.Beschreibung = GetParam();
        ergebnis = umwandeln(optionen, liste, ordner / "Layer.dxf", ordner / "valdrome.cfg");
        plan = handleplan(test::leseDatei(ordner / "Layer.dxf"));
    }

    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    Umwandlungsergebnis ergebnis;
    Handleplan plan;
};

TEST_P(GanzeDatei, JederHandleIstEinmalVergeben) {
    ASSERT_EQ(ergebnis.beschriftungen, 3u);
    for (const auto& [handle, stellen] : plan.definiert) {
        if (stellen.size() == 1) continue;
        std::string wo;
        for (const Stelle& stelle : stellen) wo += " " + stelle.typ;
        ADD_FAILURE() << "handle " << handle << " is given " << stellen.size() << " times:" << wo;
    }
}

// The fixed text keeps its seed however many records a run adds, so only its
// own handles lie below it; the generated records are numbered from 1001 up,
// one after the other, with no gap and none left over.
TEST_P(GanzeDatei, FesteHandlesLiegenUnterDemSeedErzeugteFolgenAb1001) {
    ASSERT_FALSE(plan.handseed.empty()) << "no $HANDSEED in the header";
    const unsigned seed = dxf::handles::wert(plan.handseed);
    std::vector<unsigned> erzeugt;
    for (const auto& [handle, stellen] : plan.definiert) {
        const unsigned wert = dxf::handles::wert(handle);
        if (wert > static_cast<unsigned>(dxf::Handlezaehler::anfang)) {
            erzeugt.push_back(wert);
        } else {
            EXPECT_LT(wert, seed) << beschrieben(stellen.front()) << " lies at or above the seed "
                                  << plan.handseed;
        }
    }
    std::sort(erzeugt.begin(), erzeugt.end());
    ASSERT_EQ(erzeugt.size(), ergebnis.layer + ergebnis.beschriftungen);
    for (std::size_t i = 0; i < erzeugt.size(); ++i) {
        EXPECT_EQ(erzeugt[i], dxf::Handlezaehler::anfang + 1 + i);
    }
}

TEST_P(GanzeDatei, JederVerweisFuehrtZuEinemHandle) {
    std::set<std::pair<std::string, std::string>> offen;
    for (std::size_t i = 0; i < plan.verweise.size(); ++i) {
        const auto& [code, handle] = plan.verweise[i];
        if (plan.definiert.contains(handle)) continue;
        offen.emplace(code, handle);
        const bool bekannt = std::any_of(
            std::begin(bekannteVerweise), std::end(bekannteVerweise),
            [&](const BekannterVerweis& v) { return v.code == code && v.handle == handle; });
        EXPECT_TRUE(bekannt) << "code " << code << " in " << beschrieben(plan.verweisStellen[i])
                             << " names " << handle << ", which the file does not define";
    }
    // The known ones are still there: a list that outlives its cause misleads.
    for (const BekannterVerweis& v : bekannteVerweise) {
        EXPECT_TRUE(offen.contains({v.code, v.handle}))
            << "code " << v.code << " no longer names " << v.handle << " (" << v.grund << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(OhneUndMitBeschreibungen, GanzeDatei, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "mitBeschreibungen" : "ohne");
                         });

}  // namespace
}  // namespace valdrome
