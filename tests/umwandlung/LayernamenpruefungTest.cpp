// The rules of what AutoCAD accepts as a layer name, one by one, including
// those that no layer list can reach: the clean-up replaces some of the
// characters, and the name columns cannot give more than 255 characters.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "umwandlung/Layername.h"
#include "umwandlung/Layernamenpruefung.h"

namespace valdrome {
namespace {

Namensbefund pruefeNamen(const std::vector<std::string>& namen) {
    Layernamenpruefung pruefung(Namensbildung{});
    std::size_t zeile = 0;
    for (const std::string& name : namen) pruefung.pruefe(name, ++zeile, "", "", "", name);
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
    // The names written are hashed as they come, apart from their keys: the
    // check finds them equal all the same.
    for (const auto& [a, b] : gleich) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_EQ(namensschluessel(a), namensschluessel(b));
        EXPECT_EQ(pruefeNamen({a, b}).gleich.size(), 1u);
    }
    const std::pair<std::string, std::string> verschieden[] = {
        {"\xD7", "\xF7"},  // × and ÷ are no letters
        {"\xDF", "SS"},    // ß has no capital in the code page
        {"a b", "ab"},     {"a\xA0", "a"}, {"[", "{"},  // no folding beyond letters
    };
    for (const auto& [a, b] : verschieden) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_NE(namensschluessel(a), namensschluessel(b));
        EXPECT_TRUE(pruefeNamen({a, b}).gleich.empty());
    }
}

// Groups in the order of the file, the layer "0" of the fixed text first.
TEST(Layernamenpruefung, GleicheNamenInDerReihenfolgeDerDatei) {
    const Namensbefund befund = pruefeNamen({"b", "0", "A", "B ", "a", "c"});
    const std::vector<std::vector<Namensstelle>> erwartet = {
        {{1, "b"}, {4, "B "}}, {{0, "0"}, {2, "0"}}, {{3, "A"}, {5, "a"}}};
    // "0" was there before the list: its group comes first.
    ASSERT_EQ(befund.gleich.size(), 3u);
    EXPECT_EQ(befund.gleich[0], erwartet[1]);
    EXPECT_EQ(befund.gleich[1], erwartet[0]);
    EXPECT_EQ(befund.gleich[2], erwartet[2]);
    EXPECT_EQ(befund.ausgelassen(), 3u);

}

// The other ways to build the names that would make every name different:
// more group prefixes, or both names, each added to the run's own.
// Among many names, the groups found through the hashes that stand more than
// once are those that a map from each name's key finds.
TEST(Layernamenpruefung, GleicheWieNachDemSchluessel) {
    std::vector<std::string> namen;
    for (int i = 0; i < 5000; ++i) {
        std::string name = (i % 2 == 0 ? "Wand " : "WAND ") + std::to_string(i % 1700);
        if (i % 7 == 0) name += ' ';
        namen.push_back(i % 997 == 0 ? "0" : name);
    }
    std::map<std::string, std::size_t> gruppeVon;
    std::vector<std::vector<Namensstelle>> alle{{{0, "0"}}};
    gruppeVon[namensschluessel("0")] = 0;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const auto [stelle, neu] = gruppeVon.try_emplace(namensschluessel(namen[i]), alle.size());
        if (neu) alle.emplace_back();
        alle[stelle->second].push_back({i + 1, namen[i]});
    }
    std::vector<std::vector<Namensstelle>> erwartet;
    for (auto& gruppe : alle) {
        if (gruppe.size() > 1) erwartet.push_back(std::move(gruppe));
    }
    ASSERT_GT(erwartet.size(), 1000u);
    EXPECT_EQ(pruefeNamen(namen).gleich, erwartet);
}

TEST(Layernamenpruefung, WegeZuVerschiedenenNamen) {
    using enum Namensart;
    struct Wegfall {
        const char* fall;
        Namensbildung eigene;
        std::vector<Namensbildung> verschieden;
    };
    // Layers with the long name "T" and the short names "K", "K", "L" under
    // the groups A/X, A/Y and B/X.
    const Wegfall faelle[] = {
        {"lang", {Langname, false, false}, {{Langname, true, true}}},
        {"lang mit Ebene 1", {Langname, true, false}, {{Langname, true, true}}},
        {"lang mit Ebene 2", {Langname, false, true},
         {{Langname, true, true}, {KurzUndLangname, false, true}}},
        {"lang mit beiden", {Langname, true, true}, {}},
        {"kurz", {Kurzname, false, false}, {{Kurzname, false, true}, {Kurzname, true, true}}},
        {"kurz und lang", {KurzUndLangname, false, false},
         {{KurzUndLangname, false, true}, {KurzUndLangname, true, true}}},
    };
    struct Layer {
        std::string ebene1, ebene2, kurzname;
    };
    const Layer layer[] = {{"A", "X", "K"}, {"A", "Y", "K"}, {"B", "X", "L"}};
    for (const Wegfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Layernamenpruefung pruefung(fall.eigene);
        std::size_t zeile = 0;
        for (const Layer& l : layer) {
            std::string layername;
            Layername(fall.eigene, l.ebene1, l.ebene2, l.kurzname, "T", layername);
            pruefung.pruefe(layername, ++zeile, l.ebene1, l.ebene2, l.kurzname, "T");
        }
        const Namensbefund befund = pruefung.befund();
        EXPECT_EQ(befund.bildung, fall.eigene);
        EXPECT_EQ(befund.gleich.empty(), (fall.eigene == Namensbildung{Langname, true, true}));
        EXPECT_EQ(befund.verschiedenMit, fall.verschieden);
    }
}

}  // namespace
}  // namespace valdrome
