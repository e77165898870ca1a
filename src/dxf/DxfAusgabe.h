#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "grundtypen/Senke.h"

namespace valdrome::dxf {

// One code/value pair of a generated record, written as it is: code and value
// with no blank added, an integer in decimal. Kept small: a run fills thousands
// of lists of them. Group codes fit in 16 bits.
struct Paar {
    std::int16_t code;
    bool istZahl = false;
    int zahl = 0;
    std::string_view text;

    constexpr Paar(int c, std::string_view t) : code(static_cast<std::int16_t>(c)), text(t) {}
    constexpr Paar(int c, int z) : code(static_cast<std::int16_t>(c)), istZahl(true), zahl(z) {}
};

// The output of a run: every pair is two whole lines, each followed by CR LF.
// Bytes pass unchanged; the list and the DXF file share code page 1252.
class DxfAusgabe {
public:
    explicit DxfAusgabe(Senke& senke) : senke_(senke) {}

    // Finished lines, the fixed blocks, in one write as they stand.
    void schreibe(std::string_view zeilen) { senke_.schreibe(zeilen); }

    // The pairs of a record in one write to the sink, as a run writes
    // thousands of records.
    void schreibe(std::initializer_list<Paar> paare);

private:
    Senke& senke_;
    std::string satz_;  // the pairs being put together, kept for its memory
};

}  // namespace valdrome::dxf
