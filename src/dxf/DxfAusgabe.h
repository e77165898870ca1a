#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grundtypen/Senke.h"

namespace valdrome::dxf {

// The value of a pair that a Satzvorlage leaves open.
struct Offen {};
inline constexpr Offen offen;

// One code/value pair of a generated record, written as it is: code and value
// with no blank added, an integer in decimal. Kept small: a run fills thousands
// of lists of them. Group codes fit in 16 bits.
struct Paar {
    std::int16_t code;
    bool istZahl = false;
    bool istOffen = false;
    int zahl = 0;
    std::string_view text;

    constexpr Paar(int c, std::string_view t) : code(static_cast<std::int16_t>(c)), text(t) {}
    constexpr Paar(int c, int z) : code(static_cast<std::int16_t>(c)), istZahl(true), zahl(z) {}
    constexpr Paar(int c, Offen) : code(static_cast<std::int16_t>(c)), istOffen(true) {}
};

// The pairs of a record whose values are fixed but for a few, put together
// once into the bytes between those values, each open value's code line
// included. Formatting the pairs of each LAYER record anew took 16% of the
// instructions of a conversion of 28,671 layers (bench/, built-in tables;
// callgrind); with the template, and the handle held by its counter, the
// conversion takes 12% fewer.
class Satzvorlage {
public:
    explicit Satzvorlage(std::initializer_list<Paar> paare);

private:
    friend class DxfAusgabe;
    // The fixed bytes, piece after piece, and room for a block more, so that
    // each piece is copied in whole blocks (DxfAusgabe.cpp).
    std::string bytes_;
    std::vector<std::size_t> enden_;  // where each piece ends: one more than the open values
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

    // A record from a template and its open values in their order, in one
    // write as the pairs would be. Throws std::invalid_argument when the
    // number of values is not that of the open pairs.
    void schreibe(const Satzvorlage& vorlage, std::initializer_list<std::string_view> werte);

private:
    Senke& senke_;
    std::string satz_;  // the pairs being put together, kept for its memory
};

}  // namespace valdrome::dxf
