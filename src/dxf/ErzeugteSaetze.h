#pragma once

#include <cstdint>
#include <string_view>

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// The two kinds of records that a run writes from the layer list. Unlike the
// fixed text they are written plainly: no blanks before codes or integers.

// A LAYER record. A description that is not empty follows the plot style as
// the extended data that AutoCAD writes for it (dxf/Beschreibung.h): the
// application's name, an empty string and the description.
void schreibeLayer(DxfAusgabe& aus, std::string_view handle, std::string_view name,
                   std::string_view farbe, std::string_view linientyp,
                   std::string_view linienstaerke, std::string_view beschreibung = {});

// A TEXT label in model space, at (0, y), on the layer that it names.
void schreibeBeschriftung(DxfAusgabe& aus, std::string_view handle, std::string_view layer,
                          std::int16_t y);

}  // namespace valdrome::dxf
