#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Dialoge.h"

namespace valdrome {

enum class Laufende { Fertig, Abgebrochen, Fehler };

// One conversion: asks for the layer list and the DXF file, then takes the
// window's settings and converts, with the window locked meanwhile. Cancelling
// either question ends it quietly. Once the file is written, one warning box
// tells what there is to tell (listenwarnung): a list that stopped being read
// before its end, layer names that AutoCAD would refuse, trim or leave out. A
// failure is shown to the user, with its cause as the detail text, and then ends
// the program with status 1.
// A list given beforehand (dropped, or named at the start) takes the open
// dialog's place under the same rules, and the save dialog proposes its name
// with ".dxf" in its folder.
Laufende umwandlungslauf(Dialoge& dialoge, Ausgangsfenster& fenster,
                         const std::optional<std::filesystem::path>& liste = {});

// The message shown for a failure; the cause goes into the detail text.
Meldungstext fehlermeldung(const std::string& ursache);

}  // namespace valdrome
