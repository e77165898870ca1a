#pragma once

namespace valdrome {

// Where a control stands, in twips (1/1440 inch), as the window was first
// drawn: left, top, width, height. A control inside a frame is placed relative
// to the frame's top left corner, any other relative to the client area.
struct Platz {
    int links, oben, breite, hoehe;
};

inline constexpr int twipsJePixel = 15;  // at 96 dots per inch

inline constexpr int fensterbreiteTwips = 4920;  // client area
inline constexpr int fensterhoeheTwips = 3405;

}  // namespace valdrome
