/*
 * Chooses colour, linetype and lineweight for each LAYER record of a run, and reports afterwards
 * which values taken from the mapping file AutoCAD refuses. The constructor decides once between
 * the mapping file's lists and the built-in tables. fuer is then called for each layer and, with
 * the lists, counts in farben_, striche_ and stifte_ how many layers took each entry. maengel
 * reads those counts, so it reports only on the layers that fuer has seen before the call.
 */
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
using Eintrag = std::size_t (*)(std::string_view);
using Werte = std::array<std::string, Zuordnungslisten::eintraege>;
using Herkuenfte = std::array<Zuordnungslisten::Herkunft, Zuordnungslisten::eintraege>;
using Zaehler = Attributwahl::Zaehler;

// The built-in table maps the code straight to a value; an attribute that is not carried over
// takes the drawing's default without looking at the code.
std::string_view ausTabelle(bool uebernehmen, std::string_view code, Tabelle tabelle,
                            std::string_view standard) {
    return uebernehmen ? tabelle(code) : standard;
}

// The entry the code selects, counted for the check at the end, and its line;
// an empty one gives the default, since strict readers refuse an empty value there.
std::string_view ausListe(bool uebernehmen, std::string_view code, Eintrag eintrag,
                          const Werte& werte, const Herkuenfte& herkunft, Zaehler& anzahl,
                          std::string_view standard, std::size_t& zeile) {
    if (!uebernehmen) return standard;
    const std::size_t nummer = eintrag(code);
    // The entry is counted before the empty check, so an empty entry is counted too; maengel skips
    // those by their empty value.
    ++anzahl[nummer];
    if (werte[nummer].empty()) return standard;
    // The line is set only for a value taken from the file, so a default leaves the field at 0.
    zeile = herkunft[nummer].zeile;
    return werte[nummer];
}

std::optional<Zuordnungslisten> zuordnungFuer(const Umwandlungsoptionen& optionen,
                                              const fs::path& konfigdatei) {
    // With nothing carried over, or no file, the built-in tables are used and the file is never
    // opened; a file that exists is read here, once for the whole run.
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
    // With the built-in tables no entry is counted and every line field stays 0.
    if (!zuordnung_) {
        return {
            .farbe = ausTabelle(farbe_, satz.Farbcode, Farbe, dxf::standardFarbe),
            .linientyp = ausTabelle(strich_, satz.Strichcode, Strich, dxf::standardLinientyp),
            .linienstaerke = ausTabelle(stift_, satz.Stiftcode, Stift, dxf::standardLinienstaerke),
        };
    }
    const Zuordnungslisten& listen = *zuordnung_;
    Layerattribute attribute;
    attribute.farbe = ausListe(farbe_, satz.Farbcode, FarbeEintrag, listen.farben,
                               listen.farbherkunft, farben_, dxf::standardFarbe,
                               attribute.farbzeile);
    attribute.linientyp = ausListe(strich_, satz.Strichcode, StrichEintrag, listen.striche,
                                   listen.strichherkunft, striche_, dxf::standardLinientyp,
                                   attribute.strichzeile);
    attribute.linienstaerke = ausListe(stift_, satz.Stiftcode, StiftEintrag, listen.stifte,
                                       listen.stiftherkunft, stifte_,
                                       dxf::standardLinienstaerke, attribute.stiftzeile);
    return attribute;
}

bool nimmtAutoCAD(Zuordnungsmangel::Art art, std::string_view wert) {
    switch (art) {
        case Zuordnungsmangel::Art::Farbe: return dxf::istLayerfarbe(wert);
        case Zuordnungsmangel::Art::Linientyp: return dxf::istLinientypDerDatei(wert);
        case Zuordnungsmangel::Art::Linienstaerke: return dxf::istLinienstaerke(wert);
    }
    // Reached only by a value outside the three kinds, which the switch does not name.
    return false;
}

std::vector<Zuordnungsmangel> Attributwahl::maengel() const {
    std::vector<Zuordnungsmangel> gefunden;
    if (!zuordnung_) return gefunden;
    using Herkunft = Zuordnungslisten::Herkunft;
    const auto pruefe = [&](bool uebernommen, Zuordnungsmangel::Art art,
                            const std::array<std::string, Zuordnungslisten::eintraege>& werte,
                            const std::array<Herkunft, Zuordnungslisten::eintraege>& herkunft,
                            const Zaehler& layer) {
        if (!uebernommen) return;
        const std::size_t anfang = gefunden.size();
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // Skipped: entries no layer took, empty entries (they gave the default) and values
            // AutoCAD takes.
            if (layer[i] == 0 || werte[i].empty() || nimmtAutoCAD(art, werte[i])) continue;
            gefunden.push_back({art, herkunft[i].zeile, werte[i], herkunft[i].abgeschnitten, layer[i]});
        }
        // Sorted by line only from this kind's first finding on, so the earlier kinds' findings
        // keep their place and the order colours, linetypes, lineweights holds.
        std::sort(gefunden.begin() + static_cast<std::ptrdiff_t>(anfang), gefunden.end(),
                  [](const auto& a, const auto& b) { return a.zeile < b.zeile; });
    };
    const Zuordnungslisten& listen = *zuordnung_;
    pruefe(farbe_, Zuordnungsmangel::Art::Farbe, listen.farben, listen.farbherkunft, farben_);
    pruefe(strich_, Zuordnungsmangel::Art::Linientyp, listen.striche, listen.strichherkunft,
           striche_);
    pruefe(stift_, Zuordnungsmangel::Art::Linienstaerke, listen.stifte, listen.stiftherkunft,
           stifte_);
    return gefunden;
}

}  // namespace valdrome
