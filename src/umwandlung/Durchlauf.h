#pragma once

#include <functional>
#include <optional>
#include <string>

#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"
#include "layers/Layersatz.h"

namespace valdrome {

// 0, plus 1 with the level-1 prefix, plus 2 with the level-2 prefix.
int Namensmodus(const Umwandlungsoptionen& optionen);

// The name under which a layer record is written: its long or short name,
// after the current group names that the mode asks for. Built into layername,
// whose memory serves again for the next record.
void Layername(const Umwandlungsoptionen& optionen, const std::string& nameEbene1,
               const std::string& nameEbene2, const Layersatz& satz, std::string& layername);

using Layerbehandlung = std::function<void(const std::string& layername, const Layersatz& satz)>;

// The one read of the layer list, from its beginning. Group records set the
// current group names; each layer record goes to proLayer with its Layername.
// Reading ends at the end of the list, at a line beginning "eF", or at the first
// line whose record kind matches no identifier. In that last case the read goes
// on to the end marker or the end of the list only to count what is left unread,
// and reports it, unless all of it is empty lines or lines of blanks, which hold
// nothing that could be lost.
std::optional<Listenabbruch> durchlaufe(const Listenquelle& liste,
                                        const Umwandlungsoptionen& optionen,
                                        const Layerbehandlung& proLayer);

}  // namespace valdrome
