#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layers/Layersatz.h"
#include "layers/Zeilenleser.h"

namespace valdrome {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// A line with each text placed from its column (counted from 1) on, blanks
// in between. The line ends with the last text.
std::string zeileAus(std::initializer_list<std::pair<std::size_t, std::string_view>> teile) {
    std::string zeile;
    for (const auto& [spalte, text] : teile) {
        const std::size_t ende = spalte - 1 + text.size();
        if (zeile.size() < ende) zeile.resize(ende, ' ');
        zeile.replace(spalte - 1, text.size(), text);
    }
    return zeile;
}

struct Schnitt {
    const char* was;
    std::string zeile;
    Layersatz erwartet;
};

// Columns that no field reads hold "|" or "#", so that a field cut one column
// too wide or too narrow shows.
const Schnitt schnitte[] = {
    {"full line, names trimmed and cleaned",
     zeileAus({{1, "u"}, {2, "#"}, {3, "  Au\xE1" "enwand (tragend)"}, {30, "||"},
               {32, "  AW 1  "}, {40, "#######"}, {47, " 3"}, {49, "#"}, {50, "12"},
               {52, "#"}, {53, "-15"}, {56, "Rest der Zeile"}}),
     {"u", "Aussenwand -tragend-", "AW 1", " 3", "12", "-15"}},
    {"every field filled to its last column",
     zeileAus({{1, "u"}, {2, "#"}, {3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"}, {30, "||"},
               {32, "Kurzname"}, {40, "#######"}, {47, "10"}, {49, "#"}, {50, "15"},
               {52, "#"}, {53, "999"}, {56, "#"}}),
     {"u", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0", "Kurzname", "10", "15", "999"}},
    {"empty line", "", {"", "", "", "", "", ""}},
    {"record kind only", "u", {"u", "", "", "", "", ""}},
    {"line of 20 characters", zeileAus({{1, "u"}, {3, "Kurze Zeile"}, {20, " "}}),
     {"u", "Kurze Zeile", "", "", "", ""}},
    {"line ends inside the long name", "u Decke (ob", {"u", "Decke -ob", "", "", "", ""}},
    {"line ends inside the short name", zeileAus({{1, "u"}, {3, "Wand"}, {32, "  W1"}}),
     {"u", "Wand", "W1", "", "", ""}},
    {"line ends inside the pen code", zeileAus({{1, "u"}, {47, "1"}}),
     {"u", "", "", "1", "", ""}},
    {"line ends between line style and colour",
     zeileAus({{1, "u"}, {47, "22"}, {50, " 2"}, {52, "#"}}), {"u", "", "", "22", " 2", ""}},
    {"line ends inside the colour code", zeileAus({{1, "u"}, {53, "-1"}}),
     {"u", "", "", "  ", "  ", "-1"}},
    {"name columns of blanks only", zeileAus({{1, "u"}, {30, "||"}, {40, "#"}}),
     {"u", "", "", "", "", ""}},
    {"codes keep their blanks", zeileAus({{1, "u"}, {47, "  "}, {50, " 3"}, {53, "  7"}}),
     {"u", "", "", "  ", " 3", "  7"}},
    {"blanks from the clean-up stay at the ends",
     zeileAus({{1, "u"}, {3, "  =Wand  "}, {32, " a= "}, {40, "#"}}),
     {"u", " Wand", "a ", "", "", ""}},
    {"a tab is no blank", zeileAus({{1, "u"}, {3, "\tWand\t"}, {30, "|"}}),
     {"u", "\tWand\t", "", "", "", ""}},
};

TEST(Layersatz, SchneidetDieZeileNachSpalten) {
    for (const Schnitt& fall : schnitte) {
        SCOPED_TRACE(fall.was);
        const Layersatz satz = schneideLayersatz(fall.zeile);
        EXPECT_EQ(satz.Kennung, fall.erwartet.Kennung);
        EXPECT_EQ(satz.Langname, fall.erwartet.Langname);
        EXPECT_EQ(satz.Kurzname, fall.erwartet.Kurzname);
        EXPECT_EQ(satz.Stiftcode, fall.erwartet.Stiftcode);
        EXPECT_EQ(satz.Strichcode, fall.erwartet.Strichcode);
        EXPECT_EQ(satz.Farbcode, fall.erwartet.Farbcode);
    }
}

TEST(Layersatz, GruppensatzGibtDenBereinigtenLangnamen) {
    EXPECT_EQ(gruppenname(zeileAus({{1, "g"}, {3, " Geschoss (EG) "}, {30, "|Rest"}})),
              "Geschoss -EG-");
    EXPECT_EQ(gruppenname(zeileAus({{1, "b"}, {3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"}, {30, "|"}})),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    EXPECT_EQ(gruppenname("g"), "");
}

TEST(Layersatz, SatzartIstDasErsteZeichen) {
    EXPECT_EQ(satzart(""), "");
    EXPECT_EQ(satzart("u"), "u");
    EXPECT_EQ(satzart("gName"), "g");
    EXPECT_EQ(satzart(" u"), " ");
}

TEST(Layersatz, EndemarkeIstGenauEF) {
    const std::pair<std::string_view, bool> faelle[] = {
        {"eF", true},  {"eF Ende der Liste", true}, {"eFx", true},
        {"EF", false}, {"ef", false},               {"Ef", false},
        {"e", false},  {"", false},                 {" eF", false},
    };
    for (const auto& [zeile, ende] : faelle) {
        EXPECT_EQ(istEndemarke(zeile), ende) << '"' << zeile << '"';
    }
}

// All lines of a text through the reader, as the passes ask for them: first
// whether the end is reached, then the next line.
std::vector<Zeilenstueck> alleZeilen(std::string_view text, std::size_t anfangsbytes,
                                     std::size_t endbytes) {
    std::istringstream ein{std::string(text)};
    Zeilenleser leser(ein, anfangsbytes, endbytes);
    std::vector<Zeilenstueck> zeilen;
    while (!leser.amEnde()) {
        zeilen.push_back(leser.naechsteZeile());
        if (zeilen.size() > 100) break;  // a reader that never ends
    }
    return zeilen;
}

std::vector<std::string> anfaenge(std::string_view text) {
    std::vector<std::string> ergebnis;
    for (const Zeilenstueck& zeile : alleZeilen(text, 64, 0)) ergebnis.push_back(zeile.anfang);
    return ergebnis;
}

TEST(Zeilenleser, TrenntZeilenAnAllenZeilenenden) {
    struct Fall {
        const char* was;
        std::string_view text;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"CR LF", "g Erdgeschoss\r\nu Wand\r\n", {"g Erdgeschoss", "u Wand"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"empty lines between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"CR before CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF before CR", "a\n\rb", {"a", "", "b"}},
        {"bytes pass unchanged", "\x8E\xFF\x1A" "\0x\r\n"sv, {"\x8E\xFF\x1A" "\0x"s}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(anfaenge(fall.text), fall.zeilen);
    }
}

TEST(Zeilenleser, BehaeltNurDieErstenUndLetztenBytes) {
    const std::vector<Zeilenstueck> zeilen = alleZeilen("0123456789\r\nabc\r\n\r\n", 3, 4);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].anfang, "012");
    EXPECT_EQ(zeilen[0].ende, "6789");
    EXPECT_EQ(zeilen[1].anfang, "abc");
    EXPECT_EQ(zeilen[1].ende, "abc");
    EXPECT_EQ(zeilen[2].anfang, "");
    EXPECT_EQ(zeilen[2].ende, "");
}

TEST(Zeilenleser, LetzteBytesStimmenBeiJederZeilenlaenge) {
    constexpr std::size_t endbytes = 14;
    std::string text;
    std::vector<std::string> zeilen;
    for (std::size_t laenge = 0; laenge <= 4 * endbytes + 1; ++laenge) {
        std::string zeile;
        for (std::size_t i = 0; i < laenge; ++i) zeile.push_back(static_cast<char>('A' + i % 26));
        text += zeile + "\r\n";
        zeilen.push_back(zeile);
    }
    const std::vector<Zeilenstueck> gelesen = alleZeilen(text, 5, endbytes);
    ASSERT_EQ(gelesen.size(), zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        EXPECT_EQ(gelesen[i].anfang, zeile.substr(0, 5)) << "length " << i;
        EXPECT_EQ(gelesen[i].ende, zeile.substr(zeile.size() - std::min(zeile.size(), endbytes)))
            << "length " << i;
    }
}

TEST(Zeilenleser, LiestSehrLangeZeilen) {
    std::string lang(3'000'000, 'x');
    lang.replace(0, 5, "Stift");
    lang.replace(lang.size() - 3, 3, " 13");
    const std::vector<Zeilenstueck> zeilen = alleZeilen(lang + "\r\nnach\r\n", 16, 14);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].anfang, "Stiftxxxxxxxxxxx");
    EXPECT_EQ(zeilen[0].ende, "xxxxxxxxxxx 13");
    EXPECT_EQ(zeilen[1].anfang, "nach");
}

}  // namespace
}  // namespace valdrome
