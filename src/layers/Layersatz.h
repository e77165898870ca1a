#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "layers/Sonderz.h"

namespace valdrome {

// Columns of the layer list, counted from 1 as in the export's description.
namespace spalten {
struct Feld {
    std::size_t erste;
    std::size_t letzte;

    constexpr std::size_t breite() const { return letzte - erste + 1; }
};
inline constexpr Feld kennung{1, 1};
inline constexpr Feld endemarke{1, 2};
inline constexpr Feld langname{3, 29};
inline constexpr Feld kurzname{32, 39};
inline constexpr Feld stift{47, 48};
inline constexpr Feld strich{50, 51};
inline constexpr Feld farbe{53, 55};
// No column after this one is read.
inline constexpr std::size_t letzteGelesene = farbe.letzte;
}  // namespace spalten

// One layer record of the list, cut by columns. Names are trimmed of blanks and
// cleaned; the record kind and the codes are the column text as it stands, as
// views of the line, valid as long as the line is. Copies of the four made a
// conversion of 28,671 layers (bench/, built-in tables) take 3% more
// instructions (callgrind).
struct Layersatz {
    std::string_view Kennung;
    std::string Langname;
    std::string Kurzname;
    std::string_view Stiftcode;
    std::string_view Strichcode;
    std::string_view Farbcode;
};

// The text of a field; a field cut by the end of the line holds what is there.
// Here, to be inlined: called for every field of every line, out of line it
// made a conversion of 28,671 layers (bench/, built-in tables) take 8% more
// instructions (callgrind).
constexpr std::string_view feld(std::string_view zeile, spalten::Feld f) {
    if (zeile.size() < f.erste) return {};
    return zeile.substr(f.erste - 1, f.breite());
}

constexpr bool istEndemarke(std::string_view zeile) { return feld(zeile, spalten::endemarke) == "eF"; }

// The record kind: the first character, empty for an empty line.
constexpr std::string_view satzart(std::string_view zeile) { return feld(zeile, spalten::kennung); }

// The cleaned long name, all that a group record gives.
std::string gruppenname(std::string_view zeile, Namensbytes bytes = Namensbytes::Dos);

// Cuts a layer record into satz, every field of which it sets anew: the run
// keeps one Layersatz for all the records of a list. Its codes are views of
// zeile.
void schneideLayersatz(std::string_view zeile, Layersatz& satz,
                       Namensbytes bytes = Namensbytes::Dos);

}  // namespace valdrome
