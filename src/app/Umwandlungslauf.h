#pragma once

#include <functional>

#include "app/Dialoge.h"
#include "umwandlung/Umwandlungsoptionen.h"

class QWidget;

namespace valdrome {

enum class Laufende { Fertig, Abgebrochen, Fehler };

// One conversion: asks for the layer list and the DXF file, then takes the
// settings and converts, with the window locked meanwhile. Cancelling either
// question ends it quietly. A failure is shown to the user, with its cause as
// the detail text; ending the program after it is left to the caller.
Laufende umwandlungslauf(Dialoge& dialoge, QWidget& fenster,
                         const std::function<Umwandlungsoptionen()>& einstellungen);

// The message shown for a failure; the cause goes into the detail text.
Meldungstext fehlermeldung(const QString& ursache);

}  // namespace valdrome
