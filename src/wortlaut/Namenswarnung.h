#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Layernamenpruefung.h"

namespace valdrome {

// What AutoCAD would make of the layer names of a file, in the language of the
// run: one paragraph for the names it refuses (it does not open the file), one
// for the names it takes without their blanks at either end, one for the
// layers it leaves out because their name occurs already, with a word on the
// group prefixes where they would make every name different. A handful of
// names per kind, then the count of the rest. Nothing for names that pass.
std::vector<std::string> namenswarnung(const Namensbefund& befund);

// Why AutoCAD refuses a name, as the warning says it: "leerer Name",
// "300 Zeichen, höchstens 255", the forbidden character in quotes, or the
// control character.
std::string ablehnungsgrund(const AbgelehnterName& name);

// A layer name (code page 1252) in UTF-8 as AutoCAD would show it; a character
// that would not show (a control character) stands as U+FFFD.
std::string anzeigename(std::string_view name);

}  // namespace valdrome
