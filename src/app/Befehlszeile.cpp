#include "app/Befehlszeile.h"

#include <array>
#include <functional>
#include <string_view>

#include "app/Cp1252.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// One setting: its short letter (0 for none), its long name, and whether it
// takes a value (--name=WERT or --name WERT).
struct Einstellung {
    char kurz;
    std::string_view lang;
    bool mitWert;
    std::function<void(Aufruf&, const std::string&)> setzen;
};

// "--name"; built by appending, since "--" + name trips a false warning of GCC 12.
std::string mitStrichen(std::string_view name) {
    std::string text = "--";
    text += name;
    return text;
}

std::string kennung(std::string_view name, const std::string& wert) {
    const std::optional<std::string> bytes = utf8AlsCp1252(wert);
    if (!bytes || bytes->size() > 1) {
        throw Aufruffehler(mitStrichen(name) + " braucht ein Zeichen der Codepage 1252 " +
                           "oder nichts, nicht \"" + wert + "\".");
    }
    return *bytes;
}

const std::array<Einstellung, 16>& einstellungen() {
    static const std::array<Einstellung, 16> liste{{
        {'k', "kurz", false, [](Aufruf& a, const std::string&) { a.optionen.LangeLayernamen = false; }},
        {'1', "ebene1", false, [](Aufruf& a, const std::string&) { a.optionen.Ebene1 = true; }},
        {'2', "ebene2", false, [](Aufruf& a, const std::string&) { a.optionen.Ebene2 = true; }},
        {'b', "beschriftung", false, [](Aufruf& a, const std::string&) { a.optionen.Beschriftung = true; }},
        {'s', "stift", false, [](Aufruf& a, const std::string&) { a.optionen.StiftUebernehmen = true; }},
        {'t', "strich", false, [](Aufruf& a, const std::string&) { a.optionen.StrichUebernehmen = true; }},
        {'f', "farbe", false, [](Aufruf& a, const std::string&) { a.optionen.FarbeUebernehmen = true; }},
        {'a', "alle-attribute", false,
         [](Aufruf& a, const std::string&) {
             a.optionen.StiftUebernehmen = a.optionen.StrichUebernehmen =
                 a.optionen.FarbeUebernehmen = true;
         }},
        {0, "kennung1", true, [](Aufruf& a, const std::string& w) { a.optionen.KennungE1 = kennung("kennung1", w); }},
        {0, "kennung2", true, [](Aufruf& a, const std::string& w) { a.optionen.KennungE2 = kennung("kennung2", w); }},
        {0, "kennung3", true, [](Aufruf& a, const std::string& w) { a.optionen.KennungE3 = kennung("kennung3", w); }},
        {0, "konfig", true, [](Aufruf& a, const std::string& w) { a.konfigdatei = argumentAlsPfad(w); }},
        {0, "ohne-konfig", false, [](Aufruf& a, const std::string&) { a.ohneKonfig = true; }},
        {'e', "ersetzen", false, [](Aufruf& a, const std::string&) { a.ersetzen = true; }},
        {'q', "still", false, [](Aufruf& a, const std::string&) { a.still = true; }},
        {'h', "hilfe", false, [](Aufruf& a, const std::string&) { a.art = Aufruf::Art::Hilfe; }},
    }};
    return liste;
}

const Einstellung* langeEinstellung(std::string_view name) {
    for (const Einstellung& e : einstellungen()) {
        if (e.lang == name) return &e;
    }
    return nullptr;
}

const Einstellung* kurzeEinstellung(char buchstabe) {
    for (const Einstellung& e : einstellungen()) {
        if (e.kurz != 0 && e.kurz == buchstabe) return &e;
    }
    return nullptr;
}

[[noreturn]] void unbekannt(const std::string& argument) {
    throw Aufruffehler("Unbekannte Einstellung \"" + argument + "\".");
}

// Reads the arguments one by one, settings and paths in any order, as getopt
// does; "--" ends the settings, so that a path may begin with a hyphen.
class Leser {
public:
    explicit Leser(const std::vector<std::string>& argumente) : argumente_(argumente) {}

    Aufruf lies() {
        bool nurPfade = false;
        for (naechstes_ = 0; naechstes_ < argumente_.size();) {
            const std::string& argument = argumente_[naechstes_++];
            if (nurPfade || argument == "-" || !argument.starts_with("-")) {
                pfade_.push_back(argument);
            } else if (argument == "--") {
                nurPfade = true;
            } else if (argument.starts_with("--")) {
                lang(argument);
            } else {
                kurz(argument);
            }
        }
        return abschliessen();
    }

private:
    void lang(const std::string& argument) {
        const std::size_t gleich = argument.find('=');
        const std::string name = argument.substr(2, gleich == std::string::npos ? gleich : gleich - 2);
        if (name == "version" && gleich == std::string::npos) {
            version_ = true;
            return;
        }
        const Einstellung* einstellung = langeEinstellung(name);
        if (einstellung == nullptr) unbekannt(argument);
        if (!einstellung->mitWert) {
            if (gleich != std::string::npos) {
                throw Aufruffehler(mitStrichen(name) + " nimmt keinen Wert.");
            }
            einstellung->setzen(aufruf_, {});
        } else if (gleich != std::string::npos) {
            einstellung->setzen(aufruf_, argument.substr(gleich + 1));
        } else {
            einstellung->setzen(aufruf_, wertFuer(name));
        }
    }

    // Letters may stand together ("-kb"); none of them takes a value.
    void kurz(const std::string& argument) {
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const Einstellung* einstellung = kurzeEinstellung(argument[i]);
            if (einstellung == nullptr) unbekannt(std::string{'-', argument[i]});
            einstellung->setzen(aufruf_, {});
        }
    }

    const std::string& wertFuer(const std::string& name) {
        if (naechstes_ == argumente_.size()) {
            throw Aufruffehler(mitStrichen(name) + " braucht einen Wert.");
        }
        return argumente_[naechstes_++];
    }

    Aufruf abschliessen() {
        if (aufruf_.art == Aufruf::Art::Hilfe) return aufruf_;
        if (version_) {
            aufruf_.art = Aufruf::Art::Version;
            return aufruf_;
        }
        if (aufruf_.konfigdatei && aufruf_.ohneKonfig) {
            throw Aufruffehler("--konfig und --ohne-konfig schließen einander aus.");
        }
        if (pfade_.size() != 2) {
            throw Aufruffehler(pfade_.size() < 2 ? "Layerliste und DXF-Datei fehlen."
                                                 : "Mehr als zwei Pfade angegeben.");
        }
        if (pfade_[0].empty() || pfade_[1].empty()) throw Aufruffehler("Ein Pfad ist leer.");
        aufruf_.art = Aufruf::Art::Umwandeln;
        aufruf_.layerdatei = argumentAlsPfad(pfade_[0]);
        aufruf_.dxfdatei = argumentAlsPfad(pfade_[1]);
        return aufruf_;
    }

    const std::vector<std::string>& argumente_;
    std::size_t naechstes_ = 0;
    std::vector<std::string> pfade_;
    bool version_ = false;
    Aufruf aufruf_;
};

}  // namespace

Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    if (argumente.empty()) return {};
    return Leser(argumente).lies();
}

fs::path argumentAlsPfad(const std::string& argument) {
#ifdef _WIN32
    return fs::path(std::u8string(argument.begin(), argument.end()));
#else
    return fs::path(argument);
#endif
}

std::string hilfetext() {
    return R"(Aufruf: valdrome
        valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI

Wandelt eine Allplan-Layerliste in eine AutoCAD-2000-DXF-Datei mit denselben
Layern um. Ohne Argumente öffnet sich das Fenster; mit LAYERLISTE und DXFDATEI
wandelt das Programm ohne Fenster um und braucht keinen Bildschirm.

Layernamen:
  -k, --kurz             kurze Layernamen (Spalten 32 bis 39) statt der langen
  -1, --ebene1           den Namen der Gruppe der Ebene 1 voranstellen
  -2, --ebene2           den Namen der Gruppe der Ebene 2 voranstellen
  -b, --beschriftung     auf jeden Layer eine Beschriftung mit seinem Namen setzen

Layerformat:
  -s, --stift            Linienstärke aus dem Stift übernehmen
  -t, --strich           Linientyp aus dem Strich übernehmen
  -f, --farbe            Farbe übernehmen
  -a, --alle-attribute   Stift, Strich und Farbe übernehmen
      --konfig=DATEI     die Zuordnungen aus DATEI statt aus valdrome.cfg neben
                         dem Programm
      --ohne-konfig      die eingebauten Tabellen, auch wenn valdrome.cfg
                         vorhanden ist

Layerkennung (X ist ein Zeichen der Codepage 1252 oder leer):
      --kennung1=X       Satzart der Gruppen der Ebene 1 (Vorgabe g)
      --kennung2=X       Satzart der Gruppen der Ebene 2 (Vorgabe b)
      --kennung3=X       Satzart der Layer (Vorgabe u)

Ausgabe:
  -e, --ersetzen         eine vorhandene DXFDATEI ersetzen; ohne diese
                         Einstellung bleibt sie unberührt und der Aufruf
                         scheitert
  -q, --still            keine Zeile nach dem Erfolg
  -h, --hilfe            diese Hilfe zeigen
      --version          die Version zeigen

Einstellungen mit Wert nehmen ihn auch als nächstes Argument (--konfig DATEI).
Nach "--" ist jedes Argument ein Pfad.

Die DXF-Datei entsteht ganz oder gar nicht: eine vorhandene Datei wird erst
ersetzt, wenn die neue vollständig geschrieben ist. Die Layerliste wird nur
gelesen.

Rückgabewert:
  0  umgewandelt (oder Hilfe, Version)
  1  Umwandlung fehlgeschlagen; der Grund steht auf der Standardfehlerausgabe
  2  falscher Aufruf
)";
}

}  // namespace valdrome
