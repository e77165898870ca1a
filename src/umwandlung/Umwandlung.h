#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "grundtypen/Senke.h"
#include "layers/Kodierung.h"
#include "umwandlung/Attributwahl.h"
#include "umwandlung/Layernamenpruefung.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// A list whose reading stopped at a line before its end, with lines after it
// that are not empty: what they hold is missing from the DXF file.
struct Listenabbruch {
    std::size_t zeile = 0;       // where reading stopped, counted from 1
    std::string satzart;         // that line's record kind, empty for an empty line
    std::size_t ungelesen = 0;   // lines from there on, empty ones left out
    std::size_t mitKennung = 0;  // of those, the ones that begin with an identifier
};

// The layer list of a run: a file by its path, or a stream that is read as it
// comes (standard input, also a pipe), with the name its messages give it ("-").
// Either is read once, from its beginning to where reading ends.
struct Listenquelle {
    Listenquelle(std::filesystem::path datei) : pfad(std::move(datei)) {}
    Listenquelle(std::istream& ein, std::filesystem::path name) : pfad(std::move(name)), strom(&ein) {}

    std::filesystem::path pfad;
    std::istream* strom = nullptr;  // null for the file at pfad
};

// What a run wrote.
struct Umwandlungsergebnis {
    std::size_t layer = 0;           // LAYER records from the list
    std::size_t beschriftungen = 0;  // TEXT labels
    bool konfiguriert = false;       // attributes came from the mapping file
    bool beschreibungen = false;     // each layer's other name as its description
    std::optional<Listenabbruch> abbruch;
    Namensbefund namen;              // what AutoCAD would make of the names written
    Kodierungsbefund kodierung;      // how the list was read
    std::filesystem::path konfigdatei;         // the mapping file read, if any
    std::vector<Zuordnungsmangel> zuordnung;  // its values AutoCAD does not take
};

// One LAYER record as a run writes it (code page 1252), the line of the list it
// comes from, and the lines of the mapping file its values came from (0 for
// none). Valid during the call that tells it.
struct Layereintrag {
    std::size_t zeile = 0;
    std::string_view name;
    Layerattribute attribute;
    std::string_view beschreibung;  // empty: none
};
using Layerbeobachter = std::function<void(const Layereintrag&)>;

// Looks at the result once the DXF file is complete, before it appears at its
// path; throwing keeps it from appearing, and the exception goes on to the caller.
using Abschlusspruefung = std::function<void(const Umwandlungsergebnis&)>;

// Converts the layer list into the DXF file: block A, one LAYER record per layer,
// block B, on request one TEXT label per layer, block C. Attributes come from the
// mapping file when it exists at the given path, else from the built-in tables;
// the file is looked for and read once, at the start of the run.
//
// The DXF file appears whole or not at all; an existing file there is replaced
// only when the new one is complete. The layer list is only read, and once: the
// LAYER records are written as it is read, and what the labels need is kept
// meanwhile. Any failure throws Umwandlungsfehler with a readable cause.
Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                              const std::filesystem::path& dxfdatei,
                              const std::filesystem::path& konfigdatei,
                              const Abschlusspruefung& pruefung = {});

// The same into any sink, which keeps what was written up to a failure; each
// LAYER record is told to the observer as it is written.
Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                              Senke& dxf, const std::filesystem::path& konfigdatei,
                              const Layerbeobachter& beobachter = {});

}  // namespace valdrome
