#pragma once

#include <string>

#include "app/Dialoge.h"
#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// What happened to a list that stopped being read before its end: the line,
// why (empty, or which character and the identifiers in force), and how much
// was left unread, in German sentences.
std::string listenabbruch(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen);

// The warning after such a list was converted, which adds that the DXF file
// holds only what came before. The window shows it after the file is written;
// the command line prints its text.
Meldungstext listenwarnung(const Listenabbruch& abbruch, const Umwandlungsoptionen& optionen);

}  // namespace valdrome
