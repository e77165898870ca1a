#pragma once

#include <cstdint>

namespace valdrome::dxf {

// The colour AutoCAD shows for an index colour 1 to 255 (group code 62), as
// 0xRRGGBB: the values of AutoCAD's colour dialog. Index 7 is white here; AutoCAD
// draws it black on a light background. A negative index (a layer that is
// off) has the colour of its amount; 0 and anything beyond 255 have none.
bool hatIndexfarbe(int index);
std::uint32_t indexfarbe(int index);

}  // namespace valdrome::dxf
