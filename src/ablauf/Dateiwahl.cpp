#include "ablauf/Dateiwahl.h"

#include <system_error>

#include "plattform/Dateisystem.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

Filterliste layerfilter() {
    return {{std::string(tr("Allplan Layerdatei (*.txt)")), "*.txt"},
            {std::string(tr("Alle Dateien (*.*)")), "*.*"}};
}

Filterliste dxffilter() {
    return {{std::string(tr("AutoDesk DXF (*.dxf)")), "*.dxf"},
            {std::string(tr("Alle Dateien (*.*)")), "*.*"}};
}

Meldungstext nichtGefunden() {
    return {std::string(tr("Datei konnte nicht gefunden werden!")), std::string(tr("Öffnen")),
            Symbol::Warnung, Knoepfe::Ok, {}};
}

Meldungstext ersetzen() {
    return {std::string(tr("Datei bereits vorhanden! Soll sie ersetzt werden?")),
            std::string(tr("Speichern unter")), Symbol::Warnung, Knoepfe::JaNein, {}};
}

// Case-sensitive on purpose: "plan.DXF" becomes "plan.DXF.dxf". Appended to the
// path as it is, so that no character of the chosen name passes through a code page.
fs::path mitDxfEndung(fs::path pfad) {
    const fs::path::string_type& name = pfad.native();
    const fs::path::string_type endung = fs::path(".dxf").native();
    if (!name.ends_with(endung)) pfad += endung;
    return pfad;
}

}  // namespace

fs::path LayerdateiWaehlen(Dialoge& dialoge, std::optional<fs::path> gegeben) {
    for (;;) {
        // The given list is the first answer, as if the open dialog had given it.
        const fs::path pfad = gegeben ? *gegeben : dialoge.OeffnenDialog(layerfilter());
        gegeben.reset();
        if (pfad.empty() || FileExist(pfad)) return pfad;
        dialoge.Meldung(nichtGefunden());
    }
}

fs::path DXFDateiWaehlen(Dialoge& dialoge, const fs::path& vorschlag) {
    for (;;) {
        // Every repetition starts again from the same name, not the one refused.
        const fs::path gewaehlt = dialoge.SpeichernDialog(dxffilter(), vorschlag);
        if (gewaehlt.empty()) return gewaehlt;
        const fs::path pfad = mitDxfEndung(gewaehlt);
        // Every answer but Yes keeps the file, a closed box included.
        if (!FileExist(pfad) || dialoge.Meldung(ersetzen()) == Antwort::Ja) return pfad;
    }
}

fs::path dxfNebenListe(const fs::path& layerdatei) {
    // A list named relative to the current folder: the dialog needs the folder itself.
    std::error_code fehler;
    fs::path vorschlag = fs::absolute(layerdatei, fehler);
    if (fehler) vorschlag = layerdatei;
    return vorschlag.replace_extension(".dxf");
}

}  // namespace valdrome
