#pragma once

#include <string>

#include "umwandlung/Layername.h"

namespace valdrome {

// The settings of one conversion run, as the window shows them at its start.
struct Umwandlungsoptionen {
    Namensart Layernamen = Namensart::Langname;  // the name or names the layer names are made of
    bool Ebene1 = false;          // prefix the level-1 group name
    bool Ebene2 = false;          // prefix the level-2 group name
    bool Beschriftung = false;    // one TEXT label per layer
    bool Beschreibung = false;    // the other name as each layer's description
    bool StiftUebernehmen = false;
    bool StrichUebernehmen = false;
    bool FarbeUebernehmen = false;
    std::string KennungE1 = "g";  // record kind of level-1 groups
    std::string KennungE2 = "b";  // record kind of level-2 groups
    std::string KennungE3 = "u";  // record kind of layers

    bool operator==(const Umwandlungsoptionen&) const = default;

    Namensbildung namensbildung() const { return {Layernamen, Ebene1, Ebene2}; }

    // Whether any attribute comes from the codes of the list.
    bool uebernimmtAttribute() const {
        return StiftUebernehmen || StrichUebernehmen || FarbeUebernehmen;
    }
};

}  // namespace valdrome
