// A list that stops being read before its end: where and why the pass ended,
// what it left unread, and that the DXF file is byte for byte what it always was.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Dateien.h"
#include "support/Layerliste.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::gruppenzeile;
using test::layerzeile;
using test::leseDatei;
using test::schreibeDatei;
using Zeilen = std::vector<std::string>;

std::string verbunden(const Zeilen& zeilen, std::size_t anzahl, const std::string& zeilenende) {
    std::string text;
    for (std::size_t i = 0; i < anzahl && i < zeilen.size(); ++i) text += zeilen[i] + zeilenende;
    return text;
}

struct Fall {
    const char* fall;
    Zeilen zeilen;
    std::size_t gelesen;  // the lines that reach the DXF file: a list of only these gives it
    std::optional<Listenabbruch> abbruch;
    std::string zeilenende = "\r\n";
};

const std::string u1 = layerzeile("u", "Wand", "WAND");
const std::string u2 = layerzeile("u", "Decke", "DECKE");
const std::string u3 = layerzeile("u", "Dach", "DACH");
const std::string g1 = gruppenzeile("g", "Rohbau");
const std::string b1 = gruppenzeile("b", "Tragwerk");
const std::string blanks(5000, ' ');  // longer than the reader's block
const std::string blanksDannText = std::string(5000, ' ').append("x");

const Fall faelle[] = {
    {"empty line in the middle", {g1, u1, "", b1, u2, "x", u3, "eF", u3}, 2,
     Listenabbruch{3, "", 4, 3}},
    {"unmatched kind in the middle", {g1, u1, "x Kommentar", u2, "eF"}, 2,
     Listenabbruch{3, "x", 2, 1}},
    {"uppercase kind in line 1", {"U Wand", u1, u2}, 0, Listenabbruch{1, "U", 3, 2}},
    {"heading line", {"Layerliste Projekt 12", "", g1, u1}, 0, Listenabbruch{1, "L", 3, 2}},
    {"only empty lines and blanks after the stop", {u1, u2, "", "", "   ", blanks}, 2,
     std::nullopt},
    {"empty line right before eF", {u1, "", "eF", u2, u3}, 1, std::nullopt},
    {"a long line of blanks before a layer", {u1, blanks, u2}, 1, Listenabbruch{2, " ", 1, 1}},
    {"a long line of blanks, then text", {u1, "", blanksDannText}, 1, Listenabbruch{2, "", 1, 0}},
    {"CR line ends", {u1, "", u2, u3}, 1, Listenabbruch{2, "", 2, 2}, "\r"},
    {"LF line ends", {u1, "", u2, u3}, 1, Listenabbruch{2, "", 2, 2}, "\n"},
    {"end marker", {g1, u1, "eF", "", u2}, 3, std::nullopt},
    {"end of the file", {g1, u1, u2}, 3, std::nullopt},
};

class ListenabbruchTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    Umwandlungsoptionen optionen;

    Umwandlungsergebnis umwandelnNach(const std::string& liste, const std::string& dxf) {
        schreibeDatei(ordner / "liste.txt", liste);
        return umwandeln(optionen, ordner / "liste.txt", ordner / dxf, ordner / "keine.cfg");
    }
};

void erwarteGleich(const std::optional<Listenabbruch>& ist, const std::optional<Listenabbruch>& soll) {
    ASSERT_EQ(ist.has_value(), soll.has_value());
    if (!soll) return;
    EXPECT_EQ(ist->zeile, soll->zeile);
    EXPECT_EQ(ist->satzart, soll->satzart);
    EXPECT_EQ(ist->ungelesen, soll->ungelesen);
    EXPECT_EQ(ist->mitKennung, soll->mitKennung);
}

// Both passes stop at the same line, so there are as many labels as layers.
TEST_F(ListenabbruchTest, MeldetZeileGrundUndRestUndSchreibtDasSelbeWieBisher) {
    for (const bool beschriftung : {false, true}) {
        optionen.Beschriftung = beschriftung;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.fall);
            SCOPED_TRACE(beschriftung ? "labels" : "no labels");
            const Umwandlungsergebnis ergebnis = umwandelnNach(
                verbunden(fall.zeilen, fall.zeilen.size(), fall.zeilenende), "ganz.dxf");
            erwarteGleich(ergebnis.abbruch, fall.abbruch);
            EXPECT_EQ(ergebnis.beschriftungen, beschriftung ? ergebnis.layer : 0u);

            const Umwandlungsergebnis vorne =
                umwandelnNach(verbunden(fall.zeilen, fall.gelesen, fall.zeilenende), "vorne.dxf");
            EXPECT_FALSE(vorne.abbruch);
            EXPECT_EQ(ergebnis.layer, vorne.layer);
            EXPECT_EQ(leseDatei(ordner / "ganz.dxf"), leseDatei(ordner / "vorne.dxf"));
        }
    }
}

// The rest is counted with the identifiers in force; an empty identifier makes
// an empty line a layer record, so it no longer ends the list.
TEST_F(ListenabbruchTest, ZaehltMitDenKennungenDesLaufs) {
    optionen.KennungE1 = std::string(1, 'G');
    const Zeilen zeilen{"G Rohbau", u1, "g Alt", u2, gruppenzeile("G", "Ausbau")};
    erwarteGleich(umwandelnNach(verbunden(zeilen, zeilen.size(), "\r\n"), "a.dxf").abbruch,
                  Listenabbruch{3, "g", 3, 2});

    optionen.KennungE1 = std::string(1, 'g');
    optionen.KennungE3.clear();
    const Umwandlungsergebnis leerIstLayer =
        umwandelnNach(verbunden({"", "", u1}, 3, "\r\n"), "b.dxf");
    EXPECT_EQ(leerIstLayer.layer, 2u);
    erwarteGleich(leerIstLayer.abbruch, Listenabbruch{3, "u", 1, 0});
}

}  // namespace
}  // namespace valdrome
