#pragma once

#include "win32/Anordnung.h"
#include "win32/Win32api.h"

namespace valdrome::win32 {

// The pixels the control needs to show its caption or content in full, in the
// font it has been given, at this dpi.
Pixelgroesse inhaltsbedarf(HWND element, Art art, unsigned dpi);

// The pixels a frame keeps free inside for its caption and border, in this font.
Pixelrand rahmenrand(HFONT schrift, unsigned dpi);

}  // namespace valdrome::win32
