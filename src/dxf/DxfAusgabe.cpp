#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace valdrome::dxf {

namespace {

constexpr std::size_t zahlstellen = std::numeric_limits<int>::digits10 + 2;  // digits and sign

char* dezimal(char* ziel, int wert) { return std::to_chars(ziel, ziel + zahlstellen, wert).ptr; }

char* zeilenende(char* ziel) { return std::copy_n("\r\n", 2, ziel); }

// The most bytes a pair can take: every number fits in its digits and sign.
std::size_t hoechstens(const Paar& p) {
    return zahlstellen + 2 + (p.istZahl ? zahlstellen : p.text.size()) + 2;
}

}  // namespace

// Sized first and then filled, since appending piece by piece costs more than
// the copying itself.
void DxfAusgabe::schreibe(std::initializer_list<Paar> paare) {
    std::size_t groesse = 0;
    for (const Paar& p : paare) groesse += hoechstens(p);
    if (satz_.size() < groesse) satz_.resize(groesse);
    char* ziel = satz_.data();
    for (const Paar& p : paare) {
        ziel = zeilenende(dezimal(ziel, p.code));
        ziel = p.istZahl ? dezimal(ziel, p.zahl) : std::copy(p.text.begin(), p.text.end(), ziel);
        ziel = zeilenende(ziel);
    }
    senke_.schreibe({satz_.data(), static_cast<std::size_t>(ziel - satz_.data())});
}

}  // namespace valdrome::dxf
