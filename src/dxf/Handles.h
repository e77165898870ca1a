#pragma once

#include <initializer_list>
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

// The block records of the three spaces (block B) and their layouts (block C):
// each block record names its layout, and each layout its block record.
inline constexpr std::string_view modellbereich = "1F";  // also owner of every label
inline constexpr std::string_view papierbereich = "50";
inline constexpr std::string_view papierbereich0 = "55";
inline constexpr std::string_view layoutModell = "22";
inline constexpr std::string_view layout1 = "51";
inline constexpr std::string_view layout2 = "56";

// The header's handle seed: one above the highest handle of the fixed text.
inline constexpr std::string_view handseed = "9E";

// Not handles, but identifiers that the header (code 2) and its round-trip
// records in block C (code 1) both write.
inline constexpr std::string_view fingerprintGuid = "{FDEAD578-A652-11D2-9A35-0060089B3A3F}";
inline constexpr std::string_view versionGuid = "{F3655A06-0AF5-4C95-8884-3ED9ECFCA9C2}";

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

static_assert(unterDemSeed({layerTabelle, plotstilPlatzhalter, modellbereich, papierbereich,
                            papierbereich0, layoutModell, layout1, layout2}),
              "the seed lies above the handles named here");

}  // namespace valdrome::dxf::handles
