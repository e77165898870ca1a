#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "dxf/DxfAusgabe.h"
#include "grundtypen/Senke.h"

namespace valdrome::test {

// Keeps in memory what is written to it.
class Speichersenke final : public Senke {
public:
    void schreibe(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// The bytes that `schreiben` writes through a DxfAusgabe.
template <typename Schreiben>
std::string geschrieben(Schreiben schreiben) {
    Speichersenke senke;
    dxf::DxfAusgabe aus(senke);
    schreiben(aus);
    return std::move(senke.text);
}

}  // namespace valdrome::test
