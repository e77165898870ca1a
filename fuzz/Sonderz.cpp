// The name clean-up.
//
// What holds for every input:
// - none of the bytes that the clean-up replaces is left: the DOS umlauts and
//   sharp s (8E 99 9A 84 94 81 E1), the double quote, byte 01 and , ( ) < > = / :
// - the result equals the clean-up done another way. Steps 1 to 16 replace
//   single bytes, and none of them puts in a byte that a later one of them looks
//   for, so together they map byte by byte. Step 17 then halves each run of
//   underscores (rounded up), step 18 each run of blanks, and step 19 puts two
//   blanks for each byte 01.
// Not checked, since they do not hold: no "__" (three underscores leave two),
// no two adjacent blanks (step 19 runs after step 18), and sonderz(sonderz(x))
// == sonderz(x) (four underscores become two, then one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Fuzzhilfe.h"
#include "layers/Sonderz.h"

namespace {

using valdrome::fuzz::pruefe;

constexpr std::string_view ersetzteBytes{"\x8E\x99\x9A\x84\x94\x22\x81\xE1\x01,()<>=/:", 17};

std::string_view einzeln(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0x8E: return "\xC4";
        case 0x99: return "\xD6";
        case 0x9A: return "\xDC";
        case 0x84: return "\xE4";
        case 0x94:
        case '"': return "\xF6";
        case 0x81: return "\xFC";
        case 0xE1: return "ss";
        case ',': return ".";
        case '(':
        case ')':
        case '<':
        case '>': return "-";
        case '=':
        case '/':
        case ':': return " ";
        default: return {};
    }
}

// Each run of the byte shrinks to half its length, rounded up.
std::string halbiereLaeufe(const std::string& text, char zeichen) {
    std::string ergebnis;
    std::size_t lauf = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == zeichen) {
            ++lauf;
            continue;
        }
        ergebnis.append((lauf + 1) / 2, zeichen);
        lauf = 0;
        if (i < text.size()) ergebnis.push_back(text[i]);
    }
    return ergebnis;
}

std::string erwartet(std::string_view eingabe) {
    std::string text;
    for (char c : eingabe) {
        const std::string_view ersatz = einzeln(c);
        if (ersatz.empty()) text.push_back(c);
        else text.append(ersatz);
    }
    text = halbiereLaeufe(text, '_');
    text = halbiereLaeufe(text, ' ');
    std::string ergebnis;
    for (char c : text) {
        if (c == '\x01') ergebnis.append("  ");
        else ergebnis.push_back(c);
    }
    return ergebnis;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view eingabe = valdrome::fuzz::alsZeichen(daten, groesse);
    std::string ergebnis;
    valdrome::sonderz(eingabe, ergebnis);
    pruefe(ergebnis.find_first_of(ersetzteBytes) == std::string::npos,
           "no replaced byte is left", ergebnis);
    pruefe(ergebnis == erwartet(eingabe), "the clean-up done byte by byte gives the same",
           ergebnis);
    return 0;
}
