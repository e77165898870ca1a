#include "wortlaut/Zuordnungswarnung.h"

#include <string_view>

#include "dxf/Layerwerte.h"
#include "plattform/Pfadtext.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

std::string layerzahl(std::size_t anzahl) {
    return anzahl == 1 ? std::string(tr("1 Layer")) : tr("%1 Layer", {std::to_string(anzahl)});
}

std::string linienstaerken() {
    std::string liste;
    for (const int staerke : dxf::linienstaerken) {
        liste += (liste.empty() ? "" : ", ") + std::to_string(staerke);
    }
    return liste;
}

std::string mangel(const Zuordnungsmangel& m) {
    const std::string zeile = std::to_string(m.zeile);
    switch (m.art) {
        case Zuordnungsmangel::Art::Farbe:
            return tr("Farbe „%1“ (Zeile %2; AutoCAD erwartet 1 bis 255, oder -1 bis -255 für einen "
                      "ausgeschalteten Layer; %3)",
                      {m.wert, zeile, layerzahl(m.layer)});
        case Zuordnungsmangel::Art::Linientyp:
            return m.abgeschnitten
                       ? tr("Linientyp „%1“ (Zeile %2; AutoCAD erwartet einen Linientyp der "
                            "Datei, und die Leerzeichen nach dem Namen am Ende der Zeile haben "
                            "seinen Anfang abgeschnitten; %3)",
                            {m.wert, zeile, layerzahl(m.layer)})
                       : tr("Linientyp „%1“ (Zeile %2; AutoCAD erwartet einen Linientyp der "
                            "Datei; %3)",
                            {m.wert, zeile, layerzahl(m.layer)});
        case Zuordnungsmangel::Art::Linienstaerke:
            return tr("Linienstärke „%1“ (Zeile %2; AutoCAD erwartet -3 oder eine seiner "
                      "Linienstärken %3; %4)",
                      {m.wert, zeile, linienstaerken(), layerzahl(m.layer)});
    }
    return {};
}

}  // namespace

std::string zuordnungswarnung(const std::vector<Zuordnungsmangel>& maengel,
                              const std::filesystem::path& konfigdatei) {
    if (maengel.empty()) return {};
    std::string liste;
    for (const Zuordnungsmangel& m : maengel) liste += (liste.empty() ? "" : ", ") + mangel(m);
    return maengel.size() == 1
               ? tr("AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer einen Wert der "
                    "Zuordnungsdatei „%1“ tragen, den es nicht annimmt: %2.",
                    {alsUtf8(konfigdatei), liste})
               : tr("AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer %1 Werte der "
                    "Zuordnungsdatei „%2“ tragen, die es nicht annimmt: %3.",
                    {std::to_string(maengel.size()), alsUtf8(konfigdatei), liste});
}

}  // namespace valdrome
