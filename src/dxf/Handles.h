#pragma once

#include <string_view>

namespace valdrome::dxf::handles {

// Handles of the fixed text that are named from elsewhere: by the generated
// records, which point into the fixed text, or by another fixed block. Each is
// written here once, so that the object and everything naming it agree.

// The LAYER table: owner of layer "0" and of every generated layer.
inline constexpr std::string_view layerTabelle = "2";
// The plot style placeholder, entry "Normal" of the plot style names and the
// plot style of every layer.
inline constexpr std::string_view plotstilPlatzhalter = "F";
// The block record of model space, owner of its block and of every label.
inline constexpr std::string_view modellbereich = "1F";

// The header's handle seed: one above the highest handle of the fixed text.
inline constexpr std::string_view handseed = "9E";

// The value of a handle (upper-case hexadecimal), for checks at compile time.
constexpr unsigned wert(std::string_view handle) {
    unsigned zahl = 0;
    for (const char ziffer : handle) {
        zahl = zahl * 16 + static_cast<unsigned>(ziffer <= '9' ? ziffer - '0' : ziffer - 'A' + 10);
    }
    return zahl;
}

static_assert(wert(layerTabelle) < wert(handseed) && wert(plotstilPlatzhalter) < wert(handseed) &&
                  wert(modellbereich) < wert(handseed),
              "the seed lies above the handles named here");

}  // namespace valdrome::dxf::handles
