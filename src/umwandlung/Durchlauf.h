#pragma once

#include <cstddef>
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

// Where and why a pass ended.
struct Listenende {
    enum class Grund { Dateiende, Endemarke, Zeile };
    Grund grund = Grund::Dateiende;
    std::size_t zeile = 0;  // the line that ended the pass, counted from 1
    std::string satzart;    // with Grund::Zeile its record kind, empty for an empty line
};

// One pass over the layer list from its beginning. Group records set the current
// group names; each layer record goes to proLayer with its Layername. The pass
// ends at the end of the file, at a line beginning "eF", or at the first line
// whose record kind matches no identifier, and says which.
Listenende durchlaufe(const std::filesystem::path& layerdatei, const Umwandlungsoptionen& optionen,
                      const Layerbehandlung& proLayer);

// The lines that a pass ended at a line left unread: from that line up to the
// end marker or the end of the file, leaving out empty lines and lines of
// blanks, which hold nothing that could be lost.
struct Ungelesen {
    std::size_t zeilen = 0;
    std::size_t mitKennung = 0;  // of those, the ones whose record kind is an identifier
};

// Reads the list once more, keeping no more of a line than its first bytes.
Ungelesen zaehleUngelesene(const std::filesystem::path& layerdatei,
                           const Umwandlungsoptionen& optionen, std::size_t abZeile);

}  // namespace valdrome
