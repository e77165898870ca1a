#include "dxf/Kopfbereich.h"

namespace valdrome::dxf {

void schreibeKopfbereich(DxfAusgabe& aus) {
    aus.fest({{0, "SECTION"}, {2, "HEADER"}});
    aus.fest({0, "ENDSEC"});
}

}  // namespace valdrome::dxf
