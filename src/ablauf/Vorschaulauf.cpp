#include "ablauf/Vorschaulauf.h"

#include <exception>

#include "ablauf/Konfigurationspfad.h"
#include "umwandlung/Vorschau.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"

namespace valdrome {

Vorschaustand vorschauFuer(const std::filesystem::path& liste, const Umwandlungsoptionen& optionen) {
    Vorschaustand stand;
    try {
        stand.tabelle.emplace(vorschau(optionen, liste, ValdromeConfPfad()), optionen);
    } catch (const std::exception& fehler) {
        stand.fehler = ursacheVon(fehler);
    }
    return stand;
}

Meldungstext vorschaufehler(const std::string& ursache) {
    return {std::string(tr("Die Vorschau kann nicht gezeigt werden.")), std::string(tr("Fehler!")),
            Symbol::Fehler, Knoepfe::Ok, ursache};
}

}  // namespace valdrome
