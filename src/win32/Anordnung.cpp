/*
 * Places controls in the window and finds the layout's scale from each control's measured content.
 */
#include "win32/Anordnung.h"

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

double pixelJeTwip(unsigned dpi, const Bedarfsliste& bedarf, const Pixelrand& rahmenrand) {
    return massstabFuer(dpi, [&](const Steuerelementeintrag& element) {
        // Each control's need is looked up at the index of its id.
        return pixelJeTwipFuer(element, bedarf[index(element.id)], rahmenrand);
    });
}

}  // namespace valdrome::win32
