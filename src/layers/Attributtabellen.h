#pragma once

#include <string_view>

namespace valdrome {

// The built-in translations of the list's codes into DXF values. A code is
// compared as text after its blanks at both ends are removed, never as a number.
// The values are fixed texts that last as long as the program.

// Pen code to lineweight in hundredths of a millimetre.
std::string_view Stift(std::string_view strStift);

// Line style code to linetype name.
std::string_view Strich(std::string_view strStrich);

// Colour code to colour number.
std::string_view Farbe(std::string_view strFarbe);

}  // namespace valdrome
