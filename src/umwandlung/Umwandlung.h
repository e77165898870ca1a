#pragma once

#include <cstddef>
#include <filesystem>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// What a run wrote.
struct Umwandlungsergebnis {
    std::size_t layer = 0;           // LAYER records from the list
    std::size_t beschriftungen = 0;  // TEXT labels
    bool konfiguriert = false;       // attributes came from the mapping file
};

// Converts the layer list into the DXF file: block A, one LAYER record per layer,
// block B, on request one TEXT label per layer, block C. Attributes come from the
// mapping file when it exists at the given path, else from the built-in tables;
// the file is looked for and read once, at the start of the run.
//
// The DXF file appears whole or not at all; an existing file there is replaced
// only when the new one is complete. The layer list is only read. Any failure
// throws Umwandlungsfehler with a readable cause.
Umwandlungsergebnis umwandeln(const Umwandlungsoptionen& optionen,
                              const std::filesystem::path& layerdatei,
                              const std::filesystem::path& dxfdatei,
                              const std::filesystem::path& konfigdatei);

}  // namespace valdrome
