/*
 * Builds the preview by running the conversion itself into a sink that drops every write, and
 * turning each LAYER record the run reports into a row.
 */
#include "umwandlung/Vorschau.h"

#include <string_view>

#include "grundtypen/Senke.h"

namespace valdrome {

namespace {

class Nirgends final : public Senke {
public:
    void schreibe(std::string_view) override {}
};

}  // namespace

Vorschau vorschau(const Umwandlungsoptionen& optionen, const Listenquelle& liste,
                  const std::filesystem::path& konfigdatei) {
    Vorschau v;
    Nirgends nirgends;
    // The entry's views last only for this call, so each one is copied into an owned string.
    v.ergebnis = umwandeln(optionen, liste, nirgends, konfigdatei, [&v](const Layereintrag& e) {
        v.zeilen.push_back({e.zeile, std::string(e.name), std::string(e.attribute.farbe),
                            std::string(e.attribute.linientyp),
                            std::string(e.attribute.linienstaerke), std::string(e.beschreibung),
                            e.attribute.farbzeile, e.attribute.strichzeile,
                            e.attribute.stiftzeile});
    });
    return v;
}

}  // namespace valdrome
