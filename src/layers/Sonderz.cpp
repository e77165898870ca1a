#include "layers/Sonderz.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace valdrome {

namespace {

// The clean-up is nineteen steps, each working on the result of the one before:
// steps 1 to 16 replace single bytes, step 17 replaces "__" by "_" and step 18
// "  " by " ", both left to right, and step 19 replaces byte 01 by two blanks.
// It runs as one pass over the name: no byte that steps 1 to 16 put in is one
// that a later one of them looks for, so they map byte by byte; steps 17 and 18
// then drop every second byte of each run of underscores or of blanks; and the
// blanks of step 19 come after the halving, so it leaves them alone.

struct Ersetzung {
    char suche;
    std::string_view ersatz;
};

// Steps 1 to 16, in their order.
constexpr std::array<Ersetzung, 16> einzelschritte{{
    {'\x8E', "\xC4"},  // DOS Ä
    {'\x99', "\xD6"},  // DOS Ö
    {'\x9A', "\xDC"},  // DOS Ü
    {'\x84', "\xE4"},  // DOS ä
    {'\x94', "\xF6"},  // DOS ö
    {'"', "\xF6"},     // the double quote stands for ö as well
    {'\x81', "\xFC"},  // DOS ü
    {'\xE1', "ss"},    // DOS ß
    {',', "."},
    {')', "-"},
    {'(', "-"},
    {'<', "-"},
    {'>', "-"},
    {'=', " "},
    {'/', " "},
    {':', " "},
}};

constexpr char breitesBlank = '\x01';  // step 19

constexpr std::size_t index(char c) { return static_cast<unsigned char>(c); }

// What steps 1 to 16 and 19 make of one byte: one or two bytes.
struct Abbild {
    std::array<char, 2> bytes;
    std::uint8_t anzahl;
    bool breitesBlank;  // the blanks of step 19, which no halving touches
    bool bleibt;        // kept as it is by every step: most bytes of a name
};

constexpr bool halbiert(char c) { return c == '_' || c == ' '; }

constexpr std::array<Abbild, 256> abbildung = [] {
    std::array<Abbild, 256> tabelle{};
    for (std::size_t b = 0; b < tabelle.size(); ++b) {
        const char c = static_cast<char>(b);
        tabelle[b] = {{c, '\0'}, 1, false, !halbiert(c)};
    }
    for (const Ersetzung& schritt : einzelschritte) {
        Abbild& abbild = tabelle[index(schritt.suche)];
        abbild.anzahl = static_cast<std::uint8_t>(schritt.ersatz.size());
        std::copy(schritt.ersatz.begin(), schritt.ersatz.end(), abbild.bytes.begin());
        abbild.bleibt = false;
    }
    tabelle[index(breitesBlank)] = {{' ', ' '}, 2, true, false};
    return tabelle;
}();

constexpr bool ersetzt(char c) { return abbildung[index(c)].bytes[0] != c || c == breitesBlank; }

// The one-pass form holds only while no replacement holds a byte that a step
// looks for, and while none is longer than the two bytes an Abbild holds.
constexpr bool einzelnAbbildbar() {
    for (const Ersetzung& schritt : einzelschritte) {
        if (schritt.ersatz.empty() || schritt.ersatz.size() > 2) return false;
        for (char c : schritt.ersatz) {
            if (ersetzt(c)) return false;
        }
    }
    return true;
}
static_assert(einzelnAbbildbar());

// Steps 17 and 18: of each run of underscores or of blanks, every second byte
// goes. Fed byte by byte; a byte that is neither ends a run.
class Laufhalbierung {
public:
    bool behalten(char c) {
        if (!halbiert(c)) {
            lauf_ = 0;
            return true;
        }
        paarOffen_ = c != lauf_ || !paarOffen_;
        lauf_ = c;
        return paarOffen_;
    }

    void unterbrechen() { lauf_ = 0; }

private:
    char lauf_ = 0;
    bool paarOffen_ = false;  // the last byte kept opened a pair in the run
};

char* haengeAn(char* ende, char c, Laufhalbierung& halbierung) {
    if (halbierung.behalten(c)) *ende++ = c;
    return ende;
}

// Cleans into the memory at ziel, which holds two bytes for each byte of the
// name; returns the end of the clean name.
char* bereinige(std::string_view name, char* ziel) {
    Laufhalbierung halbierung;
    for (char c : name) {
        const Abbild& abbild = abbildung[index(c)];
        if (abbild.bleibt) {
            *ziel++ = c;
            halbierung.unterbrechen();
            continue;
        }
        if (abbild.breitesBlank) {
            halbierung.unterbrechen();
            ziel = std::copy(abbild.bytes.begin(), abbild.bytes.end(), ziel);
            continue;
        }
        ziel = haengeAn(ziel, abbild.bytes[0], halbierung);
        if (abbild.anzahl == 2) ziel = haengeAn(ziel, abbild.bytes[1], halbierung);
    }
    return ziel;
}

}  // namespace

std::string sonderz(std::string_view strsonderz) {
    std::string ziel;
    sonderz(strsonderz, ziel);
    return ziel;
}

void sonderz(std::string_view strsonderz, std::string& ziel) {
    // Names of the list are short: they are cleaned on the stack and then
    // copied once, into memory of the right size.
    std::array<char, 128> kurz;
    if (2 * strsonderz.size() <= kurz.size()) {
        ziel.assign(kurz.data(), bereinige(strsonderz, kurz.data()));
        return;
    }
    ziel.resize(2 * strsonderz.size());
    ziel.resize(static_cast<std::size_t>(bereinige(strsonderz, ziel.data()) - ziel.data()));
}

}  // namespace valdrome
