#pragma once

#include <string>
#include <string_view>

namespace valdrome {

// The built-in translations of the list's codes into DXF values. A code is
// compared as text after its blanks at both ends are removed, never as a number.

// Pen code to lineweight in hundredths of a millimetre.
std::string Stift(std::string_view strStift);

// Line style code to linetype name.
std::string Strich(std::string_view strStrich);

// Colour code to colour number.
std::string Farbe(std::string_view strFarbe);

}  // namespace valdrome
