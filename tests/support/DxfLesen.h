#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dxf/FesteBloecke.h"
#include "support/DxfSchreiben.h"

namespace valdrome::test {

inline std::string festerBlock(void (*schreiben)(dxf::DxfAusgabe&)) {
    return geschrieben(schreiben);
}

// What a run wrote between its fixed blocks: the LAYER records after block A
// and the labels after block B. Empty optional parts when the frame is broken.
struct GenerierteTeile {
    bool rahmenIntakt = false;
    std::string layer;
    std::string beschriftungen;
};

inline GenerierteTeile generierteTeile(const std::string& datei) {
    static const std::string a = festerBlock(dxf::DXFAnfang);
    static const std::string b = festerBlock(dxf::DXFMitte);
    static const std::string c = festerBlock(dxf::DXFSchluss);
    GenerierteTeile teile;
    if (datei.size() < a.size() + b.size() + c.size() || datei.compare(0, a.size(), a) != 0 ||
        datei.compare(datei.size() - c.size(), c.size(), c) != 0) {
        return teile;
    }
    const std::size_t mitte = datei.find(b, a.size());
    if (mitte == std::string::npos || mitte + b.size() > datei.size() - c.size()) return teile;
    teile.rahmenIntakt = true;
    teile.layer = datei.substr(a.size(), mitte - a.size());
    teile.beschriftungen =
        datei.substr(mitte + b.size(), datei.size() - c.size() - mitte - b.size());
    return teile;
}

struct Paar {
    std::string code;
    std::string wert;
};

// Splits CR LF lines into code/value pairs.
inline std::vector<Paar> paare(std::string_view text) {
    std::vector<std::string> zeilen;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t ende = text.find("\r\n", pos);
        if (ende == std::string_view::npos) break;
        zeilen.emplace_back(text.substr(pos, ende - pos));
        pos = ende + 2;
    }
    std::vector<Paar> ergebnis;
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        ergebnis.push_back({zeilen[i], zeilen[i + 1]});
    }
    return ergebnis;
}

// The values of one group code, one per record, in file order.
inline std::vector<std::string> werte(std::string_view text, std::string_view code) {
    std::vector<std::string> ergebnis;
    for (const Paar& paar : paare(text)) {
        if (paar.code == code) ergebnis.push_back(paar.wert);
    }
    return ergebnis;
}

}  // namespace valdrome::test
