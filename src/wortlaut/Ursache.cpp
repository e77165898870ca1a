/*
 * Turns errors into user text. ursache maps common error kinds to the program's own words, and
 * uses the system message for anything else. wortlaut builds a message from the angaben of an
 * Umwandlungsfehler, taking the reason from a system cause or else from a filled-in limit text.
 * ursacheVon picks wortlaut for conversion failures and what() for any other exception.
 */
#include "wortlaut/Ursache.h"

#include <filesystem>
#include <string_view>

#include "plattform/Fehlerart.h"
#include "plattform/Pfadtext.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

// An empty view for andere makes ursache fall back to the system's message.
std::string_view eigenerText(Fehlerart art) {
    switch (art) {
        case Fehlerart::nichtGefunden: return tr("Datei oder Ordner nicht gefunden");
        case Fehlerart::zugriffVerweigert: return tr("Zugriff verweigert");
        case Fehlerart::platteVoll: return tr("Kein Platz mehr auf dem Datenträger");
        case Fehlerart::nurLesbar: return tr("Schreibgeschütztes Dateisystem");
        case Fehlerart::istOrdner: return tr("Ist ein Ordner");
        case Fehlerart::zuGross: return tr("Datei zu groß");
        case Fehlerart::einAusgabefehler: return tr("Ein-/Ausgabefehler");
        case Fehlerart::vorhanden: return tr("Datei ist schon vorhanden");
        case Fehlerart::nameZuLang: return tr("Name zu lang");
        case Fehlerart::andere: break;
    }
    return {};
}

std::string_view name(Datei datei) {
    switch (datei) {
        case Datei::Layerdatei: return tr("Die Layerdatei");
        case Datei::DxfDatei: return tr("Die DXF-Datei");
        case Datei::Konfigurationsdatei: return tr("Die Konfigurationsdatei");
        case Datei::keine: break;
    }
    // Datei::keine, or a value outside the enum, gets the generic "Die Datei".
    return tr("Die Datei");
}

// Ends the sentence with exactly one period, also where the system's text
// brings its own period and line end.
void schliesseSatz(std::string& text) {
    // Trailing blanks, line ends and periods are cut; if nothing else is left, find_last_not_of
    // gives npos and npos + 1 is 0, so the text is cleared. "…verweigert.\r\n" becomes
    // "…verweigert." after the period is added.
    text.erase(text.find_last_not_of(" \t\r\n.") + 1);
    text += '.';
}

std::string satz(std::string_view name, const std::filesystem::path& pfad, std::string_view was,
                 std::string_view grund) {
    std::string meldung(name);
    meldung += " \"";
    meldung += alsUtf8(pfad);
    meldung += "\" ";
    meldung += was;
    if (!grund.empty()) {
        meldung += ": ";
        meldung += grund;
    }
    schliesseSatz(meldung);
    return meldung;
}

}  // namespace

std::string ursache(const std::error_code& fehler) {
    const std::string_view eigener = eigenerText(fehlerart(fehler));
    return eigener.empty() ? fehler.message() : std::string(eigener);
}

std::string wortlaut(const Umwandlungsfehler& fehler, Ursachenwort ursachenwort) {
    const Umwandlungsfehler::Angaben& angaben = fehler.angaben();
    std::string grund;
    // A system cause wins over a limit; the limit text gets its %1 filled with grenzwert.
    if (angaben.ursache) {
        grund = ursachenwort(angaben.ursache);
    } else if (!angaben.grenze.empty()) {
        grund = tr(angaben.grenze, {std::to_string(angaben.grenzwert)});
    }
    if (angaben.datei == Datei::keine) {
        // With neither file nor description, the reason alone is returned, which may be empty.
        if (angaben.was.empty()) return grund;
        std::string text(tr(angaben.was));
        return grund.empty() ? text : text + ": " + grund;
    }
    // The file name and the description are translated here, at the moment the message is made.
    return satz(tr(name(angaben.datei)), angaben.pfad, tr(angaben.was), grund);
}

std::string ursacheVon(const std::exception& fehler) {
    // Only conversion failures are worded from their angaben; other exceptions give their what()
    // text as it stands.
    if (const auto* lauf = dynamic_cast<const Umwandlungsfehler*>(&fehler)) return wortlaut(*lauf);
    return fehler.what();
}

}  // namespace valdrome
