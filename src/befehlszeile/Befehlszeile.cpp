/*
 * Reads the program's arguments into an Aufruf and writes the help that lists the same settings.
 * The settings come from two tables: the rows of the window's control table that carry a command
 * name, and the run settings below that the window does not show. Both are merged at compile time
 * into `befehle`, grouped by section, and a static_assert checks that no name or letter is used
 * twice. `Leser` walks the arguments once, sets each setting it meets and collects the paths, then
 * checks the whole call by its kind. `hilfetext` walks `befehle` in the same order to build the
 * help.
 */
#include "befehlszeile/Befehlszeile.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "ablauf/Steuerelemente.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace fs = std::filesystem;

namespace {

// A path given as an argument, as the file system names it.
fs::path argumentAlsPfad(const std::string& argument) {
#ifdef _WIN32
    // On Windows the argument's bytes are taken as UTF-8 through a u8string, so the path converts
    // them to wide characters; elsewhere the bytes pass unchanged.
    return fs::path(std::u8string(argument.begin(), argument.end()));
#else
    return fs::path(argument);
#endif
}

// Indexed by the Abschnitt value cast to size_t, both by the builder of `befehle` and by
// `hilfetext`, so the titles must follow the enum's order; the builder visits only as many
// sections as this array has.
constexpr std::array<std::string_view, 4> abschnittstitel{
    zuUebersetzen("Layernamen:"),
    zuUebersetzen("Layerformat:"),
    zuUebersetzen("Layerkennung (X ist ein Zeichen der Codepage 1252 oder leer):"),
    zuUebersetzen("Ausgabe:"),
};

// "--name"; built by appending, since "--" + name trips a false warning of GCC 12.
std::string mitStrichen(std::string_view name) {
    std::string text = "--";
    text += name;
    return text;
}

// An empty value converts to zero bytes and is accepted; "ä" is two bytes in UTF-8 but one in
// CP1252 and is accepted; "ab" gives two bytes, and a character outside CP1252 gives no bytes, and
// both throw.
std::string kennung(std::string_view name, const std::string& wert) {
    const std::optional<std::string> bytes = utf8AlsCp1252(wert);
    if (!bytes || bytes->size() > 1) {
        throw Aufruffehler(tr("%1 braucht ein Zeichen der Codepage 1252 oder nichts, nicht \"%2\".",
                              {mitStrichen(name), wert}));
    }
    return *bytes;
}

// A setting of the run itself, which the window does not show, and what it does.
struct Laufeinstellung {
    Befehlsnamen befehl;
    // Receives the text after "=" or the next argument, or an empty string when the setting got no
    // value.
    void (*setzen)(Aufruf&, const std::string&);
};

using enum Abschnitt;

// Each entry gives the short letter (0 for none), the German and English long names, the value's
// placeholder, the section and the help; a trailing true lets the value be left out.
constexpr Laufeinstellung laufeinstellungen[] = {
    // All the switches of the layer format that the window shows.
    {{'a', "alle-attribute", "all-attributes", {}, Layerformat,
      zuUebersetzen("Stift, Strich und Farbe übernehmen")},
     [](Aufruf& a, const std::string&) {
         // Only rows that have a command name, lie in the Layerformat section and can be chosen
         // are selected; identifier rows, which cannot be chosen, are left untouched.
         for (const Steuerelementeintrag& element : steuerelemente) {
             const Einstellung& e = element.einstellung;
             if (element.befehl.vorhanden() && element.befehl.abschnitt == Layerformat &&
                 e.waehlbar()) {
                 e.waehleIn(a.optionen);
             }
         }
     }},
    {{0, "konfig", "config", zuUebersetzen("DATEI"), Layerformat,
      zuUebersetzen("die Zuordnungen aus DATEI statt aus valdrome.cfg neben\ndem Programm")},
     [](Aufruf& a, const std::string& w) { a.konfigdatei = argumentAlsPfad(w); }},
    {{0, "konfig-pruefen", "check-config", zuUebersetzen("DATEI"), Layerformat,
      zuUebersetzen("nur die Zuordnungsdatei prüfen, die eine Umwandlung nähme\n"
                    "(oder DATEI): jeden Eintrag mit seiner Zeile und ob\n"
                    "AutoCAD ihn annimmt, und die Zeilen, die nicht gelesen\n"
                    "werden; Rückgabewert 1, wenn AutoCAD einen nicht annimmt"),
      true},
     [](Aufruf& a, const std::string& w) {
         // The kind changes only from the window's default, so an earlier --hilfe or --version
         // keeps its kind; without "=" the mapping file stays the one a conversion would take.
         if (a.art == Aufruf::Art::Fenster) a.art = Aufruf::Art::KonfigPruefen;
         if (!w.empty()) a.konfigdatei = argumentAlsPfad(w);
     }},
    {{0, "vorschau", "preview", "csv", Ausgabe,
      zuUebersetzen("keine Datei schreiben, sondern die Layertabelle zeigen,\n"
                    "die sie hielte: je Layer Zeile, Name, Farbe, Linientyp,\n"
                    "Linienstärke und Befund; mit =csv als CSV (UTF-8,\n"
                    "Trennzeichen \";\" auf Deutsch, \",\" auf Englisch)"),
      true},
     [](Aufruf& a, const std::string& w) {
         // Only no value or exactly "csv" is accepted; the form is set even when an earlier
         // setting has already fixed the kind.
         if (!w.empty() && w != "csv") {
             throw Aufruffehler(tr("--vorschau nimmt nur \"=csv\", nicht \"%1\".", {w}));
         }
         if (a.art == Aufruf::Art::Fenster) a.art = Aufruf::Art::Vorschau;
         a.vorschauform = w.empty() ? Aufruf::Vorschauform::Tabelle : Aufruf::Vorschauform::Csv;
     }},
    {{0, "ohne-konfig", "no-config", {}, Layerformat,
      zuUebersetzen("die eingebauten Tabellen, auch wenn valdrome.cfg\nvorhanden ist")},
     [](Aufruf& a, const std::string&) { a.ohneKonfig = true; }},
    {{'e', "ersetzen", "replace", {}, Ausgabe,
      zuUebersetzen("eine vorhandene DXFDATEI ersetzen; ohne diese\n"
                    "Einstellung bleibt sie unberührt und der Aufruf\nscheitert")},
     [](Aufruf& a, const std::string&) { a.ersetzen = true; }},
    {{0, "streng", "strict", {}, Ausgabe,
      zuUebersetzen("eine Layerliste, die vor ihrem Ende abbricht, oder ein\n"
                    "Layername, den AutoCAD nicht so übernimmt, ist ein\n"
                    "Fehlschlag: nichts wird geschrieben")},
     [](Aufruf& a, const std::string&) { a.streng = true; }},
    {{'q', "still", "quiet", {}, Ausgabe, zuUebersetzen("keine Zeile nach dem Erfolg")},
     [](Aufruf& a, const std::string&) { a.still = true; }},
    {{'h', "hilfe", "help", {}, Ausgabe, zuUebersetzen("diese Hilfe zeigen")},
     [](Aufruf& a, const std::string&) { a.art = Aufruf::Art::Hilfe; }},
    // Help wins over the version, and both over everything else (a check of
    // the mapping file above does not set the kind when they came first).
    {{0, "version", "version", {}, Ausgabe, zuUebersetzen("die Version zeigen")},
     [](Aufruf& a, const std::string&) {
         // Since --hilfe assigns its kind without condition, help wins in either order: "--version
         // --hilfe" and "--hilfe --version" both show the help.
         if (a.art != Aufruf::Art::Hilfe) a.art = Aufruf::Art::Version;
     }},
};

// A setting as the command line knows it: a row of the window's table that the
// command line names, or a setting of the run.
struct Befehl {
    // Always set; exactly one of the two pointers below is set as well.
    const Befehlsnamen* namen = nullptr;
    const Einstellung* einstellung = nullptr;  // else `lauf`
    const Laufeinstellung* lauf = nullptr;

    // A run setting calls its own function; a choosable row selects its value in the options; any
    // other row is an identifier, written through its member pointer after `kennung` has checked
    // it, with the error naming the German long name.
    void setzen(Aufruf& aufruf, const std::string& wert) const {
        if (lauf != nullptr) {
            lauf->setzen(aufruf, wert);
        } else if (einstellung->waehlbar()) {
            einstellung->waehleIn(aufruf.optionen);
        } else {
            aufruf.optionen.*einstellung->kennung = kennung(namen->lang, wert);
        }
    }
};

// Every run setting counts, and each window row adds one when it has a command name (vorhanden()
// converts to 0 or 1).
constexpr std::size_t anzahlBefehle() {
    std::size_t n = std::size(laufeinstellungen);
    for (const Steuerelementeintrag& element : steuerelemente) n += element.befehl.vorhanden();
    return n;
}

// All settings of the command line in the order of its help: group by group,
// those of the window's table first, each part in the order of its table.
constexpr std::array<Befehl, anzahlBefehle()> befehle = [] {
    // Runs at compile time: for each section in title order it places the window's rows first and
    // then the run settings, each in the order of its table; only settings whose section lies
    // below the number of titles are placed.
    std::array<Befehl, anzahlBefehle()> liste{};
    std::size_t n = 0;
    for (std::size_t abschnitt = 0; abschnitt < abschnittstitel.size(); ++abschnitt) {
        const auto imAbschnitt = [abschnitt](const Befehlsnamen& namen) {
            return static_cast<std::size_t>(namen.abschnitt) == abschnitt;
        };
        for (const Steuerelementeintrag& element : steuerelemente) {
            if (element.befehl.vorhanden() && imAbschnitt(element.befehl)) {
                liste[n++] = {&element.befehl, &element.einstellung, nullptr};
            }
        }
        for (const Laufeinstellung& lauf : laufeinstellungen) {
            if (imAbschnitt(lauf.befehl)) liste[n++] = {&lauf.befehl, nullptr, &lauf};
        }
    }
    return liste;
}();

// No name or letter stands for two settings.
constexpr bool eindeutig() {
    // Pairs are compared once each; the German and English long names must not be empty, and a
    // letter of 0 means none and is never compared. Each of a's names is checked against both of
    // b's, so one setting's German name may not equal another's English name, while a single
    // setting may use the same word for both (version).
    for (std::size_t i = 0; i < befehle.size(); ++i) {
        const Befehlsnamen& a = *befehle[i].namen;
        if (a.lang.empty() || a.englisch.empty()) return false;
        for (std::size_t j = i + 1; j < befehle.size(); ++j) {
            const Befehlsnamen& b = *befehle[j].namen;
            if (a.kurz != 0 && a.kurz == b.kurz) return false;
            for (std::string_view name : {a.lang, a.englisch}) {
                if (name == b.lang || name == b.englisch) return false;
            }
        }
    }
    return true;
}

// Stops the build when a name or letter is used twice, so the lookups below can return the first
// match.
static_assert(eindeutig(), "every name and letter of the command line must name one setting");

// A linear search that accepts the German or the English name.
const Befehl* langeEinstellung(std::string_view name) {
    for (const Befehl& b : befehle) {
        if (b.namen->lang == name || b.namen->englisch == name) return &b;
    }
    return nullptr;
}

// The check against 0 keeps a letter of 0 from ever matching a setting that has no letter.
const Befehl* kurzeEinstellung(char buchstabe) {
    for (const Befehl& b : befehle) {
        if (b.namen->kurz != 0 && b.namen->kurz == buchstabe) return &b;
    }
    return nullptr;
}

[[noreturn]] void unbekannt(const std::string& argument) {
    throw Aufruffehler(tr("Unbekannte Einstellung \"%1\".", {argument}));
}

// Reads the arguments one by one, settings and paths in any order, as getopt
// does; "--" ends the settings, so that a path may begin with a hyphen.
class Leser {
public:
    // Holds only a reference to the arguments, so they must outlive the reader; `leseAufruf` uses
    // it at once.
    explicit Leser(const std::vector<std::string>& argumente) : argumente_(argumente) {}

    Aufruf lies() {
        bool nurPfade = false;
        // `naechstes_` is a member, so `wertFuer` can take the following argument as a value and
        // the loop skips it.
        for (naechstes_ = 0; naechstes_ < argumente_.size();) {
            const std::string& argument = argumente_[naechstes_++];
            // A lone "-" names a standard stream and is a path, not a setting, and so is every
            // argument after "--".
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
        // The name lies between "--" and the first "=": for "--konfig=a.cfg" `gleich` is 8, so 6
        // characters from 2 give "konfig"; without "=" the rest of the argument is the name.
        // "--=x" yields an empty name, which no setting has.
        const std::string name = argument.substr(2, gleich == std::string::npos ? gleich : gleich - 2);
        const Befehl* befehl = langeEinstellung(name);
        if (befehl == nullptr) unbekannt(argument);
        // An optional value comes only after "=" and is otherwise empty; a setting without a value
        // rejects "="; a required value comes after "=" or else from the next argument.
        if (befehl->namen->wertFrei) {
            befehl->setzen(aufruf_, gleich == std::string::npos ? std::string()
                                                               : argument.substr(gleich + 1));
        } else if (befehl->namen->wert.empty()) {
            if (gleich != std::string::npos) {
                throw Aufruffehler(tr("%1 nimmt keinen Wert.", {mitStrichen(name)}));
            }
            befehl->setzen(aufruf_, {});
        } else if (gleich != std::string::npos) {
            befehl->setzen(aufruf_, argument.substr(gleich + 1));
        } else {
            befehl->setzen(aufruf_, wertFuer(name));
        }
    }

    // Letters may stand together ("-kb"); none of them takes a value.
    void kurz(const std::string& argument) {
        // Each letter is looked up and set in turn, so "-qh" sets quiet and then help; an unknown
        // letter is reported alone as "-x".
        for (std::size_t i = 1; i < argument.size(); ++i) {
            const Befehl* befehl = kurzeEinstellung(argument[i]);
            if (befehl == nullptr) unbekannt(std::string{'-', argument[i]});
            befehl->setzen(aufruf_, {});
        }
    }

    // The next argument is taken as it is, even when it begins with a hyphen: "--konfig --still"
    // names the file "--still".
    const std::string& wertFuer(const std::string& name) {
        if (naechstes_ == argumente_.size()) {
            throw Aufruffehler(tr("%1 braucht einen Wert.", {mitStrichen(name)}));
        }
        return argumente_[naechstes_++];
    }

    // Help, version and the check of the mapping file return before any path is checked, so with
    // them extra paths are ignored, and --konfig with --ohne-konfig is rejected only for a preview
    // or a conversion.
    Aufruf abschliessen() {
        if (aufruf_.art == Aufruf::Art::KonfigPruefen) {
            // Its file follows "=": a path beside it would be taken for a list.
            if (!pfade_.empty()) {
                throw Aufruffehler(tr("--konfig-pruefen nimmt keine Pfade; die Zuordnungsdatei "
                                      "folgt nach \"=\"."));
            }
            if (aufruf_.ohneKonfig) {
                throw Aufruffehler(tr("--konfig-pruefen und --ohne-konfig schließen einander aus."));
            }
        }
        if (aufruf_.art != Aufruf::Art::Fenster && aufruf_.art != Aufruf::Art::Vorschau) {
            return aufruf_;
        }
        if (aufruf_.konfigdatei && aufruf_.ohneKonfig) {
            throw Aufruffehler(tr("--konfig und --ohne-konfig schließen einander aus."));
        }
        if (aufruf_.art == Aufruf::Art::Vorschau) {
            // A preview needs exactly one path, the layer list.
            if (pfade_.size() != 1) {
                throw Aufruffehler(pfade_.empty() ? tr("Die Layerliste fehlt.")
                                                  : tr("--vorschau nimmt nur die Layerliste."));
            }
            // An empty argument is collected as a path but rejected here and below.
            if (pfade_[0].empty()) throw Aufruffehler(tr("Ein Pfad ist leer."));
            aufruf_.layerdatei = argumentAlsPfad(pfade_[0]);
            return aufruf_;
        }
        if (pfade_.size() != 2) {
            if (pfade_.empty()) throw Aufruffehler(tr("Layerliste und DXF-Datei fehlen."));
            if (pfade_.size() == 1) throw Aufruffehler(tr("Die DXF-Datei fehlt."));
            throw Aufruffehler(tr("Mehr als zwei Pfade angegeben."));
        }
        if (pfade_[0].empty() || pfade_[1].empty()) throw Aufruffehler(tr("Ein Pfad ist leer."));
        // The default kind becomes a conversion only here, once both paths are present and neither
        // is empty.
        aufruf_.art = Aufruf::Art::Umwandeln;
        aufruf_.layerdatei = argumentAlsPfad(pfade_[0]);
        aufruf_.dxfdatei = argumentAlsPfad(pfade_[1]);
        return aufruf_;
    }

    const std::vector<std::string>& argumente_;
    std::size_t naechstes_ = 0;
    // Every argument that is not a setting, in the order given.
    std::vector<std::string> pfade_;
    // Starts as the default call, whose kind the settings above treat as the window's.
    Aufruf aufruf_;
};

}  // namespace

Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    // No arguments give the default call, which opens the window.
    if (argumente.empty()) return {};
    return Leser(argumente).lies();
}

std::optional<fs::path> listeFuersFenster(const std::vector<std::string>& argumente) {
    // Only a single argument that does not begin with a hyphen can name a list for the window, so
    // "-" and any setting are left to the command line.
    if (argumente.size() != 1 || argumente.front().starts_with("-")) return std::nullopt;
    const fs::path liste = argumentAlsPfad(argumente.front());
    std::error_code fehler;
    // The error_code overload reports a missing or unreachable path as no file, without throwing.
    if (!fs::is_regular_file(liste, fehler)) return std::nullopt;
    return liste;
}

// The whole path is compared, so "./-" names a file called "-".
bool istStandardstrom(const fs::path& pfad) { return pfad == "-"; }

namespace {

// The column where the help text of every setting begins.
constexpr std::size_t hilfespalte = 25;

// "--kurz, --short", the name of the help's language first.
std::string namen(const Befehlsnamen& e, std::string_view wert) {
    // The names in the help's language come first, and the value is appended to each name:
    // "--vorschau[=csv], --preview[=csv]".
    const bool englisch = sprache() == Sprache::Englisch;
    std::string text;
    for (std::string_view name : {englisch ? e.englisch : e.lang, englisch ? e.lang : e.englisch}) {
        // When both names are the same word, it is written once: "--version", not "--version,
        // --version".
        if (!text.empty() && name == e.lang && name == e.englisch) break;
        if (!text.empty()) text += ", ";
        text += mitStrichen(name);
        if (!wert.empty()) text += (e.wertFrei ? "[=" : "=") + std::string(wert) + (e.wertFrei ? "]" : "");
    }
    return text;
}

// "  -k, --kurz, --short  text", further lines of the text under its first;
// names that leave less than two blanks before the column put the text on the
// next line, as GNU's programs do and help2man reads.
void hilfezeile(const Befehlsnamen& e, std::string& text) {
    // "  -q, " and six blanks have the same width, so long names line up whether or not a letter
    // exists.
    std::string zeile = e.kurz != 0 ? std::string("  -") + e.kurz + ", " : std::string(6, ' ');
    zeile += namen(e, e.wert.empty() ? std::string_view() : tr(e.wert));
    // "      --ohne-konfig, --no-config" is 32 characters, and 32 plus 2 exceeds 25, so its text
    // starts on the next line, indented to the column; shorter names are padded with blanks to the
    // column.
    if (zeile.size() + 2 > hilfespalte) zeile += '\n' + std::string(hilfespalte, ' ');
    else zeile.resize(hilfespalte, ' ');
    std::string_view hilfe = tr(e.hilfe);
    // Each line break in the translated help starts a new line indented to the column; the part
    // after the last break is appended below.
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

// The usage, then one title for each section followed by its settings, then fixed notes on the
// standard streams, the reading of the list, the values, the layer names and the return values.
std::string hilfetext() {
    std::string text(tr(R"(Aufruf: valdrome [EINSTELLUNGEN] LAYERLISTE DXFDATEI
  oder: valdrome [LAYERLISTE]
  oder: valdrome --vorschau[=csv] [EINSTELLUNGEN] LAYERLISTE

Wandelt eine Allplan-Layerliste in eine AutoCAD-2000-DXF-Datei mit denselben
Layern um. Ohne Argumente öffnet sich das Fenster; mit LAYERLISTE und DXFDATEI
wandelt das Programm ohne Fenster um und braucht keinen Bildschirm. Mit einer
LAYERLISTE allein öffnet sich das Fenster und wandelt sie um, als wäre sie auf
ihm abgelegt worden. Ohne Bildschirm ist beides ein falscher Aufruf.
)"));
    // Starts empty, so the first setting always writes its section's title; since `befehle` is
    // grouped by section, each title appears once.
    std::optional<Abschnitt> abschnitt;
    for (const Befehl& b : befehle) {
        if (b.namen->abschnitt != abschnitt) {
            abschnitt = b.namen->abschnitt;
            text += '\n';
            text += tr(abschnittstitel[static_cast<std::size_t>(*abschnitt)]);
            text += '\n';
        }
        hilfezeile(*b.namen, text);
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
)");
    // How the list is read: layers/Kodierung.h.
    text += tr(R"(
Die Layerliste und die Zuordnungsdatei werden in der DOS-Codepage gelesen, in
der Allplan sie schreibt, oder in UTF-8 oder UTF-16, wenn ein Editor sie so
gespeichert hat: eine Datei mit Byte-Order-Mark in dessen Kodierung, eine ohne
als UTF-8, wenn sie gültiges UTF-8 ist und ein Zeichen aus mehreren Bytes
enthält (eine Liste in der DOS-Codepage mit Umlauten ist das praktisch nie).
Spalten zählen dann Zeichen, und die Erfolgszeile nennt die Kodierung. Ein
Zeichen, das die Codepage 1252 der DXF-Datei nicht kennt, steht dort als "_";
eine Warnung nennt es mit seiner Zeile (mit --streng ein Fehlschlag).
)");
    // What AutoCAD accepts as a layer's values: dxf/Layerwerte.h.
    text += tr(R"(
Die Werte der Zuordnungsdatei, die Layer der Liste tragen, werden mit dem
verglichen, was AutoCAD annimmt: eine Farbe von 1 bis 255 oder -1 bis -255,
eine Linienstärke -3 oder eine der Linienstärken von AutoCAD, ein Linientyp,
den die DXF-Datei definiert. Die Werte bleiben, wie sie eingestellt sind; eine
Warnung auf der Standardfehlerausgabe (auch mit --still) nennt die Zeile, den
Wert, was AutoCAD erwartet und wie viele Layer ihn tragen. Der Rückgabewert
bleibt 0, mit --streng ist es ein Fehlschlag.
)");
    // What AutoCAD accepts as a layer name: umwandlung/Layernamenpruefung.h.
    text += tr(R"(
Jeder Layername wird, wie er geschrieben wird, mit dem verglichen, was AutoCAD
annimmt: Er ist nicht leer, hat höchstens 255 Zeichen, keines der Zeichen
< > / \ " : ; ? * | , = ` und kein Steuerzeichen (sonst öffnet AutoCAD die
Datei nicht), kein Leerzeichen am Anfang oder Ende (AutoCAD entfernt es), und
keine zwei Namen sind gleich, ohne Rücksicht auf Groß- und Kleinschreibung,
auch nicht mit dem Layer "0", den jede DXF-Datei hat (AutoCAD übernimmt nur den
ersten). Die Namen bleiben, wie die Layerliste sie ergibt; eine Warnung auf der
Standardfehlerausgabe (auch mit --still) nennt die Namen, ihre Zeilen und was
AutoCAD mit ihnen tut. Der Rückgabewert bleibt 0, mit --streng ist es ein
Fehlschlag.
)");
    // These codes are the ones that `Aufruffehler` and a failed conversion lead to on the command
    // line.
    text += tr(R"(
Rückgabewert:
  0  umgewandelt (oder Hilfe, Version)
  1  Umwandlung fehlgeschlagen; der Grund steht auf der Standardfehlerausgabe
  2  falscher Aufruf
)");
    return text;
}

}  // namespace valdrome
