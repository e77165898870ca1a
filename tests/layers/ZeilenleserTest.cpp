#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layers/Zeilenleser.h"

namespace valdrome {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// All lines of a text through the reader, as the passes ask for them: first
// whether the end is reached, then the next line, into the one Zeilenstueck
// that serves for every line.
std::vector<Zeilenstueck> alleZeilen(std::string_view text, std::size_t anfangsbytes,
                                     std::size_t endbytes) {
    std::istringstream ein{std::string(text)};
    Zeilenleser leser(ein, anfangsbytes, endbytes);
    std::vector<Zeilenstueck> zeilen;
    Zeilenstueck zeile;
    while (!leser.amEnde()) {
        leser.naechsteZeile(zeile);
        zeilen.push_back(zeile);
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

// Whether a line is empty or blanks only is known for the whole line, beyond
// the bytes kept and across the reader's blocks; a tab is no blank.
TEST(Zeilenleser, ErkenntZeilenAusBlanks) {
    const std::string blanks(10000, ' ');
    const std::string text = "\r\n   \r\n" + blanks + "\r\n" + blanks + "x\r\n \t\r\n u\r\n";
    std::vector<bool> nurBlanks;
    for (const Zeilenstueck& zeile : alleZeilen(text, 2, 0)) nurBlanks.push_back(zeile.nurBlanks);
    EXPECT_EQ(nurBlanks, (std::vector<bool>{true, true, true, false, false, false}));
}

// The first bytes as a view are those that naechsteZeile keeps, with the same
// nurBlanks, for lines of every length and line end across the reader's
// blocks, a CR as a block's last byte among them.
TEST(Zeilenleser, AnfangAlsSichtWieKopiert) {
    std::string text(4095, 'x');
    text += "\r\n  \r\n";
    const std::string_view enden[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r"};
    for (std::size_t laenge = 0; laenge < 400; ++laenge) {
        text += std::string(laenge % 3 == 0 ? laenge : 0, ' ');
        text += std::string(laenge, static_cast<char>('a' + laenge % 26));
        text += enden[laenge % std::size(enden)];
    }
    text += "ohne Ende";
    std::istringstream ein(text), kopiert(text);
    Zeilenleser sicht(ein, 55), kopie(kopiert, 55);
    Zeilenstueck zeile, erwartet;
    std::size_t zeilen = 0;
    while (!kopie.amEnde()) {
        ASSERT_FALSE(sicht.amEnde());
        kopie.naechsteZeile(erwartet);
        const std::string_view anfang = sicht.naechsterAnfang(zeile);
        ++zeilen;
        ASSERT_EQ(anfang, erwartet.anfang) << "line " << zeilen;
        ASSERT_EQ(zeile.nurBlanks, erwartet.nurBlanks) << "line " << zeilen;
    }
    EXPECT_TRUE(sicht.amEnde());
    EXPECT_GT(zeilen, 400u);
}

}  // namespace
}  // namespace valdrome
