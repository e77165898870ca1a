#pragma once

#include <string>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// All settings in one line, identifiers as hex bytes, so that a failed
// comparison shows what differs.
inline std::string optionenText(const Umwandlungsoptionen& o) {
    std::string text = "lang=" + std::to_string(o.LangeLayernamen) + " e1=" +
                       std::to_string(o.Ebene1) + " e2=" + std::to_string(o.Ebene2) +
                       " beschr=" + std::to_string(o.Beschriftung) +
                       " stift=" + std::to_string(o.StiftUebernehmen) +
                       " strich=" + std::to_string(o.StrichUebernehmen) +
                       " farbe=" + std::to_string(o.FarbeUebernehmen) + " k=";
    constexpr char ziffern[] = "0123456789abcdef";
    for (const std::string* kennung : {&o.KennungE1, &o.KennungE2, &o.KennungE3}) {
        if (kennung != &o.KennungE1) text += '/';
        for (const char zeichen : *kennung) {
            const auto byte = static_cast<unsigned char>(zeichen);
            text += ziffern[byte >> 4];
            text += ziffern[byte & 0xF];
        }
    }
    return text;
}

}  // namespace valdrome::test
