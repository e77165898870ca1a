#include "dxf/FesteBloecke.h"
#include "dxf/Kopfbereich.h"

namespace valdrome::dxf {

void DXFAnfang(DxfAusgabe& aus) {
    schreibeKopfbereich(aus);
}

}  // namespace valdrome::dxf
