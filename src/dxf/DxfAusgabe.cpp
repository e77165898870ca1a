#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace valdrome::dxf {

namespace {

constexpr int codeBreite = 3;
constexpr std::size_t zahlstellen = std::numeric_limits<int>::digits10 + 2;  // digits and sign

bool zwischen(int code, int von, int bis) { return code >= von && code <= bis; }

// The number right-aligned in `breite` columns; a wider one is not cut.
char* zahl(char* ziel, int wert, int breite) {
    char* ende = std::to_chars(ziel, ziel + zahlstellen, wert).ptr;
    const auto luecke = breite - (ende - ziel);
    if (luecke > 0) {
        std::copy_backward(ziel, ende, ende + luecke);
        std::fill_n(ziel, luecke, ' ');
        ende += luecke;
    }
    return ende;
}

char* zeilenende(char* ziel) { return std::copy_n("\r\n", 2, ziel); }

char* paar(char* ziel, Form form, const Paar& p) {
    const bool fest = form == Form::fest;
    ziel = zeilenende(zahl(ziel, p.code, fest ? codeBreite : 0));
    if (p.istZahl) {
        ziel = zahl(ziel, p.zahl, fest ? ganzzahlBreite(p.code) : 0);
    } else {
        ziel = std::copy(p.text.begin(), p.text.end(), ziel);
    }
    return zeilenende(ziel);
}

// The most bytes a pair can take: every number fits in its digits and sign,
// aligned ones included.
std::size_t hoechstens(const Paar& p) {
    return zahlstellen + 2 + (p.istZahl ? zahlstellen : p.text.size()) + 2;
}

}  // namespace

int ganzzahlBreite(int code) {
    if (zwischen(code, 60, 79) || zwischen(code, 170, 179) || zwischen(code, 270, 299) ||
        zwischen(code, 370, 389) || code == 1070) {
        return 6;
    }
    if (zwischen(code, 90, 99)) {
        return 9;
    }
    return 0;
}

// Sized first and then filled, since appending piece by piece costs more than
// the copying itself.
void DxfAusgabe::schreibe(Form form, std::initializer_list<Paar> paare) {
    std::size_t groesse = 0;
    for (const Paar& p : paare) groesse += hoechstens(p);
    if (satz_.size() < groesse) satz_.resize(groesse);
    char* ende = satz_.data();
    for (const Paar& p : paare) ende = paar(ende, form, p);
    senke_.schreibe({satz_.data(), static_cast<std::size_t>(ende - satz_.data())});
}

}  // namespace valdrome::dxf
