#pragma once

#include <initializer_list>
#include <string_view>

namespace valdrome::dxf::handles {

// Handles of the fixed text that the generated records point to, and the
// header's seed, each written here once. The fixed blocks (dxf/bloecke) hold
// them as text; a test checks that they define each where these say.

// The LAYER table (block A): owner of layer "0" and of every generated layer.
inline constexpr std::string_view layerTabelle = "2";
// The plot style placeholder (block C): entry "Normal" of the plot style names
// and the plot style of every layer.
inline constexpr std::string_view plotstilPlatzhalter = "F";
// The block record of model space (block B): owner of every label.
inline constexpr std::string_view modellbereich = "1F";

// The record of block B's APPID table that registers the application of the
// layers' descriptions, written only with descriptions (dxf/Beschreibung.h):
// free in the fixed text, next to "ACAD" (12), below the seed and so below
// every generated handle.
inline constexpr std::string_view beschreibungsanwendung = "13";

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

constexpr bool unterDemSeed(std::initializer_list<std::string_view> liste) {
    for (const std::string_view handle : liste) {
        if (wert(handle) >= wert(handseed)) return false;
    }
    return true;
}

static_assert(unterDemSeed({layerTabelle, plotstilPlatzhalter, modellbereich,
                            beschreibungsanwendung}),
              "the seed lies above the handles named here");

}  // namespace valdrome::dxf::handles
