/*
 * Checks a mapping file on its own. KonfigLesen reads it and passes each line it cannot read to
 * the callback, which collects it in ungelesen. Each entry that a file line gave becomes one
 * Eintrag, holding its selecting code and whether AutoCAD takes its value; the entries are sorted
 * by line at the end.
 */
#include "umwandlung/Konfigurationspruefung.h"

#include <algorithm>

#include "layers/Codenummer.h"

namespace valdrome {

Konfigurationsbefund pruefeKonfiguration(const std::filesystem::path& konfigdatei) {
    Konfigurationsbefund befund;
    const Zuordnungslisten listen =
        KonfigLesen(konfigdatei, [&befund](const UngeleseneZeile& zeile) {
            befund.ungelesen.push_back(
                {zeile.zeile, std::string(zeile.art), zeile.grund, std::string(zeile.anfang)});
        });
    using Art = Zuordnungsmangel::Art;
    using Werte = std::array<std::string, Zuordnungslisten::eintraege>;
    using Herkunft = std::array<Zuordnungslisten::Herkunft, Zuordnungslisten::eintraege>;
    const auto eintraege = [&](Art art, const Werte& werte, const Herkunft& herkunft) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            // A zeile of 0 means no line of the file gave this entry, so it is not listed.
            if (herkunft[i].zeile == 0) continue;
            const int nummer = static_cast<int>(i) + 1;
            std::optional<int> code;
            if (nummer <= hoechsteCodenummer) code = nummer;
            else if (art == Art::Farbe) code = hoechsteCodenummer - nummer;
            befund.eintraege.push_back({art, code, herkunft[i].zeile, werte[i],
                                        herkunft[i].abgeschnitten, nimmtAutoCAD(art, werte[i])});
        }
    };
    eintraege(Art::Linienstaerke, listen.stifte, listen.stiftherkunft);
    eintraege(Art::Linientyp, listen.striche, listen.strichherkunft);
    eintraege(Art::Farbe, listen.farben, listen.farbherkunft);
    std::sort(befund.eintraege.begin(), befund.eintraege.end(),
              [](const auto& a, const auto& b) { return a.zeile < b.zeile; });
    return befund;
}

}  // namespace valdrome
