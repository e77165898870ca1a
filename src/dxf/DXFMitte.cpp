#include "dxf/FesteBloecke.h"

namespace valdrome::dxf {

void DXFMitte(DxfAusgabe& aus) {
    aus.fest({0, "ENDTAB"});
}

}  // namespace valdrome::dxf
