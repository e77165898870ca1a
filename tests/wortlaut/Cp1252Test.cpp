// Code page 1252: the bytes an identifier is compared as.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wortlaut/Cp1252.h"

namespace valdrome {
namespace {

TEST(Cp1252, JedesByteHatEinZeichenUndZurueck) {
    // Every one of the 256 byte values is read as a character and written back, so the two
    // functions must be exact inverses over the whole code page.
    for (int wert = 0; wert <= 0xFF; ++wert) {
        // On platforms where char is signed, values from 0x80 up become negative here, so the
        // round trip also covers sign handling.
        const char byte = static_cast<char>(wert);
        EXPECT_EQ(alsCp1252(ausCp1252(byte)), std::optional<char>(byte)) << std::hex << wert;
    }
}

struct Zeichenfall {
    const char* fall;
    char32_t zeichen;
    // A value of -1 marks a character with no byte; the test then expects alsCp1252 to return
    // nullopt.
    int byte;  // -1: the code page lacks the character
};

TEST(Cp1252, ZeichenUndBytes) {
    const Zeichenfall faelle[] = {
        {"a", U'a', 0x61},
        {"Euro", U'€', 0x80},
        {"Anführung unten", U'‚', 0x82},
        {"Š", U'Š', 0x8A},
        {"Œ", U'Œ', 0x8C},
        {"Gedankenstrich", U'—', 0x97},
        {"Ÿ", U'Ÿ', 0x9F},
        {"geschütztes Leerzeichen", U'\u00A0', 0xA0},
        {"ä", U'ä', 0xE4},
        {"ÿ", U'ÿ', 0xFF},
        {"Steuerzeichen 0x81 (frei)", U'\u0081', 0x81},
        {"Steuerzeichen 0x80 fehlt", U'\u0080', -1},
        {"Steuerzeichen 0x9F fehlt", U'\u009F', -1},
        {"Ā fehlt", U'Ā', -1},
        {"Omega fehlt", U'Ω', -1},
        {"Han fehlt", U'中', -1},
        {"ausserhalb der Grundebene", U'\U0001F600', -1},
    };
    // Cases cover all of ASCII, the Latin-1 range, the characters placed in 0x80–0x9F, one
    // unassigned byte, absent C1 controls and characters beyond the page, including one outside
    // the Basic Multilingual Plane.
    for (const Zeichenfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const std::optional<char> ergebnis = alsCp1252(fall.zeichen);
        // A byte of -1 must mean no value and any other byte a value; asserting stops this case
        // before the comparisons below.
        ASSERT_EQ(ergebnis.has_value(), fall.byte >= 0);
        if (ergebnis) {
            // The cast to unsigned char keeps a byte such as 0x80 at 128 instead of a negative
            // number before it is compared with the int in the table.
            EXPECT_EQ(static_cast<unsigned char>(*ergebnis), fall.byte);
            // Reading the byte back must give the same code point, so every mapped character is
            // also checked in reverse.
            EXPECT_EQ(ausCp1252(*ergebnis), fall.zeichen);
        }
    }
}

// What an identifier box may show: every character of the code page but the
// control characters, C0 and C1 alike.
TEST(Cp1252, DruckbareZeichen) {
    const std::vector<char32_t>& zeichen = druckbareCp1252Zeichen();
    // 256 - 32 - 1 - 5 = 218 characters remain.
    EXPECT_EQ(zeichen.size(), 256u - 32 - 1 - 5);  // C0, DEL, the five unassigned bytes
    EXPECT_EQ(zeichen.front(), U' ');
    EXPECT_EQ(zeichen.back(), U'ÿ');
    // The no-break space U+00A0 and the soft hyphen U+00AD count as printable even though neither
    // shows a visible glyph.
    for (const char32_t z : {U'a', U'€', U'Ÿ', U'\u00A0', U'\u00AD'}) {
        EXPECT_TRUE(istDruckbaresCp1252Zeichen(z)) << static_cast<unsigned>(z);
    }
    // Rejected are a C0 control (tab), DEL, the unassigned bytes 0x81 and 0x9D, a character
    // outside the page, and a lone surrogate code unit.
    for (const char32_t z : {U'\t', U'\u007F', U'\u0081', U'\u009D', U'Ω', U'\xD800'}) {
        EXPECT_FALSE(istDruckbaresCp1252Zeichen(z)) << static_cast<unsigned>(z);
    }
}

struct Textfall {
    const char* fall;
    std::string utf8;
    std::optional<std::string> bytes;
};

TEST(Cp1252, Utf8Text) {
    const Textfall faelle[] = {
        {"leer", "", std::string()},
        {"ASCII", "gbu", std::string("gbu")},
        {"Umlaut", "ä", std::string("\xE4")},
        {"Euro", "€", std::string("\x80")},
        {"gemischt", "a€ß", std::string("a\x80\xDF")},
        {"fehlt in der Codepage", "Ω", std::nullopt},
        {"einzelnes Latin-1-Byte ist kein UTF-8", "\xE4", std::nullopt},
        {"abgeschnitten", "\xE2\x82", std::nullopt},
        {"Folgebyte ohne Anfang", "\x80", std::nullopt},
        {"überlang kodiert", "\xC0\xA0", std::nullopt},
        {"Ersatzzeichenhälfte", "\xED\xA0\x80", std::nullopt},
        {"Vierbytefolge", "\xF0\x9F\x98\x80", std::nullopt},
    };
    for (const Textfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Empty input gives an empty string, not nullopt. Malformed UTF-8 gives nullopt:
        // truncated, stray continuation, overlong and surrogate sequences. Valid characters the
        // page lacks, including every four-byte sequence, give nullopt too.
        EXPECT_EQ(utf8AlsCp1252(fall.utf8), fall.bytes);
    }
}

// Bytes in messages take two digits, code points at least four, more when
// they need them.
TEST(Cp1252, Hexadezimal) {
    // The second argument is a minimum width: shorter values are zero-padded, and digits are upper
    // case.
    EXPECT_EQ(hexadezimal(0x00, 2), "00");
    EXPECT_EQ(hexadezimal(0x09, 2), "09");
    EXPECT_EQ(hexadezimal(0xFF, 2), "FF");
    EXPECT_EQ(hexadezimal(0x41, 4), "0041");
    EXPECT_EQ(hexadezimal(0x2713, 4), "2713");
    // Values wider than the minimum are never cut: 0x1F600 keeps all five digits.
    EXPECT_EQ(hexadezimal(0x1F600, 4), "1F600");
    EXPECT_EQ(hexadezimal(0x10FFFF, 4), "10FFFF");
}

}  // namespace
}  // namespace valdrome
