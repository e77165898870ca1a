#include "dxf/ErzeugteSaetze.h"

#include <string>

namespace valdrome::dxf {

namespace {
constexpr std::string_view layerTabelle = "2";
constexpr std::string_view plotstilPlatzhalter = "F";
constexpr std::string_view modellbereich = "1F";
}  // namespace

void schreibeLayer(DxfAusgabe& aus, std::string_view handle, std::string_view name,
                   std::string_view farbe, std::string_view linientyp,
                   std::string_view linienstaerke) {
    aus.schlicht(0, "LAYER");
    aus.schlicht(5, handle);
    aus.schlicht(330, layerTabelle);
    aus.schlicht(100, "AcDbSymbolTableRecord");
    aus.schlicht(100, "AcDbLayerTableRecord");
    aus.schlicht(2, name);
    aus.schlicht(70, "0");
    aus.schlicht(62, farbe);
    aus.schlicht(6, linientyp);
    aus.schlicht(370, linienstaerke);
    aus.schlicht(390, plotstilPlatzhalter);
}

void schreibeBeschriftung(DxfAusgabe& aus, std::string_view handle, std::string_view layer,
                          std::int16_t y) {
    aus.schlicht(0, "TEXT");
    aus.schlicht(5, handle);
    aus.schlicht(330, modellbereich);
    aus.schlicht(100, "AcDbEntity");
    aus.schlicht(8, layer);
    aus.schlicht(100, "AcDbText");
    aus.schlicht(10, "0");
    aus.schlicht(20, std::to_string(y));
    aus.schlicht(30, "0");
    aus.schlicht(40, "2.5");
    aus.schlicht(1, layer);
    aus.schlicht(100, "AcDbText");
}

}  // namespace valdrome::dxf
