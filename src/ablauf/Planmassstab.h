#pragma once

#include <algorithm>

#include "ablauf/Fensterplan.h"
#include "ablauf/Steuerelemente.h"

namespace valdrome {

// The twips plan turned into pixels, the same for every front end: one scale
// for all controls, so that the plan's arrangement and proportions stay, and
// large enough that every control has the room its content needs.

struct Pixelgroesse {
    int breite = 0;
    int hoehe = 0;
};

// Pixels that an area keeps free inside: a frame for its caption and border.
struct Pixelrand {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
};

struct Pixelrechteck {
    int links, oben, breite, hoehe;
};

// Pixels per twip that a control needs: room for its content and, inside a
// frame, the margin the frame keeps free for its caption and border.
double pixelJeTwipFuer(const Steuerelementeintrag& element, Pixelgroesse inhalt,
                       const Pixelrand& rahmenrand);

// The scale of the plan at this many dots per inch with nothing to make room for.
double grundmassstab(unsigned dpi);

// The one scale of the window: the largest that any control needs (bedarf
// gives a control's, as pixelJeTwipFuer works it out), never less than the
// plan's own at this many dots per inch.
template <typename Bedarf>
double massstabFuer(unsigned dpi, Bedarf bedarf) {
    double massstab = grundmassstab(dpi);
    for (const Steuerelementeintrag& element : steuerelemente) {
        massstab = std::max(massstab, bedarf(element));
    }
    return massstab;
}

// Where a control goes at this scale, relative to the area it stands in. Edges
// are rounded outwards, so that no control ends up smaller than scaled.
Pixelrechteck pixelRechteck(const Platz& platz, double massstab);

// The client area that holds the plan at this scale.
Pixelgroesse clientflaeche(double massstab);

}  // namespace valdrome
