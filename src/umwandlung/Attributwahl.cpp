#include "umwandlung/Attributwahl.h"

#include "layers/Attributtabellen.h"
#include "layers/Konfiguration.h"
#include "plattform/Dateisystem.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

using Tabelle = std::string (*)(std::string_view);
using Konfiguriert = std::string (*)(std::string_view, const fs::path&);

std::string aufgeloest(bool uebernehmen, std::string_view code, Tabelle tabelle,
                       Konfiguriert konfiguriert, const char* standard,
                       const fs::path& konfigdatei) {
    if (!uebernehmen) return standard;
    if (!FileExist(konfigdatei)) return tabelle(code);
    std::string wert = konfiguriert(code, konfigdatei);
    return wert.empty() ? standard : wert;
}

}  // namespace

Layerattribute attributeFuer(const Layersatz& satz, const Umwandlungsoptionen& optionen,
                             const fs::path& konfigdatei) {
    Layerattribute attribute;
    attribute.farbe = aufgeloest(optionen.FarbeUebernehmen, satz.Farbcode, Farbe, initFarbe,
                                 "7", konfigdatei);
    attribute.linientyp = aufgeloest(optionen.StrichUebernehmen, satz.Strichcode, Strich,
                                     initStrich, "Continuous", konfigdatei);
    attribute.linienstaerke = aufgeloest(optionen.StiftUebernehmen, satz.Stiftcode, Stift,
                                         initStift, "-3", konfigdatei);
    return attribute;
}

}  // namespace valdrome
