// Runs one conversion from the command line, for tests that drive the core from
// outside: other DXF readers, memory and fault tests.
//
//   valdrome_umwandeln [EINSTELLUNG ...] LAYERLISTE DXFDATEI [KONFIGDATEI]
//
// EINSTELLUNG: the words of support/Einstellungen.h, e.g. --kurz or --kennung1=X
// Without KONFIGDATEI the built-in tables are used. Exit status 0 on success;
// on failure the cause goes to standard error and the status is 1.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "plattform/Fehler.h"
#include "support/Einstellungen.h"

int main(int argc, char** argv) {
    valdrome::Umwandlungsoptionen optionen;
    std::vector<std::string> pfade;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--")) {
            if (!valdrome::test::einstellen(optionen, arg)) {
                std::cerr << "unknown setting " << arg << '\n';
                return 2;
            }
        } else {
            pfade.push_back(arg);
        }
    }
    if (pfade.size() < 2 || pfade.size() > 3) {
        std::cerr << "usage: valdrome_umwandeln [settings] LIST DXF [CONFIG]\n";
        return 2;
    }
    const std::string konfig = pfade.size() == 3 ? pfade[2] : std::string();
    try {
        valdrome::umwandeln(optionen, pfade[0], pfade[1], konfig);
    } catch (const valdrome::Umwandlungsfehler& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
