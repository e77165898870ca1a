/*
 * Turns the command line into an Aufruf and writes the help text, both driven by one table of
 * settings. Each table entry carries its own setter, so Leser only has to sort arguments into
 * paths, long settings and short letters and hand each value to the setter it names. When the
 * reader is done, abschliessen checks the collected paths and conflicts, except for a help or
 * version call. hilfetext walks the same table grouped by Abschnitt, so a new entry appears in the
 * help without further changes. listeFuersFenster and argumentAlsPfad decide how a single argument
 * opens the window and how argument bytes become paths.
 */
#include "app/Befehlszeile.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "app/Cp1252.h"
#include "app/Sprache.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// The groups of settings, in the order in which the help lists them.
enum class Abschnitt { Layernamen, Layerformat, Layerkennung, Ausgabe };

// Indexed by the numeric value of Abschnitt, so its order must match the enum; hilfetext walks
// these indices to group the table.
constexpr std::array<std::string_view, 4> abschnittstitel{
    zuUebersetzen("Layernamen:"),
    zuUebersetzen("Layerformat:"),
    zuUebersetzen("Layerkennung (X ist ein Zeichen der Codepage 1252 oder leer):"),
    zuUebersetzen("Ausgabe:"),
};

// One setting: its short letter (0 for none), its long name, its English long
// name (understood in every language, shown beside the German), the name of its
// value in the help (empty when it takes none; given as --name=WERT or
// --name WERT), its group and help text, and what it does. The help text may
// run over several lines; the help indents them under the first.
struct Einstellung {
    char kurz;
    std::string_view lang;
    std::string_view englisch;
    std::string_view wert;
    Abschnitt abschnitt;
    std::string_view hilfe;
    // Receives the value for settings that take one, and an empty string for the others.
    void (*setzen)(Aufruf&, const std::string&);
};

// "--name"; built by appending, since "--" + name trips a false warning of GCC 12.
std::string mitStrichen(std::string_view name) {
    std::string text = "--";
    text += name;
    return text;
}

// Accepts a value whose CP1252 form has at most one byte: "" gives an empty identifier and "ä" a
// single byte, while "ab" or text without a CP1252 form is refused with the setting's long German
// name.
std::string kennung(std::string_view name, const std::string& wert) {
    const std::optional<std::string> bytes = utf8AlsCp1252(wert);
    if (!bytes || bytes->size() > 1) {
        throw Aufruffehler(tr("%1 braucht ein Zeichen der Codepage 1252 oder nichts, nicht \"%2\".",
                              {mitStrichen(name), wert}));
    }
    return *bytes;
}

using A = Abschnitt;

// Setters run in the order the arguments come, so a repeated value setting keeps its last value;
// lookups return the first matching entry, and within a group the help lists entries in this
// order.
constexpr Einstellung einstellungen[] = {
    {'k', "kurz", "short", {}, A::Layernamen,
     zuUebersetzen("kurze Layernamen (Spalten 32 bis 39) statt der langen"),
     [](Aufruf& a, const std::string&) { a.optionen.LangeLayernamen = false; }},
    {'1', "ebene1", "level1", {}, A::Layernamen,
     zuUebersetzen("den Namen der Gruppe der Ebene 1 voranstellen"),
     [](Aufruf& a, const std::string&) { a.optionen.Ebene1 = true; }},
    {'2', "ebene2", "level2", {}, A::Layernamen,
     zuUebersetzen("den Namen der Gruppe der Ebene 2 voranstellen"),
     [](Aufruf& a, const std::string&) { a.optionen.Ebene2 = true; }},
    {'b', "beschriftung", "labels", {}, A::Layernamen,
     zuUebersetzen("auf jeden Layer eine Beschriftung mit seinem Namen setzen"),
     [](Aufruf& a, const std::string&) { a.optionen.Beschriftung = true; }},
    {'s', "stift", "pen", {}, A::Layerformat,
     zuUebersetzen("Linienstärke aus dem Stift übernehmen"),
     [](Aufruf& a, const std::string&) { a.optionen.StiftUebernehmen = true; }},
    {'t', "strich", "linetype", {}, A::Layerformat,
     zuUebersetzen("Linientyp aus dem Strich übernehmen"),
     [](Aufruf& a, const std::string&) { a.optionen.StrichUebernehmen = true; }},
    {'f', "farbe", "colour", {}, A::Layerformat, zuUebersetzen("Farbe übernehmen"),
     [](Aufruf& a, const std::string&) { a.optionen.FarbeUebernehmen = true; }},
    {'a', "alle-attribute", "all-attributes", {}, A::Layerformat,
     zuUebersetzen("Stift, Strich und Farbe übernehmen"),
     [](Aufruf& a, const std::string&) {
         // The chained assignment sets all three attribute flags at once.
         a.optionen.StiftUebernehmen = a.optionen.StrichUebernehmen =
             a.optionen.FarbeUebernehmen = true;
     }},
    {0, "konfig", "config", zuUebersetzen("DATEI"), A::Layerformat,
     zuUebersetzen("die Zuordnungen aus DATEI statt aus valdrome.cfg neben\ndem Programm"),
     [](Aufruf& a, const std::string& w) { a.konfigdatei = argumentAlsPfad(w); }},
    {0, "ohne-konfig", "no-config", {}, A::Layerformat,
     zuUebersetzen("die eingebauten Tabellen, auch wenn valdrome.cfg\nvorhanden ist"),
     [](Aufruf& a, const std::string&) { a.ohneKonfig = true; }},
    {0, "kennung1", "identifier1", "X", A::Layerkennung,
     zuUebersetzen("Satzart der Gruppen der Ebene 1 (Vorgabe g)"),
     [](Aufruf& a, const std::string& w) { a.optionen.KennungE1 = kennung("kennung1", w); }},
    {0, "kennung2", "identifier2", "X", A::Layerkennung,
     zuUebersetzen("Satzart der Gruppen der Ebene 2 (Vorgabe b)"),
     [](Aufruf& a, const std::string& w) { a.optionen.KennungE2 = kennung("kennung2", w); }},
    {0, "kennung3", "identifier3", "X", A::Layerkennung,
     zuUebersetzen("Satzart der Layer (Vorgabe u)"),
     [](Aufruf& a, const std::string& w) { a.optionen.KennungE3 = kennung("kennung3", w); }},
    {'e', "ersetzen", "replace", {}, A::Ausgabe,
     zuUebersetzen("eine vorhandene DXFDATEI ersetzen; ohne diese\n"
                   "Einstellung bleibt sie unberührt und der Aufruf\nscheitert"),
     [](Aufruf& a, const std::string&) { a.ersetzen = true; }},
    {0, "streng", "strict", {}, A::Ausgabe,
     zuUebersetzen("eine Layerliste, die vor ihrem Ende abbricht, ist ein\n"
                   "Fehlschlag: nichts wird geschrieben"),
     [](Aufruf& a, const std::string&) { a.streng = true; }},
    {'q', "still", "quiet", {}, A::Ausgabe, zuUebersetzen("keine Zeile nach dem Erfolg"),
     [](Aufruf& a, const std::string&) { a.still = true; }},
    {'h', "hilfe", "help", {}, A::Ausgabe, zuUebersetzen("diese Hilfe zeigen"),
     [](Aufruf& a, const std::string&) { a.art = Aufruf::Art::Hilfe; }},
    // Help wins over the version, and both over everything else.
    {0, "version", "version", {}, A::Ausgabe, zuUebersetzen("die Version zeigen"),
     [](Aufruf& a, const std::string&) {
         // The help setter always overwrites, so "--help --version" and "--version --help" both
         // end as help.
         if (a.art != Aufruf::Art::Hilfe) a.art = Aufruf::Art::Version;
     }},
};

// Matches either the German or the English long name; nullptr for an unknown name.
const Einstellung* langeEinstellung(std::string_view name) {
    for (const Einstellung& e : einstellungen) {
        if (e.lang == name || e.englisch == name) return &e;
    }
    return nullptr;
}

// The check for 0 keeps a NUL character in an argument from matching an entry that has no short
// letter.
const Einstellung* kurzeEinstellung(char buchstabe) {
    for (const Einstellung& e : einstellungen) {
        if (e.kurz != 0 && e.kurz == buchstabe) return &e;
    }
    return nullptr;
}

// Always throws, so callers need no path after it.
[[noreturn]] void unbekannt(const std::string& argument) {
    throw Aufruffehler(tr("Unbekannte Einstellung \"%1\".", {argument}));
}

// Reads the arguments one by one, settings and paths in any order, as getopt
// does; "--" ends the settings, so that a path may begin with a hyphen.
class Leser {
public:
    // Keeps only a reference, so the argument vector must outlive the reader.
    explicit Leser(const std::vector<std::string>& argumente) : argumente_(argumente) {}

    // naechstes_ is a member so that wertFuer can take the following argument as a value; for
    // "--konfig a.cfg in.txt out.dxf" the loop sees a.cfg only as the value, and in.txt and
    // out.dxf become paths.
    Aufruf lies() {
        bool nurPfade = false;
        for (naechstes_ = 0; naechstes_ < argumente_.size();) {
            const std::string& argument = argumente_[naechstes_++];
            // A lone "-" is a path, and after "--" every argument is one, including a second "--".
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
        // Without "=" the length npos takes the rest; otherwise gleich - 2 is the length between
        // "--" and "=": "--konfig=x" has gleich 8, giving "konfig", and "--=x" gives an empty
        // name, which no entry matches.
        const std::string name = argument.substr(2, gleich == std::string::npos ? gleich : gleich - 2);
        const Einstellung* einstellung = langeEinstellung(name);
        if (einstellung == nullptr) unbekannt(argument);
        // A flag refuses any "=", even "--kurz="; a value setting takes the text after "=", which
        // may be empty, or else the next argument, even one beginning with "-".
        if (einstellung->wert.empty()) {
            if (gleich != std::string::npos) {
                throw Aufruffehler(tr("%1 nimmt keinen Wert.", {mitStrichen(name)}));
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
        // Every letter after the hyphen is looked up in turn; an unknown one is reported on its
        // own as "-x".
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const Einstellung* einstellung = kurzeEinstellung(argument[i]);
            if (einstellung == nullptr) unbekannt(std::string{'-', argument[i]});
            einstellung->setzen(aufruf_, {});
        }
    }

    // Advancing naechstes_ keeps the value from being read again as a path or setting.
    const std::string& wertFuer(const std::string& name) {
        if (naechstes_ == argumente_.size()) {
            throw Aufruffehler(tr("%1 braucht einen Wert.", {mitStrichen(name)}));
        }
        return argumente_[naechstes_++];
    }

    // A help or version call returns before any check, so stray paths or conflicting settings do
    // not stop it.
    Aufruf abschliessen() {
        if (aufruf_.art != Aufruf::Art::Fenster) return aufruf_;
        if (aufruf_.konfigdatei && aufruf_.ohneKonfig) {
            throw Aufruffehler(tr("--konfig und --ohne-konfig schließen einander aus."));
        }
        // Exactly two paths are needed, and an empty argument such as "" is refused as an empty
        // path.
        if (pfade_.size() != 2) {
            if (pfade_.empty()) throw Aufruffehler(tr("Layerliste und DXF-Datei fehlen."));
            if (pfade_.size() == 1) throw Aufruffehler(tr("Die DXF-Datei fehlt."));
            throw Aufruffehler(tr("Mehr als zwei Pfade angegeben."));
        }
        if (pfade_[0].empty() || pfade_[1].empty()) throw Aufruffehler(tr("Ein Pfad ist leer."));
        // Only a complete pair of paths turns the call into a conversion.
        aufruf_.art = Aufruf::Art::Umwandeln;
        aufruf_.layerdatei = argumentAlsPfad(pfade_[0]);
        aufruf_.dxfdatei = argumentAlsPfad(pfade_[1]);
        return aufruf_;
    }

    const std::vector<std::string>& argumente_;
    std::size_t naechstes_ = 0;
    std::vector<std::string> pfade_;
    Aufruf aufruf_;
};

}  // namespace

Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    // An empty argument list skips the reader, whose final check would refuse it for lacking both
    // paths.
    if (argumente.empty()) return {};
    return Leser(argumente).lies();
}

std::optional<fs::path> listeFuersFenster(const std::vector<std::string>& argumente) {
    // Only one argument that does not start with "-" and names a regular file qualifies; the
    // error_code overload turns a failed query into no list instead of an exception.
    if (argumente.size() != 1 || argumente.front().starts_with("-")) return std::nullopt;
    const fs::path liste = argumentAlsPfad(argumente.front());
    std::error_code fehler;
    if (!fs::is_regular_file(liste, fehler)) return std::nullopt;
    return liste;
}

fs::path argumentAlsPfad(const std::string& argument) {
#ifdef _WIN32
    // Arguments are taken as UTF-8 bytes, and building a u8string makes the path read them as
    // UTF-8 on Windows; elsewhere the bytes are used as they are.
    return fs::path(std::u8string(argument.begin(), argument.end()));
#else
    return fs::path(argument);
#endif
}

// Only the exact text "-" means a standard stream; "./-" is an ordinary file.
bool istStandardstrom(const fs::path& pfad) { return pfad == "-"; }

namespace {

// Column where every help text starts.
constexpr std::size_t hilfespalte = 25;

// "--kurz, --short", the name of the help's language first.
std::string namen(const Einstellung& e, std::string_view wert) {
    const bool englisch = sprache() == Sprache::Englisch;
    std::string text;
    // The help language's name comes first, and each name gets "=WERT" when the setting takes a
    // value.
    for (std::string_view name : {englisch ? e.englisch : e.lang, englisch ? e.lang : e.englisch}) {
        // Stops before the second name when German and English agree, so "--version" is listed
        // once.
        if (!text.empty() && name == e.lang && name == e.englisch) break;
        if (!text.empty()) text += ", ";
        text += mitStrichen(name);
        if (!wert.empty()) {
            text += '=';
            text += wert;
        }
    }
    return text;
}

// "  -k, --kurz, --short  text", further lines of the text under its first;
// names that leave less than two blanks before the column put the text on the
// next line, as GNU's programs do and help2man reads.
void hilfezeile(const Einstellung& e, std::string& text) {
    // Six blanks stand in for "  -k, " so long names line up whether or not a letter exists.
    std::string zeile = e.kurz != 0 ? std::string("  -") + e.kurz + ", " : std::string(6, ' ');
    zeile += namen(e, e.wert.empty() ? std::string_view() : tr(e.wert));
    // Names longer than 23 characters leave fewer than two blanks before column 25, so the text
    // moves to the next line: "  -k, --kurz, --short" has 21 characters and is padded to 25
    // instead.
    if (zeile.size() + 2 > hilfespalte) zeile += '\n' + std::string(hilfespalte, ' ');
    else zeile.resize(hilfespalte, ' ');
    std::string_view hilfe = tr(e.hilfe);
    // Each line break in the help text is followed by 25 blanks; the part after the last break is
    // appended below.
    for (std::size_t umbruch; (umbruch = hilfe.find('\n')) != std::string_view::npos;) {
        zeile += hilfe.substr(0, umbruch);
        zeile += '\n';
        zeile.append(hilfespalte, ' ');
        hilfe.remove_prefix(umbruch + 1);
    }
    text += zeile;
    text += hilfe;
    text += '\n';
}

}  // namespace

// The intro, then each group's title with its entries in table order, then the closing notes, all
// passed through tr.
std::string hilfetext() {
    std::string text(tr(R"(Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI
  oder: valdrome [LAYERLISTE]

Wandelt eine Allplan-Layerliste in eine AutoCAD-2000-DXF-Datei mit denselben
Layern um. Ohne Argumente öffnet sich das Fenster; mit LAYERLISTE und DXFDATEI
wandelt das Programm ohne Fenster um und braucht keinen Bildschirm. Mit einer
LAYERLISTE allein öffnet sich das Fenster und wandelt sie um, als wäre sie auf
ihm abgelegt worden. Ohne Bildschirm ist beides ein falscher Aufruf.
)"));
    // Each group scans the whole table; a group without entries would show only its title.
    for (std::size_t abschnitt = 0; abschnitt < abschnittstitel.size(); ++abschnitt) {
        text += '\n';
        text += tr(abschnittstitel[abschnitt]);
        text += '\n';
        for (const Einstellung& e : einstellungen) {
            if (static_cast<std::size_t>(e.abschnitt) == abschnitt) hilfezeile(e, text);
        }
    }
    text += tr(R"(
Einstellungen mit Wert nehmen ihn auch als nächstes Argument (--konfig DATEI).
Nach "--" ist jedes Argument ein Pfad.

"-" als LAYERLISTE liest die Standardeingabe, als DXFDATEI schreibt es die
DXF-Datei unverändert auf die Standardausgabe (erst wenn sie vollständig ist;
die Erfolgszeile geht dann auf die Standardfehlerausgabe). Auch nach "--";
eine Datei dieses Namens heißt "./-".

Die DXF-Datei entsteht ganz oder gar nicht: eine vorhandene Datei wird erst
ersetzt, wenn die neue vollständig geschrieben ist. Auf die Standardausgabe
wird nichts ersetzt. Die Layerliste wird nur gelesen.

Die Layerliste endet an ihrem Ende, an einer Zeile, die mit "eF" beginnt, oder
an der ersten Zeile, die leer ist oder deren erstes Zeichen keine der drei
Kennungen ist. Stehen danach noch Zeilen, die nicht leer sind, fehlen sie in
der DXF-Datei: eine Warnung auf der Standardfehlerausgabe (auch mit --still)
nennt die Zeile, den Grund und die Zahl der nicht gelesenen Zeilen. Der
Rückgabewert bleibt 0, mit --streng ist es ein Fehlschlag.

Rückgabewert:
  0  umgewandelt (oder Hilfe, Version)
  1  Umwandlung fehlgeschlagen; der Grund steht auf der Standardfehlerausgabe
  2  falscher Aufruf
)");
    return text;
}

}  // namespace valdrome
