#include "app/win32/Anordnung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace valdrome::win32 {

namespace {

// Scaled edges may land a hair off a whole pixel; that must not cost a pixel.
constexpr double rundung = 1e-9;

const Platz& imPlan(std::string_view name) {
    for (const Platz& platz : fensterplan) {
        if (platz.name == name) return platz;
    }
    throw std::logic_error("Steuerelement fehlt im Plan: " + std::string(name));
}

double bedarf(int pixel, int twips) { return twips > 0 ? static_cast<double>(pixel) / twips : 0.0; }

// Pixels per twip that this control needs: for its own content, and to keep
// off the caption and border of the frame around it.
double bedarfVon(const Steuerelement& element, const Bedarf& inhalt, const Rand& rand) {
    const Platz& platz = imPlan(element.name);
    double massstab = std::max(bedarf(inhalt.breite, platz.breite), bedarf(inhalt.hoehe, platz.hoehe));
    if (!element.rahmen.empty()) {
        const Platz& rahmen = imPlan(element.rahmen);
        massstab = std::max({
            massstab,
            bedarf(rand.links, platz.links),
            bedarf(rand.oben, platz.oben),
            bedarf(rand.rechts, rahmen.breite - platz.links - platz.breite),
            bedarf(rand.unten, rahmen.hoehe - platz.oben - platz.hoehe),
        });
    }
    return massstab;
}

int abwaerts(double twips, double massstab) {
    return static_cast<int>(std::floor(twips * massstab + rundung));
}

int aufwaerts(double twips, double massstab) {
    return static_cast<int>(std::ceil(twips * massstab - rundung));
}

}  // namespace

Platz platzImFenster(const Steuerelement& element) {
    Platz platz = imPlan(element.name);
    if (!element.rahmen.empty()) {
        const Platz& rahmen = imPlan(element.rahmen);
        platz.links += rahmen.links;
        platz.oben += rahmen.oben;
    }
    return platz;
}

double pixelJeTwip(unsigned dpi, const Bedarfsliste& bedarf, const Rand& rahmenrand) {
    double massstab = static_cast<double>(dpi) / 96.0 / twipsJePixel;
    for (std::size_t i = 0; i < steuerelemente.size(); ++i) {
        massstab = std::max(massstab, bedarfVon(steuerelemente[i], bedarf[i], rahmenrand));
    }
    return massstab;
}

Rechteck pixelRechteck(const Steuerelement& element, double massstab) {
    const Platz platz = platzImFenster(element);
    const int links = abwaerts(platz.links, massstab);
    const int oben = abwaerts(platz.oben, massstab);
    return {links, oben, aufwaerts(platz.links + platz.breite, massstab) - links,
            aufwaerts(platz.oben + platz.hoehe, massstab) - oben};
}

Bedarf clientflaeche(double massstab) {
    return {aufwaerts(fensterbreiteTwips, massstab), aufwaerts(fensterhoeheTwips, massstab)};
}

}  // namespace valdrome::win32
