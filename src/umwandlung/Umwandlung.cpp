#include "umwandlung/Umwandlung.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Attributwahl.h"
#include "umwandlung/Layername.h"
#include "umwandlung/Listenlesen.h"
#include "dxf/Beschreibung.h"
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
constexpr std::size_t meisteBeschriftungen =
    std::numeric_limits<std::int16_t>::max() / beschriftungsabstand + 1;

std::int16_t beschriftungsY(std::size_t beschriftungsindex) {
    if (beschriftungsindex >= meisteBeschriftungen) {
        throw Umwandlungsfehler::ueberlauf(
            zuUebersetzen("höchstens %1 Layer können beschriftet werden"),
            static_cast<int>(meisteBeschriftungen));
    }
    return static_cast<std::int16_t>(-beschriftungsabstand * static_cast<int>(beschriftungsindex));
}

void pruefeZiel(const fs::path& layerdatei, const fs::path& dxfdatei) {
    if (gleicheDatei(layerdatei, dxfdatei)) {
        throw Umwandlungsfehler(
            Datei::DxfDatei, dxfdatei,
            zuUebersetzen("ist die Layerdatei selbst; sie wird nicht überschrieben"));
    }
}

void schreibeDatei(dxf::DxfAusgabe& aus, const Umwandlungsoptionen& optionen,
                   const Listenquelle& liste, Attributwahl& attributwahl,
                   const Layerbeobachter& beobachter, Umwandlungsergebnis& ergebnis) {
    dxf::Handlezaehler handles;
    // The labels follow block B, after every layer. Their names are kept while
    // the list is read, as many as can be labelled: a further layer fails at its
    // label before its name would be needed.
    std::vector<std::string> beschriftungsnamen;
    // The description is the name that the layer name is not made of; an empty
    // one is none. A layer name made of both leaves none, and the file is as
    // without descriptions.
    const bool beschreibung = optionen.Beschreibung && hatAnderenNamen(optionen.Layernamen);
    ergebnis.beschreibungen = beschreibung;

    dxf::DXFAnfang(aus);
    const auto proLayer = [&](std::string_view layername, const Layersatz& satz,
                              std::size_t zeile) {
        const std::string_view handle = handles.naechster();
        const Layerattribute attribute = attributwahl.fuer(satz);
        const std::string_view anderer =
            beschreibung ? andererName(optionen.Layernamen, satz.Kurzname, satz.Langname)
                         : std::string_view();
        dxf::schreibeLayer(aus, handle, layername, attribute.farbe, attribute.linientyp,
                           attribute.linienstaerke, anderer);
        if (beobachter) beobachter({zeile, layername, attribute, anderer});
        ++ergebnis.layer;
        if (optionen.Beschriftung && beschriftungsnamen.size() < meisteBeschriftungen) {
            beschriftungsnamen.emplace_back(layername);
        }
    };
    Lesebefund befund = leseListe(liste, optionen, proLayer);
    ergebnis.abbruch = std::move(befund.abbruch);
    ergebnis.namen = std::move(befund.namen);
    ergebnis.kodierung = std::move(befund.kodierung);
    if (beschreibung) {
        dxf::DXFMitteMitBeschreibungen(aus);
    } else {
        dxf::DXFMitte(aus);
    }
    if (optionen.Beschriftung) {
        for (std::size_t index = 0; index < ergebnis.layer; ++index) {
            const std::string_view handle = handles.naechster();
            const std::int16_t y = beschriftungsY(index);
            dxf::schreibeBeschriftung(aus, handle, beschriftungsnamen[index], y);
            ++ergebnis.beschriftungen;
        }
    }
    dxf::DXFSchluss(aus);
}

// The whole file into the sink, and what it holds.
Umwandlungsergebnis schreibeIn(Senke& dxf, const Umwandlungsoptionen& optionen,
                               const Listenquelle& liste, Attributwahl&& attributwahl,
                               const Layerbeobachter& beobachter = {}) {
    Umwandlungsergebnis ergebnis;
    ergebnis.konfiguriert = attributwahl.konfiguriert();
    try {
        dxf::DxfAusgabe aus(dxf);
        schreibeDatei(aus, optionen, liste, attributwahl, beobachter, ergebnis);
        ergebnis.zuordnung = attributwahl.maengel();
    } catch (const Umwandlungsfehler& fehler) {
        // A limit of the drawing, reached by the records of the list's layers.
        if (!fehler.istUeberlauf()) throw;
        throw fehler.fuer(Datei::Layerdatei, liste.pfad, zuUebersetzen("enthält zu viele Layer"));
    }
    return ergebnis;
}

}  // namespace

Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                              const fs::path& dxfdatei, const fs::path& konfigdatei,
                              const Abschlusspruefung& pruefung) {
    // A stream is no file that the DXF file could overwrite.
    if (liste.strom == nullptr) pruefeZiel(liste.pfad, dxfdatei);
    Attributwahl attributwahl(optionen, konfigdatei);
    Zieldatei ziel(dxfdatei);
    Umwandlungsergebnis ergebnis = schreibeIn(ziel, optionen, liste, std::move(attributwahl));
    if (ergebnis.konfiguriert) ergebnis.konfigdatei = konfigdatei;
    if (pruefung) pruefung(ergebnis);
    ziel.abschliessen();
    return ergebnis;
}

Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                              Senke& dxf, const fs::path& konfigdatei,
                              const Layerbeobachter& beobachter) {
    Umwandlungsergebnis ergebnis =
        schreibeIn(dxf, optionen, liste, Attributwahl(optionen, konfigdatei), beobachter);
    if (ergebnis.konfiguriert) ergebnis.konfigdatei = konfigdatei;
    return ergebnis;
}

}  // namespace valdrome
