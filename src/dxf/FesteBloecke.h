#pragma once

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// The three fixed blocks of every output file, one source each: DXFAnfang.cpp
// (which takes its HEADER section from Kopfbereich.cpp), DXFMitte.cpp and
// DXFSchluss.cpp. The symbol table shapes that A and B share are in
// Symboltabelle.h, the handles that one block names in another in Handles.h,
// the layer defaults and linetype names that the attribute tables use too in
// grundtypen/Layerwerte.h. No setting and no input changes a byte of them.

// Block A: HEADER and CLASSES sections, the VPORT and LTYPE tables and the head
// of the LAYER table with layer "0". Ends inside the LAYER table.
void DXFAnfang(DxfAusgabe& aus);

// Block B: end of the LAYER table, the other tables, the BLOCKS section and the
// opening of the ENTITIES section. Ends inside the ENTITIES section.
void DXFMitte(DxfAusgabe& aus);

// Block C: end of the ENTITIES section, the OBJECTS section and EOF.
void DXFSchluss(DxfAusgabe& aus);

}  // namespace valdrome::dxf
