#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace valdrome::test {

// Lines of a layer list in the export's fixed columns: record kind in column 1,
// long name from 3, short name from 32, pen at 47, line style at 50, colour at 53.
inline std::string gruppenzeile(std::string_view kennung, std::string_view langname) {
    std::string zeile(kennung);
    zeile.resize(2, ' ');
    zeile.append(langname);
    return zeile;
}

inline std::string layerzeile(std::string_view kennung, std::string_view langname,
                              std::string_view kurzname, std::string_view stift = " 1",
                              std::string_view strich = " 1", std::string_view farbe = "  1") {
    std::string zeile = gruppenzeile(kennung, langname);
    zeile.resize(31, ' ');
    zeile.append(kurzname);
    zeile.resize(46, ' ');
    zeile.append(stift);
    zeile.resize(49, ' ');
    zeile.append(strich);
    zeile.resize(52, ' ');
    zeile.append(farbe);
    return zeile;
}

// The lines as a layer list, each ended by CR LF as the export ends them.
inline std::string alsListe(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + "\r\n";
    return text;
}

}  // namespace valdrome::test
