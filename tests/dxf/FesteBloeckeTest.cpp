#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "dxf/FesteBloecke.h"
#include "support/Dateien.h"
#include "support/DxfSchreiben.h"
#include "support/Zeilenvergleich.h"

namespace valdrome::dxf {
namespace {

// Each block as the program has always written it, byte for byte, CR LF included.
const std::filesystem::path bloecke = VALDROME_BLOECKE;

struct Block {
    const char* name;
    void (*schreiben)(DxfAusgabe&);
    long zeilen;
};

void PrintTo(const Block& block, std::ostream* aus) { *aus << "block " << block.name; }

class FesterBlock : public ::testing::TestWithParam<Block> {};

TEST_P(FesterBlock, GleichtSeinerVorlageByteFuerByte) {
    const Block& block = GetParam();
    const std::string vorlage = test::leseDatei(bloecke / (std::string(block.name) + ".dxf"));
    ASSERT_EQ(std::count(vorlage.begin(), vorlage.end(), '\n'), block.zeilen)
        << "the golden file of block " << block.name << " is incomplete";
    EXPECT_TRUE(test::gleicheZeilen(vorlage, test::geschrieben(block.schreiben)));
}

TEST_P(FesterBlock, EndetJedeZeileMitCrLf) {
    const std::string text = test::geschrieben(GetParam().schreiben);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << "at byte " << i;
        }
        if (text[i] == '\r') {
            EXPECT_EQ(text[i + 1], '\n') << "at byte " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AlleBloecke, FesterBlock,
                         ::testing::Values(Block{"A", DXFAnfang, 1818},
                                           Block{"B", DXFMitte, 388},
                                           Block{"C", DXFSchluss, 1418}),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparison behind the golden files: it must catch a change in any byte,
// line end included, and name the line where the texts part.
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
