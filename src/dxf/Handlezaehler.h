#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "dxf/Handles.h"

namespace valdrome::dxf {

// Numbers the generated records of one run. Handles are 16-bit signed, as the
// drawing's reader expects: the first is 1001 (hex), the last possible 7FFF.
class Handlezaehler {
public:
    static constexpr std::int16_t anfang = 0x1000;
    // How many records one run can number, LAYER and TEXT together.
    static constexpr int hoechstzahl = std::numeric_limits<std::int16_t>::max() - anfang;

    // The handle of the next record, in upper-case hexadecimal, valid until
    // the next call. Throws Umwandlungsfehler::ueberlauf when the counter
    // would pass 7FFF.
    std::string_view naechster();

private:
    std::int16_t wert_ = anfang;
    // Held here rather than returned as a string of its own, as a run takes
    // one for each of thousands of records. Counted on as text: formatting
    // each number anew made a conversion of 28,671 layers (bench/, built-in
    // tables) take 1.2% more instructions (callgrind).
    std::array<char, 4> text_{'1', '0', '0', '0'};
};

// Every handle of the fixed text lies below the seed, so the generated ones,
// which start above it, never repeat one of them.
static_assert(handles::wert(handles::handseed) < Handlezaehler::anfang + 1);
// Every handle has four hex digits, as its text is counted on in place.
static_assert(Handlezaehler::anfang == 0x1000);

}  // namespace valdrome::dxf
