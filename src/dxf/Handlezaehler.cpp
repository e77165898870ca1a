#include "dxf/Handlezaehler.h"

#include <limits>

#include "grundtypen/Fehler.h"

namespace valdrome::dxf {

std::string_view Handlezaehler::naechster() {
    if (wert_ == std::numeric_limits<std::int16_t>::max()) {
        throw Umwandlungsfehler::ueberlauf(
            zuUebersetzen("höchstens %1 Layer und Beschriftungen zusammen passen in eine Datei"),
            hoechstzahl);
    }
    ++wert_;
    // Upper-case digits without leading zeros, done by hand: formatting
    // through printf costs more than the rest of a handle.
    constexpr char ziffern[] = "0123456789ABCDEF";
    auto zahl = static_cast<unsigned>(wert_);
    char* stelle = text_.data() + text_.size();
    do {
        *--stelle = ziffern[zahl % 16];
        zahl /= 16;
    } while (zahl != 0);
    return {stelle, static_cast<std::size_t>(text_.data() + text_.size() - stelle)};
}

}  // namespace valdrome::dxf
