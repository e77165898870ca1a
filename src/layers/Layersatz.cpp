/*
 * Cuts a line of the layer list into its fields by fixed columns: names are trimmed of blanks and
 * cleaned for the given byte kind, and codes stay views of the line.
 */
#include "layers/Layersatz.h"

#include "grundtypen/Blanks.h"
#include "layers/Sonderz.h"

namespace valdrome {

namespace {

// Writes into ziel, so the caller's string and its memory serve again.
void name(std::string_view zeile, spalten::Feld f, std::string& ziel, Namensbytes bytes) {
    sonderz(ohneBlanks(feld(zeile, f)), ziel, bytes);
}

}  // namespace

std::string gruppenname(std::string_view zeile, Namensbytes bytes) {
    std::string gruppe;
    name(zeile, spalten::langname, gruppe, bytes);
    return gruppe;
}

void schneideLayersatz(std::string_view zeile, Layersatz& satz, Namensbytes bytes) {
    // Sets every field anew, so nothing from the record before is left.
    satz.Kennung = satzart(zeile);
    name(zeile, spalten::langname, satz.Langname, bytes);
    name(zeile, spalten::kurzname, satz.Kurzname, bytes);
    satz.Stiftcode = feld(zeile, spalten::stift);
    satz.Strichcode = feld(zeile, spalten::strich);
    satz.Farbcode = feld(zeile, spalten::farbe);
}

}  // namespace valdrome
