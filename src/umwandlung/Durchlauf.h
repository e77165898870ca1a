#pragma once

#include <filesystem>
#include <functional>
#include <string>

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

// One pass over the layer list from its beginning. Group records set the current
// group names; each layer record goes to proLayer with its Layername. The pass
// ends at the end of the file, at a line beginning "eF", or at the first line
// whose record kind matches no identifier.
void durchlaufe(const std::filesystem::path& layerdatei, const Umwandlungsoptionen& optionen,
                const Layerbehandlung& proLayer);

}  // namespace valdrome
