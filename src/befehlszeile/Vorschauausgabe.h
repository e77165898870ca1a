#pragma once

#include <ostream>

#include "wortlaut/Vorschautabelle.h"

namespace valdrome {

// The preview for a terminal: a header line and one line per layer in columns
// aligned by characters, then the line with the totals.
void druckeTabelle(const Vorschautabelle& tabelle, std::ostream& aus);

// The preview for a spreadsheet: UTF-8 with a byte order mark, a header row in
// the language of the run, one row per layer with the values as the file holds
// them; ";" between fields in German, "," in English, as a spreadsheet of that
// language expects. Lines end in CR LF; a field with the separator, a quote or
// a line break stands in quotes.
void druckeCsv(const Vorschautabelle& tabelle, std::ostream& aus);

}  // namespace valdrome
