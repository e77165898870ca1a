#include "app/win32/Anordnung.h"

#include <algorithm>

namespace valdrome::win32 {

namespace {

// Pixels per twip that this control needs: for its own content, and to keep
// off the caption and border of the frame around it.
double bedarfVon(const Steuerelement& element, const Bedarf& inhalt, const Rand& rand) {
    const Platz& platz = imPlan(element.name);
    if (element.rahmen.empty()) {
        return pixelJeTwipFuer(platz, inhalt, {}, {fensterbreiteTwips, fensterhoeheTwips});
    }
    const Platz& rahmen = imPlan(element.rahmen);
    return pixelJeTwipFuer(platz, inhalt, rand, {rahmen.breite, rahmen.hoehe});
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
    double massstab = grundmassstab(dpi);
    for (std::size_t i = 0; i < steuerelemente.size(); ++i) {
        massstab = std::max(massstab, bedarfVon(steuerelemente[i], bedarf[i], rahmenrand));
    }
    return massstab;
}

Rechteck pixelRechteck(const Steuerelement& element, double massstab) {
    return valdrome::pixelRechteck(platzImFenster(element), massstab);
}

}  // namespace valdrome::win32
