#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "grundtypen/Senke.h"

namespace valdrome::dxf {

// One code/value pair. A text value is written exactly as it stands; an integer
// value is written in decimal, aligned where the form asks for it. Kept small:
// a run fills thousands of lists of them. Group codes fit in 16 bits.
struct Paar {
    std::int16_t code;
    bool istZahl = false;
    int zahl = 0;
    std::string_view text;

    constexpr Paar(int c, std::string_view t) : code(static_cast<std::int16_t>(c)), text(t) {}
    constexpr Paar(int c, int z) : code(static_cast<std::int16_t>(c)), istZahl(true), zahl(z) {}
};

// How the lines of a pair are laid out.
enum class Form {
    fest,      // fixed text: code right-aligned in three columns, integers by their code
    schlicht,  // generated records: code and value as they are, no blank added
};

// The output of a run: every pair is two whole lines, each followed by CR LF.
// Bytes pass unchanged; the list and the DXF file share code page 1252.
class DxfAusgabe {
public:
    explicit DxfAusgabe(Senke& senke) : senke_(senke) {}

    // The pairs in one write to the sink, as a run writes thousands of records.
    void schreibe(Form form, std::initializer_list<Paar> paare);

private:
    Senke& senke_;
    std::string satz_;  // the pairs being put together, kept for its memory
};

// Width to which the formatting rule right-aligns an integer value of this
// group code; 0 where the value is written as it stands.
int ganzzahlBreite(int code);

}  // namespace valdrome::dxf
