#pragma once

#include <string>

#include "dxf/DxfAusgabe.h"
#include "grundtypen/Senke.h"

namespace valdrome::test {

// The bytes that `schreiben` writes through a DxfAusgabe.
template <typename Schreiben>
std::string geschrieben(Schreiben schreiben) {
    Speicher senke;
    dxf::DxfAusgabe aus(senke);
    schreiben(aus);
    return senke.bytes();
}

}  // namespace valdrome::test
