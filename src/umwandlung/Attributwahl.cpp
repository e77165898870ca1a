#include "umwandlung/Attributwahl.h"

#include <string_view>

#include "dxf/Layerwerte.h"
#include "layers/Attributtabellen.h"
#include "plattform/Dateisystem.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

using Tabelle = std::string_view (*)(std::string_view);
using Konfiguriert = std::string_view (*)(std::string_view, const Zuordnungslisten&);

std::string_view aufgeloest(bool uebernehmen, std::string_view code, Tabelle tabelle,
                            Konfiguriert konfiguriert, std::string_view standard,
                            const std::optional<Zuordnungslisten>& zuordnung) {
    if (!uebernehmen) return standard;
    if (!zuordnung) return tabelle(code);
    const std::string_view wert = konfiguriert(code, *zuordnung);
    return wert.empty() ? standard : wert;
}

std::optional<Zuordnungslisten> zuordnungFuer(const Umwandlungsoptionen& optionen,
                                              const fs::path& konfigdatei) {
    if (!optionen.uebernimmtAttribute() || !FileExist(konfigdatei)) return std::nullopt;
    return KonfigLesen(konfigdatei);
}

}  // namespace

Attributwahl::Attributwahl(const Umwandlungsoptionen& optionen, const fs::path& konfigdatei)
    : farbe_(optionen.FarbeUebernehmen),
      strich_(optionen.StrichUebernehmen),
      stift_(optionen.StiftUebernehmen),
      zuordnung_(zuordnungFuer(optionen, konfigdatei)) {}

Layerattribute Attributwahl::fuer(const Layersatz& satz) const {
    return {
        .farbe = aufgeloest(farbe_, satz.Farbcode, Farbe, FarbeAusListen, dxf::standardFarbe,
                            zuordnung_),
        .linientyp = aufgeloest(strich_, satz.Strichcode, Strich, StrichAusListen,
                                dxf::standardLinientyp, zuordnung_),
        .linienstaerke = aufgeloest(stift_, satz.Stiftcode, Stift, StiftAusListen,
                                    dxf::standardLinienstaerke, zuordnung_),
    };
}

}  // namespace valdrome
