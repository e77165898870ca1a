#pragma once

#include <cstdint>
#include <vector>

#include "win32/Win32api.h"

namespace valdrome::win32 {

// The pictures in the preview's cells, drawn with plain GDI so that they look
// the same on every Windows and under Wine.

// An RGB value 0xRRGGBB, as dxf::indexfarbe gives it, as GDI takes it.
constexpr COLORREF alsColorref(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A square of the colour in the middle of the left end of the area, framed in
// the text colour so that white shows on a white row.
void zeichneFarbfeld(HDC kontext, const RECT& flaeche, COLORREF farbe, COLORREF rahmen);

// A linetype's dashes (positive a dash, negative a gap, 0 a dot; empty for a
// solid line) repeated across the area along its middle, one unit of the
// pattern a pixel at 96 dpi: AutoCAD's ISO patterns then repeat every 15 to
// 40 pixels, several times in a short sample.
void zeichneStrichmuster(HDC kontext, const RECT& flaeche, const std::vector<double>& muster,
                         unsigned dpi, COLORREF farbe);

}  // namespace valdrome::win32
