#pragma once

#include <string_view>

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// The shapes that every symbol table of the fixed text repeats, for the blocks
// that write tables: DXFAnfang.cpp and DXFMitte.cpp.

// Head of a symbol table. The entry count is fixed text, not the number of
// records that follow: LTYPE says 15 for its 17, LAYER stays 1 however many
// layers a run adds, BLOCK_RECORD says 1 for its three.
void tabellenkopf(DxfAusgabe& aus, std::string_view name, std::string_view handle, int anzahl);

void tabellenende(DxfAusgabe& aus);

// The five pairs every table record begins with; name and flags follow. The
// dimension style carries its handle under code 105 and does without.
void satzanfang(DxfAusgabe& aus, std::string_view typ, std::string_view handle,
                std::string_view tabelle, std::string_view unterklasse);

}  // namespace valdrome::dxf
