#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "umwandlung/Layernamenpruefung.h"
#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"
#include "layers/Layersatz.h"

namespace valdrome {

using Layerbehandlung =
    std::function<void(std::string_view layername, const Layersatz& satz, std::size_t zeile)>;

// What the one read of the list found: where it stopped early, and what
// AutoCAD would make of the names written.
struct Lesebefund {
    std::optional<Listenabbruch> abbruch;
    Namensbefund namen;
    Kodierungsbefund kodierung;
};

// The one read of the layer list, from its beginning. Group records set the
// current group names; each layer record goes to proLayer with the name it is
// written under and its line, counted from 1. Reading ends at the end of the
// list, at a line beginning "eF", or at the first line whose record kind
// matches no identifier. In that last case the read goes
// on to the end marker or the end of the list only to count what is left unread,
// and reports it, unless all of it is empty lines or lines of blanks, which hold
// nothing that could be lost. Every name written is checked against what
// AutoCAD accepts (Layernamenpruefung).
Lesebefund leseListe(const Listenquelle& liste,
                     const Umwandlungsoptionen& optionen, const Layerbehandlung& proLayer);

}  // namespace valdrome
