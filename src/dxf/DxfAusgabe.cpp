#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace valdrome::dxf {

namespace {

constexpr std::size_t zahlstellen = std::numeric_limits<int>::digits10 + 2;  // digits and sign

char* dezimal(char* ziel, int wert) { return std::to_chars(ziel, ziel + zahlstellen, wert).ptr; }

char* zeilenende(char* ziel) { return std::copy_n("\r\n", 2, ziel); }

// The most bytes a pair can take: every number fits in its digits and sign.
std::size_t hoechstens(const Paar& p) {
    return zahlstellen + 2 + (p.istZahl ? zahlstellen : p.text.size()) + 2;
}

// The lines of the pairs into ziel, which has room for them; at an open
// value, its code line only, and the pairs after it go to a new piece.
char* zeilen(char* ziel, std::initializer_list<Paar> paare, std::vector<std::string>* stuecke) {
    char* anfang = ziel;
    for (const Paar& p : paare) {
        ziel = zeilenende(dezimal(ziel, p.code));
        if (p.istOffen) {
            if (stuecke == nullptr) throw std::invalid_argument("an open value outside a template");
            stuecke->emplace_back(anfang, ziel);
            anfang = ziel;
            ziel = zeilenende(ziel);
            continue;
        }
        ziel = p.istZahl ? dezimal(ziel, p.zahl) : std::copy(p.text.begin(), p.text.end(), ziel);
        ziel = zeilenende(ziel);
    }
    if (stuecke != nullptr) stuecke->emplace_back(anfang, ziel);
    return ziel;
}

std::size_t hoechstens(std::initializer_list<Paar> paare) {
    std::size_t groesse = 0;
    for (const Paar& p : paare) groesse += hoechstens(p);
    return groesse;
}

}  // namespace

Satzvorlage::Satzvorlage(std::initializer_list<Paar> paare) {
    std::string zeilenspeicher(hoechstens(paare), '\0');
    zeilen(zeilenspeicher.data(), paare, &stuecke_);
}

// Sized first and then filled, since appending piece by piece costs more than
// the copying itself.
void DxfAusgabe::schreibe(std::initializer_list<Paar> paare) {
    const std::size_t groesse = hoechstens(paare);
    if (satz_.size() < groesse) satz_.resize(groesse);
    const char* ende = zeilen(satz_.data(), paare, nullptr);
    senke_.schreibe({satz_.data(), static_cast<std::size_t>(ende - satz_.data())});
}

void DxfAusgabe::schreibe(const Satzvorlage& vorlage,
                          std::initializer_list<std::string_view> werte) {
    const std::vector<std::string>& stuecke = vorlage.stuecke_;
    if (werte.size() + 1 != stuecke.size()) {
        throw std::invalid_argument("a record's values do not fill its template");
    }
    std::size_t groesse = 0;
    for (const std::string& stueck : stuecke) groesse += stueck.size();
    for (const std::string_view wert : werte) groesse += wert.size();
    if (satz_.size() < groesse) satz_.resize(groesse);
    char* ziel = std::copy(stuecke.front().begin(), stuecke.front().end(), satz_.data());
    const std::string* stueck = stuecke.data() + 1;
    for (const std::string_view wert : werte) {
        ziel = std::copy(wert.begin(), wert.end(), ziel);
        ziel = std::copy(stueck->begin(), stueck->end(), ziel);
        ++stueck;
    }
    senke_.schreibe({satz_.data(), static_cast<std::size_t>(ziel - satz_.data())});
}

}  // namespace valdrome::dxf
