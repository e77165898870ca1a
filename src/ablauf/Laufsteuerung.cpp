/*
 * Turns the window's button, drops and preview requests into conversion runs, one at a time. Each
 * public entry point except klick checks laeuft_ first and gives nothing while it is set. lauf and
 * vorschauliste hold the flag through a Laufmarke for as long as they run, so a drop that arrives
 * during a run's dialogs is turned away. Drops are sorted by ablageFuer before any dialog opens.
 */
#include "ablauf/Laufsteuerung.h"

#include <string>
#include <system_error>

#include "ablauf/Dateiwahl.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace fs = std::filesystem;

Ablage ablageFuer(const std::vector<fs::path>& pfade) {
    if (pfade.empty()) return {};
    std::error_code fehler;
    // When is_directory fails, as for a path that is gone, it reports false, so such a path still
    // becomes a list for the run.
    if (pfade.size() > 1 || fs::is_directory(pfade.front(), fehler)) {
        return {Ablage::Art::NurEineListe, {}};
    }
    return {Ablage::Art::Umwandeln, pfade.front()};
}

Meldungstext nurEineListe() {
    return {std::string(tr("Es kann nur eine Layerliste auf einmal umgewandelt werden.")),
            "Valdrome", Symbol::Warnung, Knoepfe::Ok, {}};
}

Laufsteuerung::Laufsteuerung(Dialoge& dialoge, Ausgangsfenster& fenster)
    : dialoge_(dialoge), fenster_(fenster) {}

Laufende Laufsteuerung::klick() { return lauf(std::nullopt); }

std::optional<Laufende> Laufsteuerung::ablegen(const std::vector<fs::path>& pfade) {
    if (laeuft_) return std::nullopt;
    const Ablage ablage = ablageFuer(pfade);
    switch (ablage.art) {
        case Ablage::Art::Umwandeln: return lauf(ablage.liste);
        // Only the message is shown; no run starts and laeuft_ stays unset.
        case Ablage::Art::NurEineListe: dialoge_.Meldung(nurEineListe()); break;
        case Ablage::Art::Nichts: break;
    }
    return std::nullopt;
}

// Cleared on every way out, a failure inside the error message included.
struct Laufsteuerung::Laufmarke {
    bool& laeuft;
    explicit Laufmarke(bool& l) : laeuft(l) { laeuft = true; }
    ~Laufmarke() { laeuft = false; }
    Laufmarke(const Laufmarke&) = delete;
    Laufmarke& operator=(const Laufmarke&) = delete;
};

std::optional<fs::path> Laufsteuerung::vorschauliste(const std::optional<fs::path>& gegeben) {
    if (laeuft_) return std::nullopt;
    // Held through the open dialog as well, so a drop made while that dialog is open is refused.
    const Laufmarke marke(laeuft_);
    fs::path liste = LayerdateiWaehlen(dialoge_, gegeben);
    if (liste.empty()) return std::nullopt;
    return liste;
}

std::optional<Laufende> Laufsteuerung::speichern(const fs::path& liste) {
    if (laeuft_) return std::nullopt;
    return lauf(liste);
}

Laufende Laufsteuerung::lauf(const std::optional<fs::path>& liste) {
    // Set before umwandlungslauf starts and cleared when it returns or throws.
    const Laufmarke marke(laeuft_);
    return umwandlungslauf(dialoge_, fenster_, liste);
}

}  // namespace valdrome
