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

#include "dxf/Handles.h"
#include "dxf/Handlezaehler.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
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

// A run that writes every kind of record: layers with their attributes, group
// prefixes and labels.
class GanzeDatei : public ::testing::Test {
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
        ergebnis = umwandeln(optionen, liste, ordner / "Layer.dxf", ordner / "valdrome.cfg");
        plan = handleplan(test::leseDatei(ordner / "Layer.dxf"));
    }

    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    Umwandlungsergebnis ergebnis;
    Handleplan plan;
};

TEST_F(GanzeDatei, JederHandleIstEinmalVergeben) {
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
TEST_F(GanzeDatei, FesteHandlesLiegenUnterDemSeedErzeugteFolgenAb1001) {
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

TEST_F(GanzeDatei, JederVerweisFuehrtZuEinemHandle) {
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

}  // namespace
}  // namespace valdrome
