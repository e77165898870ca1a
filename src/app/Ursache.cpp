/*
 * Turns system errors and failed runs into text in the language of the run. ursache uses the
 * program's own wording for known kinds of error. wortlaut renders file messages with tr and
 * ursache. ursacheVon chooses by the type of the exception.
 */
#include "app/Ursache.h"

#include <string_view>

#include "app/Sprache.h"
#include "plattform/Fehlerart.h"
#include "umwandlung/Meldungen.h"

namespace valdrome {

namespace {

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
    // An empty text tells ursache to fall back to the system's own message.
    return {};
}

}  // namespace

std::string ursache(const std::error_code& fehler) {
    const std::string_view eigener = eigenerText(fehlerart(fehler));
    return eigener.empty() ? fehler.message() : std::string(eigener);
}

std::string wortlaut(const Dateimeldung& meldung) {
    return wortlaut(meldung, {tr, ursache});
}

std::string ursacheVon(const std::exception& fehler) {
    // A run failure that carries a file message gets the full file wording; any other run failure
    // has its German text translated.
    if (const auto* lauf = dynamic_cast<const Umwandlungsfehler*>(&fehler)) {
        if (const Dateimeldung* meldung = lauf->dateimeldung()) {
            return wortlaut(*meldung);
        }
        return std::string(tr(lauf->what()));
    }
    // A failure of a file whose role no one named, such as the copy of standard input.
    if (const auto* datei = dynamic_cast<const Dateifehler*>(&fehler)) {
        const std::string text(tr(datei->was()));
        // The cause is added only when the error code is set, for example the text followed by ":
        // Zugriff verweigert".
        return datei->ursache() ? text + ": " + ursache(datei->ursache()) : text;
    }
    // Any other exception keeps its own text, untranslated.
    return fehler.what();
}

}  // namespace valdrome
