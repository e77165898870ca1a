#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "layers/Kodierung.h"

namespace valdrome::test {

// A file's bytes as the program reads them: in the DOS code page as they are,
// in UTF-8 or UTF-16 as code page 1252. The tests that work a file's content
// out apart from the program's reader take it so; the decoding has tests of
// its own (tests/layers/KodierungTest.cpp).
inline std::string wieGelesen(std::string_view bytes) {
    std::stringbuf quelle{std::string(bytes)};
    const Kodierung kodierung = erkenneKodierung(quelle);
    if (kodierung == Kodierung::Dos) return std::string(bytes);
    quelle.pubseekpos(0);
    Cp1252Leser leser(quelle, kodierung);
    std::ostringstream text;
    text << &leser;
    return text.str();
}

}  // namespace valdrome::test
