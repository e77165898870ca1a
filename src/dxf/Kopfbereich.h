#pragma once

#include "dxf/DxfAusgabe.h"

namespace valdrome::dxf {

// The HEADER section, the first part of block A.
void schreibeKopfbereich(DxfAusgabe& aus);

}  // namespace valdrome::dxf
