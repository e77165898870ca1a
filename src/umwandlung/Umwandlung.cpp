#include "umwandlung/Umwandlung.h"

#include <cstdint>
#include <limits>

#include "umwandlung/Attributwahl.h"
#include "umwandlung/Durchlauf.h"
#include "dxf/DxfAusgabe.h"
#include "dxf/ErzeugteSaetze.h"
#include "dxf/FesteBloecke.h"
#include "dxf/Handlezaehler.h"
#include "plattform/Dateisystem.h"
#include "plattform/Fehler.h"
#include "plattform/Zieldatei.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// Labels stand 4 units apart downwards; the position is a 16-bit number too.
std::int16_t beschriftungsY(std::int16_t beschriftungsindex) {
    const int abstand = 4 * beschriftungsindex;
    if (abstand > std::numeric_limits<std::int16_t>::max()) {
        throw Ueberlauf("höchstens 8192 Layer können beschriftet werden");
    }
    return static_cast<std::int16_t>(-abstand);
}

void pruefeZiel(const fs::path& layerdatei, const fs::path& dxfdatei) {
    if (gleicheDatei(layerdatei, dxfdatei)) {
        throw Umwandlungsfehler("Die DXF-Datei \"" + alsText(dxfdatei) +
                                "\" ist die Layerdatei selbst; sie wird nicht überschrieben.");
    }
}

void schreibeDatei(dxf::DxfAusgabe& aus, const Umwandlungsoptionen& optionen,
                   const fs::path& layerdatei, const fs::path& konfigdatei,
                   Umwandlungsergebnis& ergebnis) {
    dxf::Handlezaehler handles;

    dxf::DXFAnfang(aus);
    durchlaufe(layerdatei, optionen, [&](const std::string& layername, const Layersatz& satz) {
        const std::string handle = handles.naechster();
        const Layerattribute attribute = attributeFuer(satz, optionen, konfigdatei);
        dxf::schreibeLayer(aus, handle, layername, attribute.farbe, attribute.linientyp,
                           attribute.linienstaerke);
        ++ergebnis.layer;
    });
    dxf::DXFMitte(aus);
    if (optionen.Beschriftung) {
        std::int16_t beschriftungsindex = 0;
        durchlaufe(layerdatei, optionen, [&](const std::string& layername, const Layersatz&) {
            const std::string handle = handles.naechster();
            dxf::schreibeBeschriftung(aus, handle, layername, beschriftungsY(beschriftungsindex));
            ++beschriftungsindex;
            ++ergebnis.beschriftungen;
        });
    }
    dxf::DXFSchluss(aus);
}

}  // namespace

Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const fs::path& layerdatei,
                              const fs::path& dxfdatei, const fs::path& konfigdatei) {
    pruefeZiel(layerdatei, dxfdatei);
    Zieldatei ziel(dxfdatei);
    dxf::DxfAusgabe aus(ziel);
    Umwandlungsergebnis ergebnis;
    ergebnis.konfiguriert = (optionen.StiftUebernehmen || optionen.StrichUebernehmen ||
                             optionen.FarbeUebernehmen) &&
                            FileExist(konfigdatei);
    try {
        schreibeDatei(aus, optionen, layerdatei, konfigdatei, ergebnis);
    } catch (const Ueberlauf& ueberlauf) {
        throw Umwandlungsfehler("Die Layerdatei \"" + alsText(layerdatei) +
                                "\" enthält zu viele Layer: " + ueberlauf.what() + ".");
    }
    ziel.abschliessen();
    return ergebnis;
}

}  // namespace valdrome
