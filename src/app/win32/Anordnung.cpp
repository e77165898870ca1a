/*
 * Turns each control's place in the plan, in twips, into pixels of the client area: a control
 * inside a frame is moved by the frame's place, and one factor, the largest that any control
 * needs, scales them all.
 */
#include "app/win32/Anordnung.h"

#include <algorithm>

namespace valdrome::win32 {

Platz platzImFenster(const Steuerelementeintrag& element) {
    Platz platz = element.platz;
    if (element.rahmen) {
        const Platz& rahmen = eintrag(*element.rahmen).platz;
        platz.links += rahmen.links;
        platz.oben += rahmen.oben;
    }
    return platz;
}

double pixelJeTwip(unsigned dpi, const Bedarfsliste& bedarf, const Rand& rahmenrand) {
    double massstab = grundmassstab(dpi);
    // Each control can only raise the factor, so the control that needs the most room sets the
    // scale for every control.
    for (const Steuerelementeintrag& element : steuerelemente) {
        massstab = std::max(massstab, pixelJeTwipFuer(element, bedarf[index(element.id)], rahmenrand));
    }
    return massstab;
}

Rechteck pixelRechteck(const Steuerelementeintrag& element, double massstab) {
    return valdrome::pixelRechteck(platzImFenster(element), massstab);
}

}  // namespace valdrome::win32
