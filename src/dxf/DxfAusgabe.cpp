#include "dxf/DxfAusgabe.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace valdrome::dxf {

namespace {

std::string rechtsbuendig(std::string text, int breite) {
    if (static_cast<int>(text.size()) < breite) {
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    }
    return text;
}

bool zwischen(int code, int von, int bis) { return code >= von && code <= bis; }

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

// Straight into the stream's buffer: the stream's guard around each write costs
// more than the few bytes of a line. A buffer that takes less than all sets
// badbit, which throws where the stream asks for that.
void DxfAusgabe::schreibe(std::string_view bytes) {
    const auto anzahl = static_cast<std::streamsize>(bytes.size());
    if (ziel_.rdbuf()->sputn(bytes.data(), anzahl) != anzahl) ziel_.setstate(std::ios::badbit);
}

void DxfAusgabe::zeile(std::string_view text) {
    schreibe(text);
    schreibe("\r\n");
}

void DxfAusgabe::fest(const Gruppe& gruppe) {
    zeile(rechtsbuendig(std::to_string(gruppe.code), 3));
    if (gruppe.istZahl) {
        zeile(rechtsbuendig(std::to_string(gruppe.zahl), ganzzahlBreite(gruppe.code)));
    } else {
        zeile(gruppe.text);
    }
}

void DxfAusgabe::fest(std::initializer_list<Gruppe> gruppen) {
    for (const Gruppe& gruppe : gruppen) {
        fest(gruppe);
    }
}

void DxfAusgabe::schlicht(int code, std::string_view wert) { schlicht({{code, wert}}); }

// Sized first and then filled, since appending piece by piece costs more than
// the copying itself.
void DxfAusgabe::schlicht(std::initializer_list<Paar> paare) {
    constexpr std::size_t codestellen = 11;  // the digits and sign of any int
    std::size_t hoechstens = 0;
    for (const Paar& paar : paare) hoechstens += codestellen + paar.wert.size() + 4;
    if (satz_.size() < hoechstens) satz_.resize(hoechstens);
    char* ende = satz_.data();
    for (const Paar& paar : paare) {
        ende = std::to_chars(ende, ende + codestellen, paar.code).ptr;
        ende = std::copy_n("\r\n", 2, ende);
        ende = std::copy(paar.wert.begin(), paar.wert.end(), ende);
        ende = std::copy_n("\r\n", 2, ende);
    }
    schreibe({satz_.data(), static_cast<std::size_t>(ende - satz_.data())});
}

}  // namespace valdrome::dxf
