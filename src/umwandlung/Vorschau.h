#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// One LAYER record of the file a run would write, as it would hold it (code
// page 1252): the line of the list, the name, the values, the description
// (empty: none) and the lines of the mapping file the values came from (0 for
// none).
struct Vorschauzeile {
    std::size_t zeile = 0;
    std::string name;
    std::string farbe;
    std::string linientyp;
    std::string linienstaerke;
    std::string beschreibung;
    std::size_t farbzeile = 0;
    std::size_t strichzeile = 0;
    std::size_t stiftzeile = 0;

    bool operator==(const Vorschauzeile&) const = default;
};

// The layer table of a run and what the run would report. A row is labelled
// when its index is below ergebnis.beschriftungen.
struct Vorschau {
    std::vector<Vorschauzeile> zeilen;
    Umwandlungsergebnis ergebnis;
};

// The run itself, with the same reading and attribute choice, into no file:
// it fails where the conversion would fail, and writes nothing.
Vorschau vorschau(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                  const std::filesystem::path& konfigdatei);

}  // namespace valdrome
