#pragma once

#include <cstdio>
#include <string>

#include "ablauf/Steuerelemente.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// An identifier as readable text: a visible ASCII character as it is, any other
// byte as <hex>, nothing for the empty identifier.
inline std::string kennungAlsText(const std::string& kennung) {
    std::string text;
    for (const char zeichen : kennung) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if (byte > 0x20 && byte < 0x7F) {
            text += zeichen;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "<%02x>", byte);
            text += hex;
        }
    }
    return text;
}

// The settings of a run that differ from the start, in one line, named as the
// command line names them in the program's table, e.g. "kurz beschriftung
// farbe kennung2=B": so a failed comparison shows what differs. A switch
// appears when set, an identifier with its text when it is not the default.
inline std::string optionenText(const Umwandlungsoptionen& o) {
    const Umwandlungsoptionen vorgabe;
    std::string text;
    for (const Steuerelementeintrag& element : steuerelemente) {
        const Einstellung& e = element.einstellung;
        if (!element.befehl.vorhanden()) continue;
        const std::string name(element.befehl.lang);
        if (e.waehlbar() && e.gewaehltIn(o)) text += name + " ";
        if (e.kennung != nullptr && o.*e.kennung != vorgabe.*e.kennung) {
            text += name + "=" + kennungAlsText(o.*e.kennung) + " ";
        }
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace valdrome::test
