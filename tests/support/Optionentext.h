#pragma once

#include <cstdio>
#include <string>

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

// All settings of a run in one line, e.g. "kurz e1 beschr farbe k=g/b/u", so
// that a failed comparison shows what differs.
inline std::string optionenText(const Umwandlungsoptionen& o) {
    std::string text = o.LangeLayernamen ? "lang" : "kurz";
    if (o.Ebene1) text += " e1";
    if (o.Ebene2) text += " e2";
    if (o.Beschriftung) text += " beschr";
    if (o.StiftUebernehmen) text += " stift";
    if (o.StrichUebernehmen) text += " strich";
    if (o.FarbeUebernehmen) text += " farbe";
    return text + " k=" + kennungAlsText(o.KennungE1) + "/" + kennungAlsText(o.KennungE2) + "/" +
           kennungAlsText(o.KennungE3);
}

}  // namespace valdrome::test
