#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "grundtypen/Fehler.h"
#include "plattform/Pfadtext.h"
#include "umwandlung/Umwandlung.h"
#include "wortlaut/Ursache.h"

namespace valdrome::test {

// The system's own text for a cause, as it is on every machine.
inline std::string systemeigen(const std::error_code& ursache) { return ursache.message(); }

// A failure as the tests of the conversion read it: in the message's one form,
// in the language of the run (German unless a test chose another), with the
// system's own text for its cause.
inline std::string meldung(const Umwandlungsfehler& fehler) { return wortlaut(fehler, systemeigen); }

// Runs a conversion that must fail and returns its message; one that succeeds
// fails the test.
inline std::string fehlerBeim(const Umwandlungsoptionen& optionen, const std::filesystem::path& liste,
                              const std::filesystem::path& dxf,
                              const std::filesystem::path& konfig = {}) {
    try {
        umwandeln(optionen, liste, dxf, konfig);
    } catch (const Umwandlungsfehler& fehler) {
        return meldung(fehler);
    }
    ADD_FAILURE() << "the conversion into " << alsUtf8(dxf) << " did not fail";
    return {};
}

}  // namespace valdrome::test
