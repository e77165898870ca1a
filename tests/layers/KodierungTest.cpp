#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "layers/Kodierung.h"
#include "support/Rohrpuffer.h"

namespace valdrome {
namespace {

using namespace std::string_literals;

struct Erkennungsfall {
    const char* fall;
    std::string bytes;
    Kodierung erwartet;
};

void PrintTo(const Erkennungsfall& fall, std::ostream* aus) { *aus << fall.fall; }

class Erkennung : public testing::TestWithParam<Erkennungsfall> {};

TEST_P(Erkennung, NachBomOderGueltigemUtf8) {
    std::stringbuf text(GetParam().bytes);
    EXPECT_EQ(erkenneKodierung(text), GetParam().erwartet);
}

// "Wände" in each encoding; the DOS code page's ä is 0x84.
INSTANTIATE_TEST_SUITE_P(
    Kodierung, Erkennung,
    testing::Values(
        Erkennungsfall{"Dos", "u W\x84nde\r\n", Kodierung::Dos},
        Erkennungsfall{"NurAscii", "u Wand\r\n", Kodierung::Dos},
        Erkennungsfall{"Leer", "", Kodierung::Dos},
        Erkennungsfall{"Utf8", "u W\xC3\xA4nde\r\n", Kodierung::Utf8},
        Erkennungsfall{"Utf8MitBom", "\xEF\xBB\xBFu W\xC3\xA4nde\r\n", Kodierung::Utf8MitBom},
        Erkennungsfall{"Utf8MitBomOhneUmlaut", "\xEF\xBB\xBFu Wand\r\n", Kodierung::Utf8MitBom},
        Erkennungsfall{"Utf16LE", "\xFF\xFEu\0"s, Kodierung::Utf16LE},
        Erkennungsfall{"Utf16BE", "\xFE\xFF\0u"s, Kodierung::Utf16BE},
        // One byte that is no UTF-8 makes all of it the DOS code page, even
        // after many that are, and also at its very end.
        Erkennungsfall{"Utf8DannDos", "u W\xC3\xA4nde\r\n" + std::string(70000, 'x') + "\x84",
                       Kodierung::Dos},
        Erkennungsfall{"AbgeschnittenAmEnde", "u W\xC3", Kodierung::Dos},
        Erkennungsfall{"Ueberlang", "u \xC0\x80", Kodierung::Dos},
        Erkennungsfall{"Ersatzzeichen", "u \xED\xA0\x80", Kodierung::Dos},
        // A character cut by the end of a block of the look is whole.
        Erkennungsfall{"UeberBlockgrenze", std::string(65535, 'x') + "\xE2\x9C\x93",
                       Kodierung::Utf8}));

struct Lesefall {
    const char* fall;
    std::string bytes;
    Kodierung kodierung;
    std::string erwartet;  // code page 1252
    std::vector<Fremdzeichen> fremdzeichen;
    std::size_t ersetzt = 0;
};

void PrintTo(const Lesefall& fall, std::ostream* aus) { *aus << fall.fall; }

class Lesen : public testing::TestWithParam<Lesefall> {};

// Read a few bytes at a time, as from a pipe, so that characters and the
// byte order mark are cut between reads.
TEST_P(Lesen, AlsCodepage1252) {
    const Lesefall& fall = GetParam();
    test::Rohrpuffer rohr(fall.bytes);
    Cp1252Leser leser(rohr, fall.kodierung);
    std::ostringstream text;
    text << &leser;
    EXPECT_EQ(text.str(), fall.erwartet);
    EXPECT_EQ(leser.fremdzeichen(), fall.fremdzeichen);
    EXPECT_EQ(leser.ersetzt(), fall.ersetzt);
}

INSTANTIATE_TEST_SUITE_P(
    Kodierung, Lesen,
    testing::Values(
        Lesefall{"Utf8", "W\xC3\xA4nde \xE2\x82\xAC", Kodierung::Utf8, "W\xE4nde \x80", {}},
        Lesefall{"Utf8OhneBom", "\xEF\xBB\xBFW\xC3\xA4nde", Kodierung::Utf8MitBom, "W\xE4nde", {}},
        Lesefall{"Utf16LE", "\xFF\xFEW\0\xE4\0"s, Kodierung::Utf16LE, "W\xE4", {}},
        Lesefall{"Utf16BE", "\xFE\xFF\0W\0\xE4"s, Kodierung::Utf16BE, "W\xE4", {}},
        // Beyond code page 1252: "_", noted with its line (CR LF, LF and a
        // lone CR each end one), also a character of two UTF-16 units.
        Lesefall{"Fremdzeichen",
                 "a\r\nb\nc\rd \xE2\x9C\x93 \xF0\x9F\x98\x80", Kodierung::Utf8, "a\r\nb\nc\rd _ _",
                 {{4, U'\u2713'}, {4, U'\U0001F600'}}, 2},
        Lesefall{"Utf16Paar", "\xFF\xFE=\xD8\0\xDE"s, Kodierung::Utf16LE, "_",
                 {{1, U'\U0001F600'}}, 1},
        Lesefall{"Utf16EinzelnesErsatzzeichen", "\xFF\xFE\0\xDCx\0"s, Kodierung::Utf16LE, "_x",
                 {{1, U'\uFFFD'}}, 1},
        Lesefall{"Utf16UngeradeLaenge", "\xFF\xFEx\0y"s, Kodierung::Utf16LE, "x_",
                 {{1, U'\uFFFD'}}, 1}));

// Only the first few are kept, all are counted.
TEST(Lesen, ZaehltAlleUndMerktSichDieErsten) {
    std::string bytes;
    for (int i = 0; i < 7; ++i) bytes += "\xE2\x9C\x93\n";
    std::stringbuf quelle(bytes);
    Cp1252Leser leser(quelle, Kodierung::Utf8);
    std::ostringstream text;
    text << &leser;
    EXPECT_EQ(text.str(), "_\n_\n_\n_\n_\n_\n_\n");
    ASSERT_EQ(leser.fremdzeichen().size(), Cp1252Leser::gemerkteFremdzeichen);
    EXPECT_EQ(leser.fremdzeichen().back(), (Fremdzeichen{5, U'\u2713'}));
    EXPECT_EQ(leser.ersetzt(), 7u);
}

}  // namespace
}  // namespace valdrome
