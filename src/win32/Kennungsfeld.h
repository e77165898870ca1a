#pragma once

#include <string>

#include "win32/Win32api.h"

namespace valdrome::win32 {

// Makes an edit control an identifier box: at most one character, one that
// code page 1252 holds, since the layer list is compared in its bytes. Typed
// characters the code page lacks are refused with a beep, pasted ones dropped.
void alsKennungsfeld(HWND feld);

// The box's character in code page 1252, or empty text for an empty box.
std::string kennung(HWND feld);

// Shows an identifier given in code page 1252.
void setzeKennung(HWND feld, const std::string& bytes);

// True for a character a box takes: printable and in code page 1252.
bool kennungszeichen(wchar_t zeichen);

}  // namespace valdrome::win32
