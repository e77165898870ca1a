#include "dxf/Handlezaehler.h"

#include <iterator>
#include <limits>

#include "grundtypen/Fehler.h"

namespace valdrome::dxf {

namespace {

// Upper-case digits without leading zeros, done by hand: formatting through
// printf costs more than the rest of a handle.
std::string hexadezimal(unsigned zahl) {
    constexpr char ziffern[] = "0123456789ABCDEF";
    char text[8];
    char* anfang = std::end(text);
    do {
        *--anfang = ziffern[zahl % 16];
        zahl /= 16;
    } while (zahl != 0);
    return std::string(anfang, std::end(text));
}

}  // namespace

std::string Handlezaehler::naechster() {
    if (wert_ == std::numeric_limits<std::int16_t>::max()) {
        throw Umwandlungsfehler::ueberlauf(
            zuUebersetzen("höchstens %1 Layer und Beschriftungen zusammen passen in eine Datei"),
            hoechstzahl);
    }
    ++wert_;
    return hexadezimal(static_cast<unsigned>(wert_));
}

}  // namespace valdrome::dxf
