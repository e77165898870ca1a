/*
 * Runs the program from its command line. stapellauf parses the arguments, then prints the help or
 * the version, or converts one layer list into a DXF file without a window. A usage error returns
 * 2 with a short usage line and a failed conversion returns 1. Help, version and a successful
 * conversion return 0. Messages go to the error stream; only the success line goes to the output
 * stream.
 */
#include "app/Stapellauf.h"

#include <exception>
#include <filesystem>

#include "app/Befehlszeile.h"
#include "app/Version.h"
#include "layers/Konfiguration.h"
#include "plattform/Dateisystem.h"
#include "plattform/Fehler.h"
#include "umwandlung/Meldungen.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

constexpr int erfolg = 0;
constexpr int fehlgeschlagen = 1;
constexpr int falscherAufruf = 2;

constexpr const char* version = "Valdrome " VALDROME_VERSION;

// Where the attributes come from: the file named, none at all, or the one
// beside the program. An empty path means the built-in tables.
fs::path konfigdateiFuer(const Aufruf& aufruf) {
    if (aufruf.ohneKonfig) return {};
    return aufruf.konfigdatei ? *aufruf.konfigdatei : ValdromeConfPfad();
}

std::string herkunftDerAttribute(const Aufruf& aufruf, const Umwandlungsergebnis& ergebnis,
                                 const fs::path& konfigdatei) {
    if (!aufruf.optionen.uebernimmtAttribute()) return "keine Attribute übernommen";
    if (ergebnis.konfiguriert) return "Attribute aus \"" + alsText(konfigdatei) + "\"";
    // A configuration path that did not give a configured result is reported as the built-in
    // tables.
    return "Attribute aus den eingebauten Tabellen";
}

// Without --ersetzen nothing already at the path is touched, not even a link
// that leads nowhere.
bool belegt(const fs::path& pfad) {
    std::error_code fehler;
    // symlink_status does not follow a link, so a link that leads nowhere still counts as
    // occupied.
    return fs::exists(fs::symlink_status(pfad, fehler));
}

int umwandelnOhneFenster(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
    // Checked before converting, so an existing file is left untouched and nothing is written.
    if (!aufruf.ersetzen && belegt(aufruf.dxfdatei)) {
        fehler << "valdrome: "
               << dateimeldung(Datei::DxfDatei, aufruf.dxfdatei,
                               "ist schon vorhanden; --ersetzen ersetzt sie")
               << '\n';
        return fehlgeschlagen;
    }
    const fs::path konfigdatei = konfigdateiFuer(aufruf);
    try {
        const Umwandlungsergebnis ergebnis =
            umwandeln(aufruf.optionen, aufruf.layerdatei, aufruf.dxfdatei, konfigdatei);
        if (!aufruf.still) {
            // For example: "plan.dxf" geschrieben: 12 Layer, 4 Beschriftungen, Attribute aus den
            // eingebauten Tabellen.
            aus << "\"" << alsText(aufruf.dxfdatei) << "\" geschrieben: " << ergebnis.layer
                << " Layer, " << ergebnis.beschriftungen << " Beschriftungen, "
                << herkunftDerAttribute(aufruf, ergebnis, konfigdatei) << ".\n";
        }
        return erfolg;
    } catch (const std::exception& grund) {
        fehler << "valdrome: " << grund.what() << '\n';
        return fehlgeschlagen;
    }
}

}  // namespace

int stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    Aufruf aufruf;
    try {
        // Only Aufruffehler is caught here, and it marks a usage error.
        aufruf = leseAufruf(argumente);
    } catch (const Aufruffehler& grund) {
        fehler << "valdrome: " << grund.what() << "\n"
               << "Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)\n";
        return falscherAufruf;
    }
    switch (aufruf.art) {
        case Aufruf::Art::Hilfe: aus << hilfetext(); return erfolg;
        case Aufruf::Art::Version: aus << version << '\n'; return erfolg;
        case Aufruf::Art::Umwandeln: return umwandelnOhneFenster(aufruf, aus, fehler);
        case Aufruf::Art::Fenster: break;
    }
    // Reached for the window request, which this function does not handle.
    fehler << "valdrome: Ohne Argumente öffnet sich das Fenster.\n";
    return falscherAufruf;
}

}  // namespace valdrome
