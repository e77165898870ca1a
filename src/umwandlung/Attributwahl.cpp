#include "umwandlung/Attributwahl.h"

#include <algorithm>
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

Layerattribute Attributwahl::fuer(const Layersatz& satz) {
    if (zuordnung_) {
        ++farben_[FarbeEintrag(satz.Farbcode)];
        ++striche_[StrichEintrag(satz.Strichcode)];
        ++stifte_[StiftEintrag(satz.Stiftcode)];
    }
    return {
        .farbe = aufgeloest(farbe_, satz.Farbcode, Farbe, FarbeAusListen, dxf::standardFarbe,
                            zuordnung_),
        .linientyp = aufgeloest(strich_, satz.Strichcode, Strich, StrichAusListen,
                                dxf::standardLinientyp, zuordnung_),
        .linienstaerke = aufgeloest(stift_, satz.Stiftcode, Stift, StiftAusListen,
                                    dxf::standardLinienstaerke, zuordnung_),
    };
}

std::vector<Zuordnungsmangel> Attributwahl::maengel() const {
    std::vector<Zuordnungsmangel> gefunden;
    if (!zuordnung_) return gefunden;
    using Herkunft = Zuordnungslisten::Herkunft;
    const auto pruefe = [&](bool uebernommen, Zuordnungsmangel::Art art,
                            const std::array<std::string, Zuordnungslisten::eintraege>& werte,
                            const std::array<Herkunft, Zuordnungslisten::eintraege>& herkunft,
                            const Zaehler& layer, bool (*nimmt)(std::string_view)) {
        if (!uebernommen) return;
        const std::size_t anfang = gefunden.size();
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (layer[i] == 0 || werte[i].empty() || nimmt(werte[i])) continue;
            gefunden.push_back({art, herkunft[i].zeile, werte[i], herkunft[i].abgeschnitten, layer[i]});
        }
        std::sort(gefunden.begin() + static_cast<std::ptrdiff_t>(anfang), gefunden.end(),
                  [](const auto& a, const auto& b) { return a.zeile < b.zeile; });
    };
    const Zuordnungslisten& listen = *zuordnung_;
    pruefe(farbe_, Zuordnungsmangel::Art::Farbe, listen.farben, listen.farbherkunft, farben_,
           dxf::istLayerfarbe);
    pruefe(strich_, Zuordnungsmangel::Art::Linientyp, listen.striche, listen.strichherkunft,
           striche_, dxf::istLinientypDerDatei);
    pruefe(stift_, Zuordnungsmangel::Art::Linienstaerke, listen.stifte, listen.stiftherkunft,
           stifte_, dxf::istLinienstaerke);
    return gefunden;
}

}  // namespace valdrome
