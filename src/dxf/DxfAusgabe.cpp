#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

// A template's pieces are copied in blocks of this size, inline, where a call
// of memcpy for each took 3% more instructions of a conversion of 28,671
// layers (bench/, built-in tables; callgrind).
constexpr std::size_t block = 16;

// The n bytes from quelle in whole blocks: up to a block less one byte beyond
// them is read and written, which both sides have room for.
char* inBloecken(char* ziel, const char* quelle, std::size_t n) {
    for (std::size_t i = 0; i < n; i += block) std::memcpy(ziel + i, quelle + i, block);
    return ziel + n;
}

}  // namespace

Satzvorlage::Satzvorlage(std::initializer_list<Paar> paare) {
    std::string zeilenspeicher(hoechstens(paare), '\0');
    std::vector<std::string> stuecke;
    zeilen(zeilenspeicher.data(), paare, &stuecke);
    for (const std::string& stueck : stuecke) {
        bytes_ += stueck;
        enden_.push_back(bytes_.size());
    }
    bytes_.append(block, '\0');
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
    const std::vector<std::size_t>& enden = vorlage.enden_;
    if (werte.size() + 1 != enden.size()) {
        throw std::invalid_argument("a record's values do not fill its template");
    }
    std::size_t groesse = enden.back() + block;
    for (const std::string_view wert : werte) groesse += wert.size();
    if (satz_.size() < groesse) satz_.resize(groesse);
    const char* fest = vorlage.bytes_.data();
    char* ziel = inBloecken(satz_.data(), fest, enden.front());
    const std::size_t* ende = enden.data();
    for (const std::string_view wert : werte) {
        ziel = std::copy(wert.begin(), wert.end(), ziel);
        ziel = inBloecken(ziel, fest + ende[0], ende[1] - ende[0]);
        ++ende;
    }
    senke_.schreibe({satz_.data(), static_cast<std::size_t>(ziel - satz_.data())});
}

}  // namespace valdrome::dxf
