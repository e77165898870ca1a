#pragma once

#include <filesystem>

#include "app/Dialoge.h"

namespace valdrome {

// The path of an existing layer list, or an empty path when the user cancelled.
// A missing file is refused with a message, as often as the user picks one.
std::filesystem::path LayerdateiWaehlen(Dialoge& dialoge);

// The path of the DXF file to write, ending in ".dxf", or an empty path when the
// user cancelled. An existing file is returned only when the user agreed to
// replace it.
std::filesystem::path DXFDateiWaehlen(Dialoge& dialoge);

}  // namespace valdrome
