#include "layers/Sonderz.h"

#include <array>
#include <span>
#include <string>

namespace valdrome {

namespace {

struct Ersetzung {
    std::string_view suche;
    std::string_view ersatz;
};

// The nineteen steps, in their order, each working on the whole result of the
// one before.
constexpr std::array<Ersetzung, 19> schritte{{
    {"\x8E", "\xC4"},  // DOS Ä
    {"\x99", "\xD6"},  // DOS Ö
    {"\x9A", "\xDC"},  // DOS Ü
    {"\x84", "\xE4"},  // DOS ä
    {"\x94", "\xF6"},  // DOS ö
    {"\"", "\xF6"},    // the double quote stands for ö as well
    {"\x81", "\xFC"},  // DOS ü
    {"\xE1", "ss"},    // DOS ß
    {",", "."},
    {")", "-"},
    {"(", "-"},
    {"<", "-"},
    {">", "-"},
    {"=", " "},
    {"/", " "},
    {":", " "},
    {"__", "_"},
    {"  ", " "},
    {"\x01", "  "},
}};

// The steps one after the other, each a pass over the whole name, made the
// conversion of 28,671 layers (bench/, without attributes) take 4.2 times as
// long as writing its bytes instead of 3.3 (median of three runs each), so all
// nineteen are done in one pass over the name. That gives the same because steps 1 to 16
// each replace one byte and none puts in a byte that a later one looks for;
// steps 17 and 18 keep the first, third, fifth ... byte of each run of
// underscores or of blanks that the steps before them leave; and the blanks
// of step 19 come after that.
constexpr std::span<const Ersetzung> einzelbytes = std::span(schritte).first(16);

constexpr std::size_t platz(char c) { return static_cast<unsigned char>(c); }

// What steps 1 to 16 make of each byte: empty where it stays.
constexpr std::array<std::string_view, 256> einzelersatz = [] {
    std::array<std::string_view, 256> ersatz{};
    for (const Ersetzung& schritt : einzelbytes) ersatz[platz(schritt.suche.front())] = schritt.ersatz;
    return ersatz;
}();

// The same for a name in code page 1252: the bytes of the DOS letters (steps 1
// to 8 but the double quote) are other characters there, such as á, and stay;
// its own ß becomes "ss".
constexpr std::array<std::string_view, 256> einzelersatzCp1252 = [] {
    std::array<std::string_view, 256> ersatz = einzelersatz;
    for (const Ersetzung& schritt : std::span(schritte).first(8)) {
        if (schritt.suche != "\"") ersatz[platz(schritt.suche.front())] = {};
    }
    ersatz[platz('\xDF')] = "ss";
    return ersatz;
}();

// The bytes that no step touches, most of a name: taken straight, without
// looking at their replacement. That made the conversion of 28,671 layers
// (bench/, built-in tables) take 7% fewer instructions (callgrind).
constexpr std::array<bool, 256> unberuehrt(const std::array<std::string_view, 256>& ersatz) {
    std::array<bool, 256> bleibt{};
    for (std::size_t byte = 0; byte < bleibt.size(); ++byte) {
        bleibt[byte] = ersatz[byte].empty() && byte != platz('_') && byte != platz(' ') &&
                       byte != platz('\x01');
    }
    return bleibt;
}
constexpr std::array<bool, 256> bleibtDos = unberuehrt(einzelersatz);
constexpr std::array<bool, 256> bleibtCp1252 = unberuehrt(einzelersatzCp1252);

constexpr bool einPassGleich() {
    for (const Ersetzung& schritt : einzelbytes) {
        if (schritt.suche.size() != 1 || schritt.ersatz.empty() || schritt.ersatz.size() > 2) {
            return false;
        }
        for (char c : schritt.ersatz) {
            if (!einzelersatz[platz(c)].empty() || !einzelersatzCp1252[platz(c)].empty() ||
                c == '\x01') {
                return false;
            }
        }
    }
    return schritte[16].suche == "__" && schritte[16].ersatz == "_" &&
           schritte[17].suche == "  " && schritte[17].ersatz == " " &&
           schritte[18].suche == "\x01" && schritte[18].ersatz == "  ";
}
static_assert(einPassGleich());

}  // namespace

void sonderz(std::string_view strsonderz, std::string& ziel, Namensbytes bytes) {
    const auto& tabelle = bytes == Namensbytes::Dos ? einzelersatz : einzelersatzCp1252;
    const auto& bleibt = bytes == Namensbytes::Dos ? bleibtDos : bleibtCp1252;
    ziel.resize(2 * strsonderz.size());  // no step more than doubles a byte
    char* ende = ziel.data();
    char lauf = 0;          // the byte of the run of underscores or blanks going on
    bool behalten = false;  // whether its last byte was kept
    const char* c = strsonderz.data();
    const char* const eingabeende = c + strsonderz.size();
    while (c != eingabeende) {
        if (bleibt[platz(*c)]) {
            // A run of untouched bytes in a loop of its own, which ends any
            // run of underscores or blanks once: byte by byte in the loop
            // below, a conversion of 28,671 layers (bench/, built-in tables)
            // took 1.8% more instructions (callgrind).
            do {
                *ende++ = *c++;
            } while (c != eingabeende && bleibt[platz(*c)]);
            lauf = 0;
            continue;
        }
        const std::string_view ersatz = tabelle[platz(*c)];
        for (char b : ersatz.empty() ? std::string_view(c, 1) : ersatz) {
            if (b == '_' || b == ' ') {
                behalten = b != lauf || !behalten;
                lauf = b;
                if (behalten) *ende++ = b;
            } else if (b == '\x01') {
                lauf = 0;
                *ende++ = ' ';
                *ende++ = ' ';
            } else {
                lauf = 0;
                *ende++ = b;
            }
        }
        ++c;
    }
    ziel.resize(static_cast<std::size_t>(ende - ziel.data()));
}

}  // namespace valdrome
