#include "dxf/DxfAusgabe.h"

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

void DxfAusgabe::zeile(std::string_view text) {
    ziel_.write(text.data(), static_cast<std::streamsize>(text.size()));
    ziel_.write("\r\n", 2);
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

void DxfAusgabe::schlicht(int code, std::string_view wert) {
    zeile(std::to_string(code));
    zeile(wert);
}

}  // namespace valdrome::dxf
