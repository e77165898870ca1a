#pragma once

#include <span>
#include <string_view>

namespace valdrome::katalog {

// One text in German, the program's own language, and in another.
struct Eintrag {
    std::string_view deutsch;
    std::string_view uebersetzt;
};

// The English forms, made from en.po at build time and sorted by the German text.
extern const std::span<const Eintrag> englischeTexte;

}  // namespace valdrome::katalog
