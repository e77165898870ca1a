#include "ablauf/Umwandlungslauf.h"

#include <cstdlib>
#include <exception>

#include "ablauf/Dateiwahl.h"
#include "ablauf/Konfigurationspfad.h"
#include "umwandlung/Umwandlung.h"
#include "wortlaut/Listenwarnung.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// Unlocks on every way out, so that the error message after a failure takes input.
class Sperre {
public:
    explicit Sperre(Ausgangsfenster& fenster) : fenster_(fenster) { fenster_.sperren(); }
    ~Sperre() { fenster_.entsperren(); }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    Ausgangsfenster& fenster_;
};

// The list given is proposed beside itself; one chosen in the open dialog,
// also after a given list was refused, gets the usual name.
fs::path dxfVorschlag(const fs::path& layerdatei, const std::optional<fs::path>& liste) {
    return liste && *liste == layerdatei ? dxfNebenListe(layerdatei) : fs::path(dxfStandardname);
}

Laufende durchfuehren(Dialoge& dialoge, Ausgangsfenster& fenster,
                      const std::optional<fs::path>& liste) {
    const fs::path layerdatei = LayerdateiWaehlen(dialoge, liste);
    if (layerdatei.empty()) return Laufende::Abgebrochen;
    const fs::path dxfdatei = DXFDateiWaehlen(dialoge, dxfVorschlag(layerdatei, liste));
    if (dxfdatei.empty()) return Laufende::Abgebrochen;

    const Umwandlungsoptionen optionen = fenster.optionen();
    Umwandlungsergebnis ergebnis;
    {
        Sperre sperre(fenster);
        ergebnis = umwandeln(optionen, layerdatei, dxfdatei, fenster.konfigdatei());
    }
    if (const auto warnung = listenwarnung(ergebnis, optionen)) dialoge.Meldung(*warnung);
    return Laufende::Fertig;
}

}  // namespace

Meldungstext fehlermeldung(const std::string& ursache) {
    return {std::string(tr("Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen.")),
            std::string(tr("Fehler!")), Symbol::Fehler, Knoepfe::Ok, ursache};
}

Laufende umwandlungslauf(Dialoge& dialoge, Ausgangsfenster& fenster,
                         const std::optional<fs::path>& liste) {
    std::string ursache;
    try {
        return durchfuehren(dialoge, fenster, liste);
    } catch (const std::exception& fehler) {
        ursache = ursacheVon(fehler);
    } catch (...) {
        ursache = tr("Unbekannter Fehler.");
    }
    // Shown after the lock is gone, so that the message box takes input.
    dialoge.Meldung(fehlermeldung(ursache));
    fenster.beenden(EXIT_FAILURE);
    return Laufende::Fehler;
}

}  // namespace valdrome
