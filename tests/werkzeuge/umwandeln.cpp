// Runs one conversion from the command line, for tests that drive the core from
// outside: other DXF readers, memory and fault tests.
//
//   valdrome_umwandeln [EINSTELLUNG ...] LAYERLISTE DXFDATEI [KONFIGDATEI]
//
// EINSTELLUNG: --kurz --ebene1 --ebene2 --beschriftung --stift --strich --farbe
//              --kennung1=X --kennung2=X --kennung3=X (X may be empty)
// Without KONFIGDATEI the built-in tables are used. Exit status 0 on success;
// on failure the cause goes to standard error and the status is 1.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "plattform/Fehler.h"

namespace {

bool einstellen(valdrome::Umwandlungsoptionen& o, const std::string& arg) {
    if (arg == "--kurz") o.LangeLayernamen = false;
    else if (arg == "--ebene1") o.Ebene1 = true;
    else if (arg == "--ebene2") o.Ebene2 = true;
    else if (arg == "--beschriftung") o.Beschriftung = true;
    else if (arg == "--stift") o.StiftUebernehmen = true;
    else if (arg == "--strich") o.StrichUebernehmen = true;
    else if (arg == "--farbe") o.FarbeUebernehmen = true;
    else if (arg.starts_with("--kennung1=")) o.KennungE1 = arg.substr(11);
    else if (arg.starts_with("--kennung2=")) o.KennungE2 = arg.substr(11);
    else if (arg.starts_with("--kennung3=")) o.KennungE3 = arg.substr(11);
    else return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    valdrome::Umwandlungsoptionen optionen;
    std::vector<std::string> pfade;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--")) {
            if (!einstellen(optionen, arg)) {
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
