#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wortlaut/Sprache.h"

namespace valdrome::test {

// The language a window test runs in, chosen by its runner as the program
// chooses it at its start: VALDROME_TESTSPRACHE=en for English, =de or unset
// for German.
inline Sprache testsprache() {
    const char* wert = std::getenv("VALDROME_TESTSPRACHE");
    const std::string_view name = wert == nullptr ? "de" : wert;
    if (name == "de") return Sprache::Deutsch;
    if (name == "en") return Sprache::Englisch;
    throw std::invalid_argument("VALDROME_TESTSPRACHE must be de or en, not " + std::string(name));
}

inline void setzeTestsprache() { setzeSprache(testsprache()); }

}  // namespace valdrome::test
