// The rules of what AutoCAD accepts as a layer name, one by one, including
// those that no layer list can reach: the clean-up replaces some of the
// characters, and the name columns cannot give more than 255 characters.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "umwandlung/Layernamenpruefung.h"
#include "umwandlung/Listenlesen.h"

namespace valdrome {
namespace {

Namensbefund pruefeNamen(const std::vector<std::string>& namen, Umwandlungsoptionen optionen = {}) {
    Layernamenpruefung pruefung(optionen);
    std::size_t zeile = 0;
    for (const std::string& name : namen) pruefung.pruefe(name, ++zeile, "", "", name);
    return pruefung.befund();
}

struct Einzelfall {
    std::string name;
    std::optional<Namensmangel> mangel;  // none: AutoCAD opens the file
    char zeichen = 0;
    bool mitBlanks = false;
};

TEST(Layernamenpruefung, JedeRegelFuerSich) {
    std::vector<Einzelfall> faelle = {
        {"Wand", {}},
        {"Wand - tragend (alt) [2] {x} + ~#'!@$%^&.", {}},
        {"\xC4u\xDF" "ere \xA9", {}},  // Äußere ©
        {"", Namensmangel::leer},
        {std::string(255, 'x'), {}},
        {std::string(256, 'x'), Namensmangel::zuLang},
        {" Wand", {}, 0, true},
        {"Wand ", {}, 0, true},
        {" ", {}, 0, true},
        {"a\x1F" "b", Namensmangel::steuerzeichen, '\x1F'},
        {std::string("a\0b", 3), Namensmangel::steuerzeichen, '\0'},
        {"a\x7F", Namensmangel::steuerzeichen, '\x7F'},
        // The first offending character is named.
        {"a;b\t", Namensmangel::verbotenesZeichen, ';'},
        {" a\tb ", Namensmangel::steuerzeichen, '\t'},
        // Bytes above 0x7F are characters of the code page: the no-break space too.
        {"a\xA0" "b\x80\x81", {}},
    };
    for (const char zeichen : std::string("<>/\\\":;?*|,=`")) {
        faelle.push_back({std::string("a") + zeichen + "b", Namensmangel::verbotenesZeichen, zeichen});
    }
    for (const Einzelfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Namensbefund befund = pruefeNamen({fall.name});
        if (fall.mangel) {
            ASSERT_EQ(befund.abgelehnt.size(), 1u);
            EXPECT_EQ(befund.abgelehnt.front(),
                      (AbgelehnterName{{1, fall.name}, *fall.mangel, fall.zeichen}));
        } else {
            EXPECT_TRUE(befund.abgelehnt.empty());
        }
        EXPECT_EQ(befund.mitBlanks.size(), fall.mitBlanks ? 1u : 0u);
        EXPECT_TRUE(befund.gleich.empty());
        EXPECT_EQ(befund.inOrdnung(), !fall.mangel && !fall.mitBlanks);
    }
}

// Letters of code page 1252 that Windows folds into each other, and some that
// it does not.
TEST(Layernamenpruefung, GrossUndKleinWieWindows) {
    const std::pair<std::string, std::string> gleich[] = {
        {"ABCXYZ", "abcxyz"}, {"\xC0\xC9\xD6\xDE", "\xE0\xE9\xF6\xFE"},  // ÀÉÖÞ àéöþ
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},                          // ŠŒŽŸ šœžÿ
        {" a b ", "A B"}, {"0", "0"},
    };
    for (const auto& [a, b] : gleich) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_EQ(namensschluessel(a), namensschluessel(b));
    }
    const std::pair<std::string, std::string> verschieden[] = {
        {"\xD7", "\xF7"},  // × and ÷ are no letters
        {"\xDF", "SS"},    // ß has no capital in the code page
        {"a b", "ab"},     {"a\xA0", "a"}, {"[", "{"},  // no folding beyond letters
    };
    for (const auto& [a, b] : verschieden) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_NE(namensschluessel(a), namensschluessel(b));
    }
}

// Groups in the order of the file, the layer "0" of the fixed text first, and
// the naming modes that would make every name different.
TEST(Layernamenpruefung, GleicheNamenUndDieVorsaetze) {
    const Namensbefund befund = pruefeNamen({"b", "0", "A", "B ", "a", "c"});
    const std::vector<std::vector<Namensstelle>> erwartet = {
        {{1, "b"}, {4, "B "}}, {{0, "0"}, {2, "0"}}, {{3, "A"}, {5, "a"}}};
    // "0" was there before the list: its group comes first.
    ASSERT_EQ(befund.gleich.size(), 3u);
    EXPECT_EQ(befund.gleich[0], erwartet[1]);
    EXPECT_EQ(befund.gleich[1], erwartet[0]);
    EXPECT_EQ(befund.gleich[2], erwartet[2]);
    EXPECT_EQ(befund.ausgelassen(), 3u);

    struct Vorsatzfall {
        const char* fall;
        bool ebene1, ebene2;
        std::array<bool, 4> verschieden;
    };
    // Layers "T" under the groups A/X, A/Y and B/X.
    const Vorsatzfall faelle[] = {
        {"ohne Vorsatz", false, false, {false, false, false, true}},
        {"mit Ebene 1", true, false, {false, false, false, true}},
        {"mit Ebene 2", false, true, {false, false, false, true}},
        {"mit beiden", true, true, {false, false, false, false}},
    };
    for (const Vorsatzfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Umwandlungsoptionen optionen;
        optionen.Ebene1 = fall.ebene1;
        optionen.Ebene2 = fall.ebene2;
        Layernamenpruefung pruefung(optionen);
        const std::pair<std::string, std::string> gruppen[] = {{"A", "X"}, {"A", "Y"}, {"B", "X"}};
        std::size_t zeile = 0;
        for (const auto& [ebene1, ebene2] : gruppen) {
            std::string layername;
            Layername(Namensmodus(optionen), ebene1, ebene2, "T", layername);
            pruefung.pruefe(layername, ++zeile, ebene1, ebene2, "T");
        }
        const Namensbefund mitVorsatz = pruefung.befund();
        EXPECT_EQ(mitVorsatz.gleich.empty(), fall.ebene1 && fall.ebene2);
        EXPECT_EQ(mitVorsatz.verschiedenMitModus, fall.verschieden);
    }
}

}  // namespace
}  // namespace valdrome
