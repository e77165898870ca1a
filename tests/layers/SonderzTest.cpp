#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layers/Sonderz.h"

namespace valdrome {
namespace {

using namespace std::string_view_literals;

struct Fall {
    const char* was;
    std::string_view eingabe;
    std::string_view erwartet;
};

// Bytes as they stand in the DOS-coded list and as they must reach the
// code page 1252 output. String pieces are split where a hex escape would
// otherwise swallow the next letter.
constexpr Fall faelle[] = {
    // One case per replacement, in the order in which they are applied.
    {"DOS Ae", "\x8E" "rger", "\xC4" "rger"},
    {"DOS Oe", "\x99" "l", "\xD6" "l"},
    {"DOS Ue", "\x9A" "ber", "\xDC" "ber"},
    {"DOS ae", "B\x84" "r", "B\xE4" "r"},
    {"DOS oe", "L\x94" "we", "L\xF6" "we"},
    {"double quote as oe", "L\"we", "L\xF6" "we"},
    {"DOS ue", "T\x81" "r", "T\xFC" "r"},
    {"DOS sharp s", "Stra\xE1" "e", "Strasse"},
    {"comma", "a,b", "a.b"},
    {"parentheses", "Wand (tragend)", "Wand -tragend-"},
    {"angle brackets", "<alt>", "-alt-"},
    {"equals sign", "a=b", "a b"},
    {"slash", "a/b", "a b"},
    {"colon", "a:b", "a b"},
    {"two underscores", "a__b", "a_b"},
    {"two blanks", "a  b", "a b"},
    {"byte 01", "a\x01" "b", "a  b"},

    // Every occurrence, left to right, in one pass without re-reading.
    {"all occurrences", "\x8E\x8E,\x8E", "\xC4\xC4.\xC4"},
    {"three underscores", "a___b", "a__b"},
    {"four underscores", "____", "__"},
    {"three blanks", "a   b", "a  b"},
    {"runs of underscores and of blanks apart", "a__  __b", "a_ _b"},

    // Later steps see what earlier ones put in; earlier ones do not.
    {"equals between blanks", "a = b", "a  b"},
    {"equals then slash", "a=/b", "a b"},
    {"colon before blank", "Ende: Wand", "Ende Wand"},
    {"byte 01 after merging", "a \x01" "b", "a   b"},
    {"two bytes 01", "\x01\x01", "    "},

    // Blanks that the clean-up puts at the ends stay there.
    {"trailing colon", "Ende:", "Ende "},
    {"leading equals sign", "=x", " x"},
    {"leading blanks kept", " a", " a"},

    // Bytes that no step names pass unchanged.
    {"DOS e acute", "Caf\x82", "Caf\x82"},
    {"code page 1252 letters", "\xC4\xD6\xDC\xDF", "\xC4\xD6\xDC\xDF"},
    {"ordinary text", "Aa Zz-09.+#*'_\t", "Aa Zz-09.+#*'_\t"},
    {"zero byte", "a\0b"sv, "a\0b"sv},
    {"empty", "", ""},
};

std::string bereinigt(std::string_view name) {
    std::string ziel;
    sonderz(name, ziel);
    return ziel;
}

TEST(Sonderz, ErsetztInDenNeunzehnSchrittenDerReiheNach) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(bereinigt(fall.eingabe), fall.erwartet);
    }
}

// The nineteen steps as they stand, one after the other, each on the whole
// text: what sonderz must give, however it goes about it.
std::string schrittFuerSchritt(std::string_view eingabe) {
    constexpr std::pair<std::string_view, std::string_view> schritte[] = {
        {"\x8E", "\xC4"}, {"\x99", "\xD6"}, {"\x9A", "\xDC"}, {"\x84", "\xE4"},
        {"\x94", "\xF6"}, {"\"", "\xF6"},   {"\x81", "\xFC"}, {"\xE1", "ss"},
        {",", "."},       {")", "-"},       {"(", "-"},       {"<", "-"},
        {">", "-"},       {"=", " "},       {"/", " "},       {":", " "},
        {"__", "_"},      {"  ", " "},      {"\x01", "  "},
    };
    std::string text(eingabe);
    for (const auto& [suche, ersatz] : schritte) {
        std::string neu;
        std::size_t von = 0;
        for (std::size_t fund; (fund = text.find(suche, von)) != std::string::npos;
             von = fund + suche.size()) {
            neu += text.substr(von, fund - von);
            neu += ersatz;
        }
        text = neu + text.substr(von);
    }
    return text;
}

// Every text of up to four bytes taken from those that the steps look for or
// put in, and a few that no step names.
TEST(Sonderz, GleichDenSchrittenNacheinander) {
    constexpr std::string_view bytes = "\x8E\x99\x9A\x84\x94\"\x81\xE1,)(<>=/:_ \x01" "a-.s";
    std::vector<std::string> texte{""};
    for (std::size_t von = 0, laenge = 1; laenge <= 4; ++laenge) {
        const std::size_t bis = texte.size();
        for (std::size_t i = von; i < bis; ++i) {
            for (char c : bytes) texte.push_back(texte[i] + c);
        }
        von = bis;
    }
    ASSERT_EQ(texte.size(), 1 + 23 + 23 * 23 + 23 * 23 * 23 + 23 * 23 * 23 * 23);
    std::size_t abweichend = 0;
    for (const std::string& text : texte) {
        if (bereinigt(text) == schrittFuerSchritt(text)) continue;
        if (++abweichend <= 5) ADD_FAILURE() << "differs for \"" << text << '"';
    }
    EXPECT_EQ(abweichend, 0u);
}

// A text whose memory serves again holds exactly the clean name each time,
// whatever it held before, shorter or longer.
TEST(Sonderz, InWiederverwendetenSpeicherWieNeu) {
    const std::string lang = std::string(200, '=') + "\x8E";
    const std::string langErwartet = std::string(100, ' ') + "\xC4";
    std::string ziel = "voriger Inhalt";
    for (bool rueckwaerts : {false, true}) {
        sonderz(lang, ziel);
        EXPECT_EQ(ziel, langErwartet);
        for (std::size_t i = 0; i < std::size(faelle); ++i) {
            const Fall& fall = faelle[rueckwaerts ? std::size(faelle) - 1 - i : i];
            SCOPED_TRACE(fall.was);
            sonderz(fall.eingabe, ziel);
            EXPECT_EQ(ziel, fall.erwartet);
        }
    }
    sonderz(std::string(1001, '_'), ziel);
    EXPECT_EQ(ziel, std::string(501, '_'));
}

}  // namespace
}  // namespace valdrome
