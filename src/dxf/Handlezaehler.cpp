/*
 * Hands out handles by checking the limit, then raising the number and its four-digit upper-case
 * hex text in step.
 */
#include "dxf/Handlezaehler.h"

#include <limits>

#include "grundtypen/Fehler.h"

namespace valdrome::dxf {

std::string_view Handlezaehler::naechster() {
    // The check comes before the increment, so a failed call leaves the counter at 7FFF.
    if (wert_ == std::numeric_limits<std::int16_t>::max()) {
        throw Umwandlungsfehler::ueberlauf(
            zuUebersetzen("höchstens %1 Layer und Beschriftungen zusammen passen in eine Datei"),
            hoechstzahl);
    }
    ++wert_;
    // The hex text counted on in place, as every handle has four digits.
    for (char* stelle = text_.data() + text_.size(); stelle != text_.data();) {
        char& ziffer = *--stelle;
        if (ziffer == '9') {
            ziffer = 'A';
            break;
        }
        if (ziffer != 'F') {
            ++ziffer;
            break;
        }
        ziffer = '0';
    }
    return {text_.data(), text_.size()};
}

}  // namespace valdrome::dxf
