#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "grundtypen/Fehler.h"
#include "plattform/Pfadtext.h"
#include "umwandlung/Umwandlung.h"

namespace valdrome::test {

// Runs a conversion that must fail and returns its message; one that succeeds
// fails the test.
inline std::string fehlerBeim(const Umwandlungsoptionen& optionen, const std::filesystem::path& liste,
                              const std::filesystem::path& dxf,
                              const std::filesystem::path& konfig = {}) {
    try {
        umwandeln(optionen, liste, dxf, konfig);
    } catch (const Umwandlungsfehler& fehler) {
        return fehler.what();
    }
    ADD_FAILURE() << "the conversion into " << alsUtf8(dxf) << " did not fail";
    return {};
}

}  // namespace valdrome::test
