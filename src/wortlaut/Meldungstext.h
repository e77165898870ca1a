#pragma once

#include <string>

namespace valdrome {

enum class Symbol { Keines, Warnung, Fehler };
enum class Knoepfe { Ok, JaNein };

// A modal message as the program words it, in UTF-8: text, title, icon and
// buttons, and the cause of a failure, which a front end shows apart from the
// text (a detail area, or a line of its own).
struct Meldungstext {
    std::string text;
    std::string titel;
    Symbol symbol = Symbol::Keines;
    Knoepfe knoepfe = Knoepfe::Ok;
    std::string details;
};

}  // namespace valdrome
