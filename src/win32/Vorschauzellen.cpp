/*
 * Draws the pictures in the preview's cells with plain GDI: a framed colour square, and a
 * linetype's dash pattern repeated along the area's middle. Every shape is a filled rectangle made
 * by one helper, which sets the DC brush colour and then puts the previous colour back, so the
 * caller's device context keeps its brush. Pattern lengths are units at 96 dpi, scaled to pixels
 * by the window's DPI.
 */
#include "win32/Vorschauzellen.h"

#include <algorithm>
#include <cmath>

namespace valdrome::win32 {

namespace {

void fuelle(HDC kontext, const RECT& rechteck, COLORREF farbe) {
    const COLORREF vorher = SetDCBrushColor(kontext, farbe);
    FillRect(kontext, &rechteck, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(kontext, vorher);
}

// The sign is dropped, because the caller decides between dash and gap; for example 2.5 units at
// 144 dpi is 3.75, which rounds to 4 pixels.
int pixel(double einheiten, unsigned dpi) {
    return static_cast<int>(std::lround(std::abs(einheiten) * dpi / USER_DEFAULT_SCREEN_DPI));
}

}  // namespace

void zeichneFarbfeld(HDC kontext, const RECT& flaeche, COLORREF farbe, COLORREF rahmen) {
    const LONG seite =
        std::max(0L, std::min(flaeche.bottom - flaeche.top, flaeche.right - flaeche.left));
    // Below 3 pixels there is no room for a 1-pixel frame around any fill.
    if (seite < 3) return;
    // Centred vertically: an area 20 high and 14 wide gives a side of 14, placed 3 pixels below
    // the top.
    const LONG oben = flaeche.top + (flaeche.bottom - flaeche.top - seite) / 2;
    const RECT aussen{flaeche.left, oben, flaeche.left + seite, oben + seite};
    fuelle(kontext, aussen, rahmen);
    const RECT innen{aussen.left + 1, aussen.top + 1, aussen.right - 1, aussen.bottom - 1};
    fuelle(kontext, innen, farbe);
}

void zeichneStrichmuster(HDC kontext, const RECT& flaeche, const std::vector<double>& muster,
                         unsigned dpi, COLORREF farbe) {
    // Thickness goes in whole steps of 96 dpi: 1 pixel up to 191 dpi, 2 pixels at 192.
    const int staerke = std::max(1, static_cast<int>(dpi / USER_DEFAULT_SCREEN_DPI));
    const LONG oben = flaeche.top + (flaeche.bottom - flaeche.top - staerke) / 2;
    const auto strich = [&](LONG links, LONG rechts) {
        fuelle(kontext, RECT{links, oben, std::min(rechts, flaeche.right), oben + staerke}, farbe);
    };
    // A pattern that would not move on (gaps and dashes all shorter than a
    // pixel) is drawn solid, as it would look.
    int periode = 0;
    for (const double laenge : muster) periode += laenge == 0 ? staerke : pixel(laenge, dpi);
    if (muster.empty() || periode == 0) {
        strich(flaeche.left, flaeche.right);
        return;
    }
    LONG x = flaeche.left;
    while (x < flaeche.right) {
        for (const double laenge : muster) {
            if (x >= flaeche.right) break;
            if (laenge == 0) {
                strich(x, x + staerke);
                x += staerke;
                continue;
            }
            const int breite = pixel(laenge, dpi);
            // A gap, meaning a negative length, moves x on by its absolute width without drawing;
            // strich cuts the last dash at the right edge.
            if (laenge > 0) strich(x, x + breite);
            x += breite;
        }
    }
}

}  // namespace valdrome::win32
