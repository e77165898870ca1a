#pragma once

#include <string_view>

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// The three fixed blocks of every output file, byte for byte as they stand in
// dxf/bloecke/A.dxf, B.dxf and C.dxf, CR LF included; the build compiles those
// files into the program (cmake/FesterBlock.cmake). No input changes a byte
// of them; descriptions add a record to block B as it is written
// (Beschreibung.h). The handles that the generated records name in them are
// in Handles.h.

// Block A: HEADER and CLASSES sections, the VPORT and LTYPE tables and the head
// of the LAYER table with layer "0". Ends inside the LAYER table.
extern const std::string_view blockA;
// Block B: end of the LAYER table, the other tables, the BLOCKS section and the
// opening of the ENTITIES section. Ends inside the ENTITIES section.
extern const std::string_view blockB;
// Block C: end of the ENTITIES section, the OBJECTS section and EOF.
extern const std::string_view blockC;

inline void DXFAnfang(DxfAusgabe& aus) { aus.schreibe(blockA); }
inline void DXFMitte(DxfAusgabe& aus) { aus.schreibe(blockB); }
inline void DXFSchluss(DxfAusgabe& aus) { aus.schreibe(blockC); }

}  // namespace valdrome::dxf
