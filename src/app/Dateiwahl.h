#pragma once

#include <QString>

#include "app/Dialoge.h"

namespace valdrome {

// The path of an existing layer list, or empty text when the user cancelled.
// A missing file is refused with a message, as often as the user picks one.
QString LayerdateiWaehlen(Dialoge& dialoge);

// The path of the DXF file to write, ending in ".dxf", or empty text when the
// user cancelled. An existing file is returned only when the user agreed to
// replace it.
QString DXFDateiWaehlen(Dialoge& dialoge);

}  // namespace valdrome
