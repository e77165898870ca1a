#include "dxf/ErzeugteSaetze.h"

#include "dxf/Beschreibung.h"
#include "dxf/Handles.h"

namespace valdrome::dxf {

void schreibeLayer(DxfAusgabe& aus, std::string_view handle, std::string_view name,
                   std::string_view farbe, std::string_view linientyp,
                   std::string_view linienstaerke, std::string_view beschreibung) {
    aus.schreibe({
        {0, "LAYER"},
        {5, handle},
        {330, handles::layerTabelle},
        {100, "AcDbSymbolTableRecord"},
        {100, "AcDbLayerTableRecord"},
        {2, name},
        {70, "0"},
        {62, farbe},
        {6, linientyp},
        {370, linienstaerke},
        {390, handles::plotstilPlatzhalter},
    });
    if (beschreibung.empty()) return;
    aus.schreibe({
        {1001, beschreibungsanwendung},
        {1000, ""},
        {1000, beschreibung},
    });
}

void schreibeBeschriftung(DxfAusgabe& aus, std::string_view handle, std::string_view layer,
                          std::int16_t y) {
    aus.schreibe({
        {0, "TEXT"},
        {5, handle},
        {330, handles::modellbereich},
        {100, "AcDbEntity"},
        {8, layer},
        {100, "AcDbText"},
        {10, "0"},
        {20, y},
        {30, "0"},
        {40, "2.5"},
        {1, layer},
        {100, "AcDbText"},
    });
}

}  // namespace valdrome::dxf
