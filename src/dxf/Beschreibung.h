#pragma once

#include <string_view>

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// A layer's description, as AutoCAD writes it and its layer manager shows it
// in a column of its own: extended data of this application at the end of the
// LAYER record. An application that names extended data must be registered in
// the APPID table, which block B holds.
inline constexpr std::string_view beschreibungsanwendung = "AcAecLayerStandard";

// Block B with the application of the descriptions registered: its APPID table
// holds a second record, laid out like the record "ACAD", with the handle
// handles::beschreibungsanwendung, and counts it. Everything else is block B as
// it stands; without descriptions the run writes block B itself (DXFMitte).
void DXFMitteMitBeschreibungen(DxfAusgabe& aus);

}  // namespace valdrome::dxf
