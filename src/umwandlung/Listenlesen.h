#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "umwandlung/Layernamenpruefung.h"
#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"
#include "layers/Layersatz.h"

namespace valdrome {

using Layerbehandlung = std::function<void(const std::string& layername, const Layersatz& satz)>;

// What the one read of the list found: where it stopped early, and what
// AutoCAD would make of the names written.
struct Lesebefund {
    std::optional<Listenabbruch> abbruch;
    Namensbefund namen;
};

// The one read of the layer list, from its beginning. Group records set the
// current group names; each layer record goes to proLayer with the name it is
// written under. Reading ends at the end of the list, at a line beginning "eF",
// or at the first line whose record kind matches no identifier. In that last case the read goes
// on to the end marker or the end of the list only to count what is left unread,
// and reports it, unless all of it is empty lines or lines of blanks, which hold
// nothing that could be lost. Every name written is checked against what
// AutoCAD accepts (Layernamenpruefung).
Lesebefund leseListe(const Listenquelle& liste,
                     const Umwandlungsoptionen& optionen, const Layerbehandlung& proLayer);

// 0, plus 1 with the level-1 prefix, plus 2 with the level-2 prefix.
int Namensmodus(const Umwandlungsoptionen& optionen);

// The name under which a layer record is written in a naming mode: its own
// name after the group names that the mode asks for, joined by hyphens. Built
// into layername, whose memory serves again for the next record.
void Layername(int namensmodus, std::string_view nameEbene1, std::string_view nameEbene2,
               std::string_view name, std::string& layername);

}  // namespace valdrome
