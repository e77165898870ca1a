#pragma once

#include <optional>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"
#include "wortlaut/Meldungstext.h"

namespace valdrome {

// What happened to a list that stopped being read before its end: the line,
// why (empty, or which character and the identifiers in force), and how much
// was left unread, in German sentences.
std::string listenabbruch(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen);

// What the user is told after a list was converted, paragraph by paragraph: a
// list that stopped early, which adds that the DXF file holds only what came
// before; then what AutoCAD would make of the layer names (Namenswarnung).
// Empty when there is nothing to tell.
std::vector<std::string> listenwarnungen(const Umwandlungsergebnis& ergebnis,
                                         const Umwandlungsoptionen& optionen);

// The same as one warning box, which the window shows after the file is
// written; the command line prints each paragraph.
std::optional<Meldungstext> listenwarnung(const Umwandlungsergebnis& ergebnis,
                                          const Umwandlungsoptionen& optionen);

}  // namespace valdrome
