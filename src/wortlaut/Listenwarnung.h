#pragma once

#include <cstddef>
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

// The name of an encoding, for the user.
std::string kodierungsname(Kodierung kodierung);

// The characters of a list read as UTF-8 or UTF-16 that code page 1252 does
// not hold, which stand as "_" in the DXF file: a handful with their lines, and
// how many there are. Empty when there are none.
std::string ersetzteZeichen(const Kodierungsbefund& gelesen);

// What the user is told after a list was converted, paragraph by paragraph: a
// list that stopped early, which adds that the DXF file holds only what came
// before when it was written (not so when --streng keeps it from appearing);
// characters replaced; values of the mapping file that AutoCAD does not take
// (Zuordnungswarnung); then what AutoCAD would make of the layer names
// (Namenswarnung). Empty when there is nothing to tell.
std::vector<std::string> listenwarnungen(const Umwandlungsergebnis& ergebnis,
                                         const Umwandlungsoptionen& optionen,
                                         bool geschrieben = true);

// "1 Layer", "2 Layer": how many layers, in the language of the run.
std::string layeranzahl(std::size_t anzahl);

// The same as one warning box, which the window shows after the file is
// written; the command line prints each paragraph.
std::optional<Meldungstext> listenwarnung(const Umwandlungsergebnis& ergebnis,
                                          const Umwandlungsoptionen& optionen);

}  // namespace valdrome
