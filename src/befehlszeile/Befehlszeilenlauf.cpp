#include "befehlszeile/Befehlszeilenlauf.h"

#include <exception>
#include <filesystem>

#include "ablauf/Konfigurationspfad.h"
#include "ablauf/Version.h"
#include "befehlszeile/Befehlszeile.h"
#include "grundtypen/Fehler.h"
#include "grundtypen/Senke.h"
#include "plattform/Pfadtext.h"
#include "umwandlung/Konfigurationspruefung.h"
#include "umwandlung/Umwandlung.h"
#include "umwandlung/Vorschau.h"
#include "befehlszeile/Vorschauausgabe.h"
#include "wortlaut/Listenwarnung.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"
#include "wortlaut/Vorschautabelle.h"
#include "wortlaut/Zuordnungswarnung.h"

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
    if (!aufruf.optionen.uebernimmtAttribute()) {
        return std::string(tr("keine Attribute übernommen"));
    }
    if (ergebnis.konfiguriert) return tr("Attribute aus \"%1\"", {alsUtf8(konfigdatei)});
    return std::string(tr("Attribute aus den eingebauten Tabellen"));
}

// Without --ersetzen no file already at the path is touched, not even a link
// that leads nowhere. What is no file at all (a folder, a device, a pipe, or a
// link to one) is left to the conversion, which refuses it with its own reason.
bool belegt(const fs::path& pfad) {
    std::error_code fehler;
    const fs::file_status eintrag = fs::symlink_status(pfad, fehler);
    if (!fs::exists(eintrag)) return false;
    const fs::file_status ziel = fs::status(pfad, fehler);
    return fs::is_regular_file(ziel) || !fs::exists(ziel);
}

// The counts of the success line, with one of a kind in the singular.
std::string beschriftungsanzahl(std::size_t anzahl) {
    return anzahl == 1 ? std::string(tr("1 Beschriftung"))
                       : tr("%1 Beschriftungen", {std::to_string(anzahl)});
}

// The conversion that the command line asks for, its messages on the
// standard streams.
class Befehlszeilenumwandlung {
public:
    Befehlszeilenumwandlung(const Aufruf& aufruf, const Standardstroeme& stroeme)
        : aufruf_(aufruf), stroeme_(stroeme), konfigdatei_(konfigdateiFuer(aufruf)) {}

    int umwandeln() {
        if (!aufruf_.ersetzen && !istStandardstrom(aufruf_.dxfdatei) && belegt(aufruf_.dxfdatei)) {
            const std::string_view was =
                zuUebersetzen("ist schon vorhanden; --ersetzen ersetzt sie");
            melde(wortlaut(Umwandlungsfehler(Datei::DxfDatei, aufruf_.dxfdatei, was)));
            return fehlgeschlagen;
        }
        try {
            const Listenquelle liste = listenquelle();
            const Umwandlungsergebnis ergebnis = istStandardstrom(aufruf_.dxfdatei)
                                                     ? aufStandardausgabe(liste)
                                                     : inDatei(liste);
            for (const std::string& warnung : listenwarnungen(ergebnis, aufruf_.optionen)) {
                melde(warnung);
            }
            if (!aufruf_.still) erfolgszeile(ergebnis);
            return erfolg;
        } catch (const std::exception& grund) {
            melde(ursacheVon(grund));
            return fehlgeschlagen;
        }
    }

    // The layer table the conversion would write, on standard output, and
    // its warnings; with --streng a warning gives status 1.
    int vorschau() {
        try {
            const Vorschautabelle tabelle(
                valdrome::vorschau(aufruf_.optionen, listenquelle(), konfigdatei_),
                aufruf_.optionen);
            if (aufruf_.vorschauform == Aufruf::Vorschauform::Csv) {
                druckeCsv(tabelle, stroeme_.aus);
            } else {
                druckeTabelle(tabelle, stroeme_.aus);
            }
            stroeme_.aus.flush();
            const std::vector<std::string> absaetze =
                listenwarnungen(tabelle.ergebnis(), aufruf_.optionen, false);
            for (const std::string& warnung : absaetze) melde(warnung);
            if (aufruf_.streng && !absaetze.empty()) {
                melde(std::string(tr("Mit --streng wäre keine DXF-Datei geschrieben worden.")));
                return fehlgeschlagen;
            }
            return erfolg;
        } catch (const std::exception& grund) {
            melde(ursacheVon(grund));
            return fehlgeschlagen;
        }
    }

private:
    // Standard input is read as it comes, named "-" as the user named it.
    Listenquelle listenquelle() const {
        return istStandardstrom(aufruf_.layerdatei) ? Listenquelle(stroeme_.ein, aufruf_.layerdatei)
                                                    : Listenquelle(aufruf_.layerdatei);
    }

    Umwandlungsergebnis inDatei(const Listenquelle& liste) {
        return valdrome::umwandeln(aufruf_.optionen, liste, aufruf_.dxfdatei, konfigdatei_,
                                   [this](const Umwandlungsergebnis& e) { pruefe(e); });
    }

    // The DXF file for standard output is held whole in memory until the run has
    // succeeded, so that a failure writes nothing there. Its size is bounded: the
    // 16-bit handle counter allows at most 28671 records, each of bounded length.
    Umwandlungsergebnis aufStandardausgabe(const Listenquelle& liste) {
        Speicher speicher;
        const Umwandlungsergebnis ergebnis =
            valdrome::umwandeln(aufruf_.optionen, liste, speicher, konfigdatei_);
        pruefe(ergebnis);
        stroeme_.dxf.write(speicher.bytes().data(), static_cast<std::streamsize>(speicher.bytes().size()));
        stroeme_.dxf.flush();
        if (!stroeme_.dxf) {
            throw Umwandlungsfehler(
                std::string(zuUebersetzen("Die Standardausgabe kann nicht geschrieben werden.")));
        }
        return ergebnis;
    }

    // With --streng anything the run would warn of is a failure, and nothing
    // is written: the same paragraphs, on one line.
    void pruefe(const Umwandlungsergebnis& ergebnis) const {
        if (!aufruf_.streng) return;
        const std::vector<std::string> absaetze = listenwarnungen(ergebnis, aufruf_.optionen, false);
        if (absaetze.empty()) return;
        std::string text;
        for (const std::string& absatz : absaetze) text += absatz + " ";
        throw Umwandlungsfehler(text +
                                std::string(tr("Mit --streng wird keine DXF-Datei geschrieben.")));
    }

    // On standard error when the DXF file goes to standard output.
    void erfolgszeile(const Umwandlungsergebnis& ergebnis) const {
        std::ostream& ziel = istStandardstrom(aufruf_.dxfdatei) ? stroeme_.fehler : stroeme_.aus;
        const std::string_view zeile =
            ergebnis.beschreibungen
                ? zuUebersetzen("\"%1\" geschrieben: %2, %3, %4, mit Beschreibung.")
                : zuUebersetzen("\"%1\" geschrieben: %2, %3, %4.");
        ziel << tr(zeile, {alsUtf8(aufruf_.dxfdatei), layeranzahl(ergebnis.layer),
                           beschriftungsanzahl(ergebnis.beschriftungen),
                           herkunftDerAttribute(aufruf_, ergebnis, konfigdatei_)});
        if (ergebnis.kodierung.kodierung != Kodierung::Dos) {
            ziel << ' ' << tr("Die Layerliste wurde als %1 gelesen.",
                              {kodierungsname(ergebnis.kodierung.kodierung)});
        }
        ziel << '\n';
    }

    void melde(const std::string& text) const { stroeme_.fehler << "valdrome: " << text << '\n'; }

    const Aufruf& aufruf_;
    const Standardstroeme& stroeme_;
    const fs::path konfigdatei_;
};

// The mapping file on its own: its report on standard output, status 0 when
// AutoCAD takes every entry, 1 when not or when the file cannot be read.
int pruefeKonfigurationsdatei(const Aufruf& aufruf, const Standardstroeme& stroeme) {
    const fs::path datei = aufruf.konfigdatei.value_or(ValdromeConfPfad());
    try {
        const Konfigurationsbefund befund = pruefeKonfiguration(datei);
        stroeme.aus << tr("Zuordnungsdatei \"%1\":", {alsUtf8(datei)}) << '\n';
        for (const std::string& zeile : konfigurationsbericht(befund)) stroeme.aus << zeile << '\n';
        return befund.inOrdnung() ? erfolg : fehlgeschlagen;
    } catch (const std::exception& grund) {
        stroeme.fehler << "valdrome: " << ursacheVon(grund) << '\n';
        return fehlgeschlagen;
    }
}

}  // namespace

int befehlszeilenlauf(const std::vector<std::string>& argumente, const Standardstroeme& stroeme) {
    std::ostream& aus = stroeme.aus;
    std::ostream& fehler = stroeme.fehler;
    Aufruf aufruf;
    try {
        aufruf = leseAufruf(argumente);
    } catch (const Aufruffehler& grund) {
        fehler << "valdrome: " << grund.what() << "\n"
               << tr("Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit --hilfe)")
               << '\n';
        return falscherAufruf;
    }
    switch (aufruf.art) {
        case Aufruf::Art::Hilfe: aus << hilfetext(); return erfolg;
        case Aufruf::Art::Version: aus << version << '\n'; return erfolg;
        case Aufruf::Art::Umwandeln: return Befehlszeilenumwandlung(aufruf, stroeme).umwandeln();
        case Aufruf::Art::Vorschau: return Befehlszeilenumwandlung(aufruf, stroeme).vorschau();
        case Aufruf::Art::KonfigPruefen: return pruefeKonfigurationsdatei(aufruf, stroeme);
        case Aufruf::Art::Fenster: break;
    }
    fehler << "valdrome: " << tr("Ohne Argumente öffnet sich das Fenster.") << '\n';
    return falscherAufruf;
}

int ohneBildschirm(std::ostream& fehler) {
    fehler << "valdrome: "
           << tr("Kein Bildschirm (DISPLAY und WAYLAND_DISPLAY sind leer): Hier kann sich kein "
                 "Fenster öffnen.")
           << '\n'
           << tr("Ohne Fenster umwandeln: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI (mehr mit "
                 "--hilfe)")
           << '\n';
    return falscherAufruf;
}

}  // namespace valdrome
