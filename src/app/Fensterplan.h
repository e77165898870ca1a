#pragma once

#include <array>
#include <string_view>

namespace valdrome {

// Where the controls of the main window stand, in twips (1/1440 inch), as the
// window was first drawn: left, top, width, height. A control inside a frame is
// placed relative to the frame's top left corner.
struct Platz {
    std::string_view name;
    int links, oben, breite, hoehe;
};

inline constexpr int twipsJePixel = 15;  // at 96 dots per inch

inline constexpr int fensterbreiteTwips = 4920;  // client area
inline constexpr int fensterhoeheTwips = 2565;

inline constexpr std::array<Platz, 16> fensterplan{{
    {"frameLayername", 240, 120, 3135, 1455},
    {"optkurz", 120, 345, 1700, 195},
    {"optlang", 120, 720, 1700, 225},
    {"chkLevel1", 2040, 360, 975, 195},
    {"chkLevel2", 2040, 720, 975, 255},
    {"chkLayerbeschriftung", 120, 1080, 1935, 255},
    {"FrameLayerformat", 3480, 120, 1215, 1455},
    {"chkStift", 120, 360, 735, 195},
    {"chkStrich", 120, 720, 735, 195},
    {"chkFarbe", 120, 1080, 855, 195},
    {"frameLayerKennung", 240, 1680, 1335, 735},
    {"txtKennungE1", 120, 360, 375, 285},
    {"txtKennungE2", 480, 360, 375, 285},
    {"txtKennungE3", 840, 360, 375, 285},
    {"cmdEnde", 2040, 2040, 1215, 375},
    {"cmdvaldrome", 3480, 2040, 1215, 375},
}};

}  // namespace valdrome
