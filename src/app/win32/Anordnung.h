#pragma once

#include <array>

#include "app/Planmassstab.h"
#include "app/Steuerelemente.h"

namespace valdrome::win32 {

// Pixels that a control's content needs in the current font.
using Bedarf = Pixelgroesse;
// Pixels that a frame keeps free inside for its caption and its border.
using Rand = Pixelrand;
using Rechteck = Pixelrechteck;

// The needs of the controls, at the index of their ids.
using Bedarfsliste = std::array<Bedarf, steuerelemente.size()>;

// The control's place in the plan, in twips of the window's client area: a
// control in a frame is moved by the frame's place.
Platz platzImFenster(const Steuerelementeintrag& element);

// Pixels per twip at which every control has the room its content needs and
// every control in a frame stays clear of the frame's caption and border; never
// less than the display's own scale (15 twips a pixel at 96 dpi).
double pixelJeTwip(unsigned dpi, const Bedarfsliste& bedarf, const Rand& rahmenrand);

// Where the control goes, in pixels of the client area (controls in a frame
// are the window's children too), all controls scaled by the same factor.
Rechteck pixelRechteck(const Steuerelementeintrag& element, double massstab);

}  // namespace valdrome::win32
