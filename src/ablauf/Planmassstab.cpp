/*
 * Converts the window's twips plan into pixels with one scale for every control. Each control's
 * need is worked out from its content and, inside a frame, from the frame's margins. Pixel edges
 * are rounded outwards.
 */
#include "ablauf/Planmassstab.h"

#include <algorithm>
#include <cmath>

namespace valdrome {

namespace {

// Scaled edges may land a hair off a whole pixel; that must not cost a pixel.
constexpr double rundung = 1e-9;

// A zero or negative extent asks for nothing and avoids a division by zero.
double bedarf(int pixel, int twips) { return twips > 0 ? static_cast<double>(pixel) / twips : 0.0; }

int abwaerts(double twips, double massstab) {
    return static_cast<int>(std::floor(twips * massstab + rundung));
}

int aufwaerts(double twips, double massstab) {
    return static_cast<int>(std::ceil(twips * massstab - rundung));
}

// The margin kept free inside the area of this many twips around the control.
double randbedarf(const Platz& platz, const Pixelrand& rand, Pixelgroesse flaeche) {
    // The two far margins are the frame's size minus the control's far edge.
    return std::max({
        bedarf(rand.links, platz.links),
        bedarf(rand.oben, platz.oben),
        bedarf(rand.rechts, flaeche.breite - platz.links - platz.breite),
        bedarf(rand.unten, flaeche.hoehe - platz.oben - platz.hoehe),
    });
}

}  // namespace

double pixelJeTwipFuer(const Steuerelementeintrag& element, Pixelgroesse inhalt,
                       const Pixelrand& rahmenrand) {
    const Platz& platz = element.platz;
    const double fuerInhalt =
        std::max(bedarf(inhalt.breite, platz.breite), bedarf(inhalt.hoehe, platz.hoehe));
    if (!element.rahmen) return fuerInhalt;
    const Platz& rahmen = eintrag(*element.rahmen).platz;
    return std::max(fuerInhalt, randbedarf(platz, rahmenrand, {rahmen.breite, rahmen.hoehe}));
}

// At 96 dpi this gives 1/15 pixel per twip; at 144 dpi, 0.1.
double grundmassstab(unsigned dpi) { return static_cast<double>(dpi) / 96.0 / twipsJePixel; }

// At 1/15, {3480, 2400, 1215, 375} gives left 232, top 160, right ceil(4695/15)=313, so width 81
// and height 25.
Pixelrechteck pixelRechteck(const Platz& platz, double massstab) {
    const int links = abwaerts(platz.links, massstab);
    const int oben = abwaerts(platz.oben, massstab);
    return {links, oben, aufwaerts(platz.links + platz.breite, massstab) - links,
            aufwaerts(platz.oben + platz.hoehe, massstab) - oben};
}

// At 1/15 this gives 328 by 227 pixels.
Pixelgroesse clientflaeche(double massstab) {
    return {aufwaerts(fensterbreiteTwips, massstab), aufwaerts(fensterhoeheTwips, massstab)};
}

}  // namespace valdrome
