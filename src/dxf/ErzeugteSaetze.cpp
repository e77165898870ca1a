/*
 * Writes the two records that come from the layer list, a LAYER and a TEXT label in model space,
 * each from a template built on first use and then filled with the caller's strings in one write
 * per template.
 */
#include "dxf/ErzeugteSaetze.h"

#include <charconv>
#include <iterator>

#include "dxf/Beschreibung.h"
#include "dxf/Handles.h"

namespace valdrome::dxf {

void schreibeLayer(DxfAusgabe& aus, std::string_view handle, std::string_view name,
                   std::string_view farbe, std::string_view linientyp,
                   std::string_view linienstaerke, std::string_view beschreibung) {
    // The template is built on the first call and kept. Its five open values take handle, name,
    // colour, linetype and lineweight in that order, and 70 is written as the text "0".
    static const Satzvorlage layer({
        {0, "LAYER"},
        {5, offen},  // handle
        {330, handles::layerTabelle},
        {100, "AcDbSymbolTableRecord"},
        {100, "AcDbLayerTableRecord"},
        {2, offen},  // name
        {70, "0"},
        {62, offen},   // colour
        {6, offen},    // linetype
        {370, offen},  // lineweight
        {390, handles::plotstilPlatzhalter},
    });
    aus.schreibe(layer, {handle, name, farbe, linientyp, linienstaerke});
    // Without a description no extended data follows.
    if (beschreibung.empty()) return;
    static const Satzvorlage erweitert({
        {1001, beschreibungsanwendung},
        {1000, ""},
        {1000, offen},  // description
    });
    aus.schreibe(erweitert, {beschreibung});
}

void schreibeBeschriftung(DxfAusgabe& aus, std::string_view handle, std::string_view layer,
                          std::int16_t y) {
    // The layer name fills two open values, the entity's layer (8) and its text (1), so each label
    // shows the name of the layer it lies on.
    static const Satzvorlage beschriftung({
        {0, "TEXT"},
        {5, offen},  // handle
        {330, handles::modellbereich},
        {100, "AcDbEntity"},
        {8, offen},  // layer
        {100, "AcDbText"},
        {10, "0"},
        {20, offen},  // y
        {30, "0"},
        {40, "2.5"},
        {1, offen},  // layer
        {100, "AcDbText"},
    });
    // Eight bytes hold any int16 with its sign, -32768 being the longest, so to_chars always has
    // room; y = -15 gives a view of the three bytes "-15".
    char zahl[8];
    const std::string_view yText(zahl, static_cast<std::size_t>(
                                           std::to_chars(std::begin(zahl), std::end(zahl), y).ptr - zahl));
    aus.schreibe(beschriftung, {handle, layer, yText, layer});
}

}  // namespace valdrome::dxf
