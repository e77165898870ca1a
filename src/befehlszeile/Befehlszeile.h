#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// What the program was asked to do on its command line.
struct Aufruf {
    enum class Art { Fenster, Umwandeln, Vorschau, KonfigPruefen, Hilfe, Version };
    // How --vorschau prints the layer table.
    enum class Vorschauform { Tabelle, Csv };
    Art art = Art::Fenster;
    Vorschauform vorschauform = Vorschauform::Tabelle;

    Umwandlungsoptionen optionen;
    std::filesystem::path layerdatei;
    std::filesystem::path dxfdatei;
    // The mapping file given with --konfig (or --konfig-pruefen); without it,
    // the one beside the program.
    std::optional<std::filesystem::path> konfigdatei;
    bool ohneKonfig = false;  // the built-in tables, whatever files exist
    bool ersetzen = false;    // an existing DXF file may be replaced
    bool still = false;       // no line on success
    bool streng = false;      // a list that stops before its end fails the conversion

    bool operator==(const Aufruf&) const = default;
};

// "-" as the layer list stands for standard input, as the DXF file for standard
// output; after "--" too. A file of that name is "./-".
bool istStandardstrom(const std::filesystem::path& pfad);

// A command line the program does not understand; the text says why, in the
// language of the run.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit Aufruffehler(std::string_view text) : std::runtime_error(std::string(text)) {}
};

// Reads the arguments after the program's name: UTF-8 on Windows, the bytes the
// system passed elsewhere. No argument at all asks for the window. Throws
// Aufruffehler for an unknown setting, a missing or extra path, or an
// identifier that is not one character of code page 1252.
Aufruf leseAufruf(const std::vector<std::string>& argumente);

// The usage text of --hilfe, in the language of the run, made from the same
// table as the reader: a usage line, then per setting "  -x, --name, --english"
// and its text (on the next line where the names are long).
std::string hilfetext();

// One argument that names an existing file and is no setting: a list dropped
// on the program's icon, or opened with it. The window opens with it and
// converts it, where there is a screen; else it stays a usage error.
std::optional<std::filesystem::path> listeFuersFenster(const std::vector<std::string>& argumente);

}  // namespace valdrome
