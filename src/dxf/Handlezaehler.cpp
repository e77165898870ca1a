#include "dxf/Handlezaehler.h"

#include <cstdio>
#include <limits>

#include "plattform/Fehler.h"

namespace valdrome::dxf {

std::string Handlezaehler::naechster() {
    if (wert_ == std::numeric_limits<std::int16_t>::max()) {
        throw Ueberlauf("höchstens 28671 Layer und Beschriftungen zusammen passen in eine Datei");
    }
    ++wert_;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(wert_));
    return hex;
}

}  // namespace valdrome::dxf
