#pragma once

#include <filesystem>
#include <string>

#include "umwandlung/Umwandlungsoptionen.h"
#include "layers/Layersatz.h"

namespace valdrome {

struct Layerattribute {
    std::string farbe;          // group code 62
    std::string linientyp;      // group code 6
    std::string linienstaerke;  // group code 370
};

// Colour, linetype and lineweight of a LAYER record. An attribute that is not
// carried over gets the drawing's default; one that is comes from the mapping
// file when that exists (tested anew for every attribute), else from the
// built-in tables. An entry the mapping file leaves empty also gets the
// default, since strict readers refuse an empty value there.
Layerattribute attributeFuer(const Layersatz& satz, const Umwandlungsoptionen& optionen,
                             const std::filesystem::path& konfigdatei);

}  // namespace valdrome
