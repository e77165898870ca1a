/*
 * Writes the fixed pairs that open and close a symbol table and open each of its records, all as
 * Form::fest. A table is written as tabellenkopf, then per record satzanfang followed by its own
 * pairs, then tabellenende.
 */
#include "dxf/Symboltabelle.h"

namespace valdrome::dxf {

void tabellenkopf(DxfAusgabe& aus, std::string_view name, std::string_view handle, int anzahl) {
    aus.schreibe(Form::fest, {
        {0, "TABLE"},
        {2, name},
        {5, handle},
        {330, "0"},
        {100, "AcDbSymbolTable"},
        {70, anzahl},
    });
}

void tabellenende(DxfAusgabe& aus) { aus.schreibe(Form::fest, {{0, "ENDTAB"}}); }

void satzanfang(DxfAusgabe& aus, std::string_view typ, std::string_view handle,
                std::string_view tabelle, std::string_view unterklasse) {
    aus.schreibe(Form::fest, {
        {0, typ},
        {5, handle},
        {330, tabelle},
        {100, "AcDbSymbolTableRecord"},
        {100, unterklasse},
    });
}

}  // namespace valdrome::dxf
