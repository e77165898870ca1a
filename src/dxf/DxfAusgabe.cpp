#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace valdrome::dxf {

namespace {

constexpr int codeBreite = 3;
constexpr std::size_t zahlstellen = std::numeric_limits<int>::digits10 + 2;  // digits and sign

bool zwischen(int code, int von, int bis) { return code >= von && code <= bis; }

char* dezimal(char* ziel, int wert) { return std::to_chars(ziel, ziel + zahlstellen, wert).ptr; }

// The number right-aligned in `breite` columns; a wider one is not cut.
char* rechtsbuendig(char* ziel, int wert, int breite) {
    char* ende = dezimal(ziel, wert);
    const auto luecke = breite - (ende - ziel);
    if (luecke > 0) {
        std::copy_backward(ziel, ende, ende + luecke);
        std::fill_n(ziel, luecke, ' ');
        ende += luecke;
    }
    return ende;
}

char* zeilenende(char* ziel) { return std::copy_n("\r\n", 2, ziel); }

// The form is fixed at compile time, so that the plain records, thousands in a
// run, do without the alignment's steps.
template <Form form>
char* fuelle(char* ziel, std::initializer_list<Paar> paare) {
    for (const Paar& p : paare) {
        if constexpr (form == Form::fest) {
            ziel = rechtsbuendig(ziel, p.code, codeBreite);
        } else {
            ziel = dezimal(ziel, p.code);
        }
        ziel = zeilenende(ziel);
        if (!p.istZahl) {
            ziel = std::copy(p.text.begin(), p.text.end(), ziel);
        } else if constexpr (form == Form::fest) {
            ziel = rechtsbuendig(ziel, p.zahl, ganzzahlBreite(p.code));
        } else {
            ziel = dezimal(ziel, p.zahl);
        }
        ziel = zeilenende(ziel);
    }
    return ziel;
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
    char* const anfang = satz_.data();
    char* const ende = form == Form::fest ? fuelle<Form::fest>(anfang, paare)
                                          : fuelle<Form::schlicht>(anfang, paare);
    senke_.schreibe({anfang, static_cast<std::size_t>(ende - anfang)});
}

}  // namespace valdrome::dxf
