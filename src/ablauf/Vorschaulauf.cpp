/*
 * Builds what a preview window shows: the options are read from the window, the list is previewed
 * with the window's mapping file, and a std::exception thrown on the way becomes the cause text in
 * place of a table.
 */
#include "ablauf/Vorschaulauf.h"

#include <exception>

#include "umwandlung/Vorschau.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"

namespace valdrome {

Vorschaustand vorschauFuer(const std::filesystem::path& liste, const Ausgangsfenster& fenster) {
    Vorschaustand stand;
    try {
        const Umwandlungsoptionen optionen = fenster.optionen();
        // The table is built from the preview result together with the options that produced it.
        stand.tabelle.emplace(vorschau(optionen, liste, fenster.konfigdatei()), optionen);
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
