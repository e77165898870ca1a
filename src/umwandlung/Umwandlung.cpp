#include "umwandlung/Umwandlung.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "umwandlung/Attributwahl.h"
#include "umwandlung/Durchlauf.h"
#include "umwandlung/Meldungen.h"
#include "dxf/DxfAusgabe.h"
#include "dxf/ErzeugteSaetze.h"
#include "dxf/FesteBloecke.h"
#include "dxf/Handlezaehler.h"
#include "plattform/Dateisystem.h"
#include "grundtypen/Fehler.h"
#include "plattform/Zieldatei.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// Labels stand 4 units apart downwards from 0; the position is a 16-bit number
// too, so the last label is the one whose distance still fits.
constexpr int beschriftungsabstand = 4;
constexpr int meisteBeschriftungen =
    std::numeric_limits<std::int16_t>::max() / beschriftungsabstand + 1;

std::int16_t beschriftungsY(std::int16_t beschriftungsindex) {
    if (beschriftungsindex >= meisteBeschriftungen) {
        throw Ueberlauf(zuUebersetzen("höchstens %1 Layer können beschriftet werden"),
                        meisteBeschriftungen);
    }
    return static_cast<std::int16_t>(-beschriftungsabstand * beschriftungsindex);
}

Umwandlungsfehler zuVieleLayer(const fs::path& layerdatei, const Ueberlauf& ueberlauf) {
    return dateifehler({Datei::Layerdatei, layerdatei,
                        std::string(zuUebersetzen("enthält zu viele Layer")), {},
                        std::string(ueberlauf.vorlage()), std::to_string(ueberlauf.grenze())});
}

void pruefeZiel(const fs::path& layerdatei, const fs::path& dxfdatei) {
    if (gleicheDatei(layerdatei, dxfdatei)) {
        throw dateifehler({Datei::DxfDatei, dxfdatei,
                           std::string(zuUebersetzen(
                               "ist die Layerdatei selbst; sie wird nicht überschrieben")),
                           {}, {}, {}});
    }
}

Attributwahl attributwahlFuer(const Umwandlungsoptionen& optionen, const fs::path& konfigdatei) {
    try {
        return Attributwahl(optionen, konfigdatei);
    } catch (const Dateifehler& fehler) {
        throw dateifehler(teileVon(Datei::Konfigurationsdatei, fehler));
    }
}

// The rest is counted only when the pass stopped at a line: one more read then.
std::optional<Listenabbruch> abbruchNach(const Listenende& ende, const fs::path& layerdatei,
                                         const Umwandlungsoptionen& optionen) {
    if (ende.grund != Listenende::Grund::Zeile) return std::nullopt;
    const Ungelesen ungelesen = zaehleUngelesene(layerdatei, optionen, ende.zeile);
    if (ungelesen.zeilen == 0) return std::nullopt;
    return Listenabbruch{ende.zeile, ende.satzart, ungelesen.zeilen, ungelesen.mitKennung};
}

void schreibeDatei(dxf::DxfAusgabe& aus, const Umwandlungsoptionen& optionen,
                   const fs::path& layerdatei, const Attributwahl& attributwahl,
                   Umwandlungsergebnis& ergebnis) {
    dxf::Handlezaehler handles;

    dxf::DXFAnfang(aus);
    const auto proLayer = [&](const std::string& layername, const Layersatz& satz) {
        const std::string handle = handles.naechster();
        const Layerattribute attribute = attributwahl.fuer(satz);
        dxf::schreibeLayer(aus, handle, layername, attribute.farbe, attribute.linientyp,
                           attribute.linienstaerke);
        ++ergebnis.layer;
    };
    const Listenende ende = durchlaufe(layerdatei, optionen, proLayer);
    ergebnis.abbruch = abbruchNach(ende, layerdatei, optionen);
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

// The whole file into the sink, and what it holds.
Umwandlungsergebnis schreibeIn(Senke& dxf, const Umwandlungsoptionen& optionen,
                               const fs::path& layerdatei, const Attributwahl& attributwahl) {
    Umwandlungsergebnis ergebnis;
    ergebnis.konfiguriert = attributwahl.konfiguriert();
    try {
        dxf::DxfAusgabe aus(dxf);
        schreibeDatei(aus, optionen, layerdatei, attributwahl, ergebnis);
    } catch (const Ueberlauf& ueberlauf) {
        throw zuVieleLayer(layerdatei, ueberlauf);
    }
    return ergebnis;
}

}  // namespace

Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const fs::path& layerdatei,
                              const fs::path& dxfdatei, const fs::path& konfigdatei,
                              const Abschlusspruefung& pruefung) {
    pruefeZiel(layerdatei, dxfdatei);
    const Attributwahl attributwahl = attributwahlFuer(optionen, konfigdatei);
    try {
        Zieldatei ziel(dxfdatei);
        const Umwandlungsergebnis ergebnis = schreibeIn(ziel, optionen, layerdatei, attributwahl);
        if (pruefung) pruefung(ergebnis);
        ziel.abschliessen();
        return ergebnis;
    } catch (const Dateifehler& fehler) {
        // Only the output file reports this way here: the layer list's pass
        // words its own failures, and the mapping file is read before.
        throw dateifehler(teileVon(Datei::DxfDatei, fehler));
    }
}

Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const fs::path& layerdatei,
                              Senke& dxf, const fs::path& konfigdatei) {
    return schreibeIn(dxf, optionen, layerdatei, attributwahlFuer(optionen, konfigdatei));
}

}  // namespace valdrome
