#pragma once

#include <cstdint>
#include <string>

namespace valdrome::dxf {

// Numbers the generated records of one run. Handles are 16-bit signed, as the
// drawing's reader expects: the first is 1001 (hex), the last possible 7FFF.
class Handlezaehler {
public:
    static constexpr std::int16_t anfang = 4096;

    // The handle of the next record, in upper-case hexadecimal. Throws
    // Umwandlungsfehler when the counter would pass 7FFF.
    std::string naechster();

private:
    std::int16_t wert_ = anfang;
};

}  // namespace valdrome::dxf
