#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Layerliste.h"
#include "umwandlung/Layername.h"
#include "umwandlung/Listenlesen.h"

namespace valdrome {
namespace {

using test::gruppenzeile;
using test::layerzeile;
using enum Namensart;

// One layer after the groups "Roh(bau)" and "Wände", in the DOS code page as
// the list holds them; the names are read from the list, so that the
// clean-up of both names is part of each case.
struct Namensfall {
    const char* fall;
    std::string kurzname;  // as the list holds them
    std::string langname;
    Namensbildung bildung;
    std::string erwartet;  // code page 1252
};

void PrintTo(const Namensfall& fall, std::ostream* aus) { *aus << fall.fall; }

class Layernamen : public testing::TestWithParam<Namensfall> {};

TEST_P(Layernamen, WieInAllplansExport) {
    const Namensfall& fall = GetParam();
    std::istringstream liste(test::alsListe({
        gruppenzeile("g", "Roh(bau)"),
        gruppenzeile("b", "W\x84nde"),
        layerzeile("u", fall.langname, fall.kurzname),
    }));
    Umwandlungsoptionen optionen;
    optionen.Layernamen = fall.bildung.art;
    optionen.Ebene1 = fall.bildung.ebene1;
    optionen.Ebene2 = fall.bildung.ebene2;
    std::vector<std::string> namen;
    leseListe({liste, "liste.txt"}, optionen,
              [&namen](std::string_view name, const Layersatz&, std::size_t) {
                  namen.emplace_back(name);
              });
    EXPECT_EQ(namen, std::vector<std::string>{fall.erwartet});
}

// The short name is filled with "_" to 10 characters, then "_" and the long
// name follow: 11 "_" after an empty short name, 3 after one of 8 characters.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, Layernamen,
    testing::Values(
        Namensfall{"KurzLeer", "", "Wand", {KurzUndLangname}, "___________Wand"},
        Namensfall{"Kurz1", "A", "Wand", {KurzUndLangname}, "A__________Wand"},
        Namensfall{"Kurz3Bereinigt", "A/B", "x", {KurzUndLangname}, "A B________x"},
        Namensfall{"Kurz4Umlaute", "W\x99ND", "W\x84nde", {KurzUndLangname},
                   "W\xD6ND_______W\xE4nde"},
        Namensfall{"Kurz4AusDoppelstrich", "KO__X", "L", {KurzUndLangname}, "KO_X_______L"},
        Namensfall{"Kurz6MitSz", "STR\xE1" "E", "Stra\xE1" "e (alt)", {KurzUndLangname},
                   "STRssE_____Strasse -alt-"},
        Namensfall{"Kurz7", "1234567", "L", {KurzUndLangname}, "1234567____L"},
        Namensfall{"Kurz8", "KO_ALL01", "Allgemein01", {KurzUndLangname},
                   "KO_ALL01___Allgemein01"},
        Namensfall{"LangLeer", "KO_ALL01", "", {KurzUndLangname}, "KO_ALL01___"},
        Namensfall{"Ebene1", "KO_ALL01", "Allgemein01", {KurzUndLangname, true, false},
                   "Roh-bau--KO_ALL01___Allgemein01"},
        Namensfall{"Ebene2", "KO_ALL01", "Allgemein01", {KurzUndLangname, false, true},
                   "W\xE4nde-KO_ALL01___Allgemein01"},
        Namensfall{"Ebene1und2", "KO_ALL01", "Allgemein01", {KurzUndLangname, true, true},
                   "Roh-bau--W\xE4nde-KO_ALL01___Allgemein01"},
        Namensfall{"KurzMitEbenen", "KO_ALL01", "Allgemein01", {Kurzname, true, true},
                   "Roh-bau--W\xE4nde-KO_ALL01"},
        Namensfall{"LangMitEbene1", "KO_ALL01", "Allgemein01", {Langname, true, false},
                   "Roh-bau--Allgemein01"}));

// The description: the name the layer name is not made of, none when it holds both.
TEST(AndererName, IstDerNichtVerwendete) {
    EXPECT_EQ(andererName(Kurzname, "K", "L"), "L");
    EXPECT_EQ(andererName(Langname, "K", "L"), "K");
    EXPECT_EQ(andererName(KurzUndLangname, "K", "L"), "");
}

// The name as a view is the one that Layername builds, for every way.
TEST(GeschriebenerName, WieLayername) {
    for (const Namensart art : {Kurzname, Langname, KurzUndLangname}) {
        for (const bool ebene1 : {false, true}) {
            for (const bool ebene2 : {false, true}) {
                const Namensbildung bildung{art, ebene1, ebene2};
                std::string gebaut, puffer;
                Layername(bildung, "G1", "G2", "K", "Lang", gebaut);
                EXPECT_EQ(geschriebenerName(bildung, "G1", "G2", "K", "Lang", puffer), gebaut);
            }
        }
    }
}

}  // namespace
}  // namespace valdrome
