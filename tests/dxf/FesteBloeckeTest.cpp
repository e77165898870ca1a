#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "dxf/Beschreibung.h"
#include "dxf/FesteBloecke.h"
#include "support/DxfLesen.h"
#include "support/DxfSchreiben.h"
#include "support/Sha256.h"
#include "support/Wohlgeformt.h"
#include "support/Zeilenvergleich.h"

namespace valdrome::dxf {
namespace {

// Each block as the program has always written it: the bytes of
// src/dxf/bloecke/<name>.dxf, pinned by their number of lines and their SHA-256
// digest, so that a change of any byte fails here. Block B with the
// application of the descriptions registered is pinned by the file that a
// whole conversion with descriptions expects.
struct Block {
    const char* name;
    void (*schreiben)(DxfAusgabe&);
    long zeilen;
    const char* sha256;
    const char* datei;
};

void PrintTo(const Block& block, std::ostream* aus) { *aus << "block " << block.name; }

class FesterBlock : public ::testing::TestWithParam<Block> {};

TEST_P(FesterBlock, IstByteFuerByteDerBlockVonImmer) {
    const Block& block = GetParam();
    const std::string text = test::geschrieben(block.schreiben);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), block.zeilen);
    EXPECT_EQ(test::sha256(text), block.sha256)
        << "block " << block.name << " is no longer the fixed text it was; where that is meant, "
        << "its digest here is what sha256sum says of " << block.datei;
}

TEST_P(FesterBlock, EndetJedeZeileMitCrLf) {
    EXPECT_EQ(test::zeilenendenFehler(test::geschrieben(GetParam().schreiben)), "");
}

// The formatting rule of fixed text: the width to which it right-aligns an
// integer value of a group code, 0 where a value stands as it is.
int ganzzahlBreite(int code) {
    const auto zwischen = [code](int von, int bis) { return code >= von && code <= bis; };
    if (zwischen(60, 79) || zwischen(170, 179) || zwischen(270, 299) || zwischen(370, 389) ||
        code == 1070) {
        return 6;
    }
    return zwischen(90, 99) ? 9 : 0;
}

std::string rechtsbuendig(std::string_view text, std::size_t breite) {
    return std::string(breite > text.size() ? breite - text.size() : 0, ' ') + std::string(text);
}

std::string_view ohneFuehrendeBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

bool istGanzzahl(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

TEST(Formatierregel, GanzzahlbreiteAnDenGrenzenDerBereiche) {
    const std::pair<int, int> faelle[] = {
        {0, 0},    {10, 0},   {59, 0},   {60, 6},   {79, 6},   {80, 0},   {89, 0},
        {90, 9},   {99, 9},   {100, 0},  {169, 0},  {170, 6},  {179, 6},  {180, 0},
        {269, 0},  {270, 6},  {299, 6},  {300, 0},  {369, 0},  {370, 6},  {389, 6},
        {390, 0},  {1000, 0}, {1069, 0}, {1070, 6}, {1071, 0},
    };
    for (const auto& [code, breite] : faelle) {
        EXPECT_EQ(ganzzahlBreite(code), breite) << "code " << code;
    }
}

// Every pair of the block: its code right-aligned in three columns (a longer one
// as it is), and under a code that the rule aligns, an integer right-aligned
// in the code's width (a wider one not cut). Other values are not checked.
TEST_P(FesterBlock, FolgtDerFormatierregel) {
    const std::vector<test::Paar> paare = test::paare(test::geschrieben(GetParam().schreiben));
    ASSERT_FALSE(paare.empty());
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto& [code, wert] = paare[i];
        const std::string_view ziffern = ohneFuehrendeBlanks(code);
        int zahl = -1;
        const char* const ende = ziffern.data() + ziffern.size();
        const auto gelesen = std::from_chars(ziffern.data(), ende, zahl);
        ASSERT_TRUE(gelesen.ec == std::errc() && gelesen.ptr == ende && zahl >= 0)
            << "pair " << i << ": the code line \"" << code << "\" is no group code";
        EXPECT_EQ(code, rechtsbuendig(ziffern, 3)) << "pair " << i;
        if (const int breite = ganzzahlBreite(zahl); breite > 0) {
            const std::string_view ohneBlanks = ohneFuehrendeBlanks(wert);
            EXPECT_TRUE(istGanzzahl(ohneBlanks))
                << "pair " << i << ": code " << zahl << " holds \"" << wert << "\"";
            EXPECT_EQ(wert, rechtsbuendig(ohneBlanks, static_cast<std::size_t>(breite)))
                << "pair " << i << ", code " << zahl;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlleBloecke, FesterBlock,
    ::testing::Values(
        Block{"A", DXFAnfang, 1818, "17b630685d5fd3f2abca41f48ddb6a8fd3cb029e9b6af81671da8b6a91a95efc",
              "src/dxf/bloecke/A.dxf"},
        Block{"B", DXFMitte, 388, "e447d6d950a15d5fa2b640203558e6d6582a4e5d054141ab0acb2534377b3b5c",
              "src/dxf/bloecke/B.dxf"},
        Block{"C", DXFSchluss, 1418, "00ffd28380b5f85c22d6be8f5939e68ccf17133bf0067b03f0e6b1ca6d8cffe0",
              "src/dxf/bloecke/C.dxf"},
        Block{"B_mit_Beschreibungen", DXFMitteMitBeschreibungen, 402,
              "ea8dacf3c721a9e92b06ebebe468d4bed7be605739434a28e01e6b8ec1d68fd6", "tests/umwandlung/faelle/beschreibung/erwartet-mitte.dxf"}),
    [](const auto& info) { return std::string(info.param.name); });

// The digest behind the blocks' test, on the examples of its standard and a
// message of many blocks.
TEST(Sha256, GibtDieWerteDesStandards) {
    const std::pair<std::string, std::string_view> faelle[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [nachricht, digest] : faelle) {
        EXPECT_EQ(test::sha256(nachricht), digest) << nachricht.size() << " bytes";
    }
}

// The comparison behind the whole-conversion cases: it must catch a change in
// any byte, line end included, and name the line where the texts part.
TEST(Zeilenvergleich, NenntDieErsteAbweichendeZeile) {
    struct Fall {
        const char* erwartet;
        const char* ist;
        const char* meldung;  // empty: equal
    };
    const Fall faelle[] = {
        {"  0\r\nEOF\r\n", "  0\r\nEOF\r\n", ""},
        {"", "", ""},
        {"  0\r\nEOF\r\n", "  0\r\nEOX\r\n", "line 2 differs\n  expected: \"EOF\\r\\n\"\n"
                                             "  actual:   \"EOX\\r\\n\""},
        {"  0\r\nEOF\r\n", "  0\nEOF\r\n", "line 1 differs\n  expected: \"  0\\r\\n\"\n"
                                           "  actual:   \"  0\\n\""},
        {"  0\r\nEOF\r\n", "  0\r\nEOF", "line 2 differs\n  expected: \"EOF\\r\\n\"\n"
                                         "  actual:   \"EOF\""},
        {"  0\r\n", "  0\r\nEOF\r\n", "line 2 differs\n  expected: end of text\n"
                                      "  actual:   \"EOF\\r\\n\""},
        {"A\r\n\x01\r\n", "A\r\n\x02\r\n", "line 2 differs\n  expected: \"\\x01\\r\\n\"\n"
                                           "  actual:   \"\\x02\\r\\n\""},
    };
    for (const Fall& fall : faelle) {
        const ::testing::AssertionResult ergebnis = test::gleicheZeilen(fall.erwartet, fall.ist);
        EXPECT_EQ(static_cast<bool>(ergebnis), *fall.meldung == '\0') << fall.meldung;
        if (!ergebnis) {
            EXPECT_EQ(std::string(ergebnis.message()), fall.meldung);
        }
    }
}

}  // namespace
}  // namespace valdrome::dxf
