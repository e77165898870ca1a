#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dxf/Beschreibung.h"
#include "dxf/FesteBloecke.h"
#include "support/DxfSchreiben.h"

namespace valdrome::test {

inline std::string festerBlock(void (*schreiben)(dxf::DxfAusgabe&)) {
    return geschrieben(schreiben);
}

// What a run wrote between its fixed blocks: the LAYER records after block A
// and the labels after block B. Empty optional parts when the frame is broken.
// With descriptions, block B is the one that registers their application.
struct GenerierteTeile {
    bool rahmenIntakt = false;
    bool mitBeschreibungen = false;
    std::string layer;
    std::string beschriftungen;
};

inline GenerierteTeile generierteTeile(const std::string& datei) {
    static const std::string a = festerBlock(dxf::DXFAnfang);
    static const std::string c = festerBlock(dxf::DXFSchluss);
    static const std::string mitten[] = {festerBlock(dxf::DXFMitte),
                                         festerBlock(dxf::DXFMitteMitBeschreibungen)};
    GenerierteTeile teile;
    if (datei.size() < a.size() + c.size() || datei.compare(0, a.size(), a) != 0 ||
        datei.compare(datei.size() - c.size(), c.size(), c) != 0) {
        return teile;
    }
    for (const std::string& b : mitten) {
        const std::size_t mitte = datei.find(b, a.size());
        if (mitte == std::string::npos || mitte + b.size() > datei.size() - c.size()) continue;
        teile.rahmenIntakt = true;
        teile.mitBeschreibungen = &b != &mitten[0];
        teile.layer = datei.substr(a.size(), mitte - a.size());
        teile.beschriftungen =
            datei.substr(mitte + b.size(), datei.size() - c.size() - mitte - b.size());
        break;
    }
    return teile;
}

// The lines of a text, split at CR LF and without it, and what follows the
// last CR LF (empty when the text is whole lines).
struct Zeilen {
    std::vector<std::string> ganze;
    std::string_view rest;
};

inline Zeilen zeilen(std::string_view text) {
    Zeilen ergebnis;
    std::size_t pos = 0;
    for (std::size_t ende; (ende = text.find("\r\n", pos)) != std::string_view::npos;
         pos = ende + 2) {
        ergebnis.ganze.emplace_back(text.substr(pos, ende - pos));
    }
    ergebnis.rest = text.substr(pos);
    return ergebnis;
}

struct Paar {
    std::string code;
    std::string wert;
};

// Splits CR LF lines into code/value pairs; a part line at the end is left out.
inline std::vector<Paar> paare(std::string_view text) {
    const std::vector<std::string> ganze = zeilen(text).ganze;
    std::vector<Paar> ergebnis;
    for (std::size_t i = 0; i + 1 < ganze.size(); i += 2) {
        ergebnis.push_back({ganze[i], ganze[i + 1]});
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
