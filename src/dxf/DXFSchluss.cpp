#include "dxf/FesteBloecke.h"

namespace valdrome::dxf {

void DXFSchluss(DxfAusgabe& aus) {
    aus.fest({0, "EOF"});
}

}  // namespace valdrome::dxf
