#pragma once

#include <array>

#include "ablauf/Planmassstab.h"
#include "ablauf/Steuerelemente.h"

namespace valdrome::win32 {

// The pixels that each control's content needs in the current font, at the
// index of its id.
using Bedarfsliste = std::array<Pixelgroesse, steuerelemente.size()>;

// The control's place in the plan, in twips of the window's client area: a
// control in a frame is moved by the frame's place (controls in a frame are
// the window's children too).
Platz platzImFenster(const Steuerelementeintrag& element);

// Pixels per twip at which every control has the room its content needs and
// every control in a frame stays clear of the frame's caption and border; never
// less than the display's own scale (15 twips a pixel at 96 dpi).
double pixelJeTwip(unsigned dpi, const Bedarfsliste& bedarf, const Pixelrand& rahmenrand);

}  // namespace valdrome::win32
