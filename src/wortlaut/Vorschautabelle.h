#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "umwandlung/Umwandlungsoptionen.h"
#include "umwandlung/Vorschau.h"

namespace valdrome {

// The columns of the preview, in their order; the description only when the
// run writes descriptions.
enum class Vorschauspalte {
    Zeile,
    Name,
    Farbe,
    Linientyp,
    Linienstaerke,
    Beschreibung,
    Beschriftung,
    Befund,
};

// The layer table of a run as the user sees it, in the language of the run:
// the header and text of each cell, each row's findings in the words of the
// warnings after a run, and a line with the totals. Every window and the
// command line show this one table.
class Vorschautabelle {
public:
    Vorschautabelle(Vorschau vorschau, const Umwandlungsoptionen& optionen);

    const std::vector<Vorschauspalte>& spalten() const { return spalten_; }
    std::size_t zeilen() const { return vorschau_.zeilen.size(); }
    const Vorschauzeile& zeile(std::size_t index) const { return vorschau_.zeilen[index]; }
    const Umwandlungsergebnis& ergebnis() const { return vorschau_.ergebnis; }

    // A cell as shown: UTF-8, the lineweight in millimetres ("Vorgabe" for
    // -3), a colour of a layer that is off with "aus", a linetype the file does
    // not define said so, "ja" for a layer that is labelled.
    std::string text(std::size_t index, Vorschauspalte spalte) const;

    // A cell as the file holds it, in UTF-8: the colour number, the linetype's
    // name, the lineweight in hundredths of a millimetre.
    std::string wert(std::size_t index, Vorschauspalte spalte) const;

    // The row's swatch: AutoCAD's colour (0xRRGGBB) for its colour number;
    // none for a value that is no index colour.
    std::optional<std::uint32_t> farbfeld(std::size_t index) const;
    // The dashes of the row's linetype as the file defines them; none for a
    // linetype the file does not define.
    std::optional<std::vector<double>> strichmuster(std::size_t index) const;

    bool beschriftet(std::size_t index) const { return index < vorschau_.ergebnis.beschriftungen; }
    // The row's findings, "; " between two; empty when there are none.
    const std::string& befund(std::size_t index) const { return befunde_[index]; }
    std::size_t befundzeilen() const { return befundzeilen_; }

    // "28671 Layer, 28671 beschriftet, 3 mit Befund", then where the list
    // stopped early and why.
    std::string summe() const;

private:
    Vorschau vorschau_;
    Umwandlungsoptionen optionen_;
    std::vector<Vorschauspalte> spalten_;
    std::vector<std::string> befunde_;
    std::size_t befundzeilen_ = 0;
};

// A column's header, in the language of the run.
std::string spaltenkopf(Vorschauspalte spalte);

}  // namespace valdrome
