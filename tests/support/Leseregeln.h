#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "support/Dateien.h"
#include "support/Gelesen.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// How many LAYER records a conversion of this list writes, worked out from the
// reading rules alone, apart from the program's reader. A line beginning "eF"
// ends the list. Otherwise the record kind (the first byte; none on an empty
// line) is compared with the identifiers of level-1 groups, level-2 groups and
// layers in that order and the first match decides: a group is passed over, a
// layer counts, a kind that matches none ends the list. So an empty identifier
// matches only an empty line.
inline std::size_t zaehleLayersaetze(std::string_view liste, const Umwandlungsoptionen& optionen) {
    // A list in UTF-8 or UTF-16 counts as it is read, in code page 1252.
    const std::string gelesen = wieGelesen(liste);
    std::size_t anzahl = 0;
    for (const std::string_view zeile : zerlegeInZeilen(gelesen)) {
        if (zeile.starts_with("eF")) break;
        const std::string_view art = zeile.substr(0, 1);
        if (art == optionen.KennungE1 || art == optionen.KennungE2) continue;
        if (art != optionen.KennungE3) break;
        ++anzahl;
    }
    return anzahl;
}

}  // namespace valdrome::test
