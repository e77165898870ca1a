#include <string_view>

#include "dxf/FesteBloecke.h"
#include "dxf/Handles.h"
#include "dxf/Symboltabelle.h"

namespace valdrome::dxf {

namespace {

using Text = std::string_view;

// Handles named twice in this block: a table by its head and its records, the
// text style "Standard" by its record and the dimension style.
constexpr Text blockRecordTabelle = "1";
constexpr Text styleTabelle = "3";
constexpr Text appidTabelle = "9";
constexpr Text dimstyleTabelle = "A";
constexpr Text textstilStandard = "11";

void textstil(DxfAusgabe& aus, Text handle, Text name, int flags, Text schrift) {
    satzanfang(aus, "STYLE", handle, styleTabelle, "AcDbTextStyleTableRecord");
    aus.schreibe(Form::fest, {
        {2, name},
        {70, flags},
        {40, "0.0"},
        {41, "1.0"},
        {50, "0.0"},
        {71, 0},
        {42, "2.5"},
        {3, schrift},
        {4, ""},
    });
}

void schreibeStyleTabelle(DxfAusgabe& aus) {
    tabellenkopf(aus, "STYLE", styleTabelle, 2);
    textstil(aus, textstilStandard, "Standard", 0, "txt");
    // Nameless style for the shape file of complex linetypes.
    textstil(aus, "6D", "", 1, "ltypeshp.shx");
    tabellenende(aus);
}

void leereTabelle(DxfAusgabe& aus, Text name, Text handle) {
    tabellenkopf(aus, name, handle, 0);
    tabellenende(aus);
}

void schreibeAppidTabelle(DxfAusgabe& aus) {
    tabellenkopf(aus, "APPID", appidTabelle, 1);
    satzanfang(aus, "APPID", "12", appidTabelle, "AcDbRegAppTableRecord");
    aus.schreibe(Form::fest, {{2, "ACAD"}, {70, 0}});
    tabellenende(aus);
}

// The values of "ISO-25" repeat the header's dimension variables; code 340
// names the text style "Standard" by its handle.
void schreibeDimstyleTabelle(DxfAusgabe& aus) {
    tabellenkopf(aus, "DIMSTYLE", dimstyleTabelle, 1);
    aus.schreibe(Form::fest, {{100, "AcDbDimStyleTable"}, {71, 0}});
    aus.schreibe(Form::fest, {
        {0, "DIMSTYLE"},
        {105, "27"},
        {330, dimstyleTabelle},
        {100, "AcDbSymbolTableRecord"},
        {100, "AcDbDimStyleTableRecord"},
        {2, "ISO-25"},
        {70, 0},
        {41, "2.5"},
        {42, "0.625"},
        {43, "3.75"},
        {44, "1.25"},
        {73, 0},
        {74, 0},
        {77, 1},
        {78, 8},
        {140, "2.5"},
        {141, "2.5"},
        {143, "0.03937007874016"},
        {147, "0.625"},
        {171, 3},
        {172, 1},
        {271, 2},
        {272, 2},
        {274, 3},
        {278, 44},
        {283, 0},
        {284, 8},
        {340, textstilStandard},
    });
    tabellenende(aus);
}

// A block record has no code 70: its name is followed by its layout's handle.
void blockSatz(DxfAusgabe& aus, Text handle, Text name, Text layout) {
    satzanfang(aus, "BLOCK_RECORD", handle, blockRecordTabelle, "AcDbBlockTableRecord");
    aus.schreibe(Form::fest, {{2, name}, {340, layout}});
}

void schreibeBlockRecordTabelle(DxfAusgabe& aus) {
    tabellenkopf(aus, "BLOCK_RECORD", blockRecordTabelle, 1);
    blockSatz(aus, handles::modellbereich, "*Model_Space", handles::layoutModell);
    blockSatz(aus, handles::papierbereich, "*Paper_Space", handles::layout1);
    blockSatz(aus, handles::papierbereich0, "*Paper_Space0", handles::layout2);
    tabellenende(aus);
}

// Start of a BLOCK or ENDBLK entity; only the paper space block is marked 67 1.
void blockEntitaet(DxfAusgabe& aus, Text typ, Text handle, Text satz, bool papier) {
    aus.schreibe(Form::fest, {{0, typ}, {5, handle}, {330, satz}, {100, "AcDbEntity"}});
    if (papier) {
        aus.schreibe(Form::fest, {{67, 1}});
    }
    aus.schreibe(Form::fest, {{8, "0"}});
}

void block(DxfAusgabe& aus, Text name, Text anfang, Text ende, Text satz, bool papier) {
    blockEntitaet(aus, "BLOCK", anfang, satz, papier);
    aus.schreibe(Form::fest, {
        {100, "AcDbBlockBegin"},
        {2, name},
        {70, 0},
        {10, "0.0"},
        {20, "0.0"},
        {30, "0.0"},
        {3, name},
        {1, ""},
    });
    blockEntitaet(aus, "ENDBLK", ende, satz, papier);
    aus.schreibe(Form::fest, {{100, "AcDbBlockEnd"}});
}

void blocksAbschnitt(DxfAusgabe& aus) {
    aus.schreibe(Form::fest, {{0, "SECTION"}, {2, "BLOCKS"}});
    block(aus, "*Model_Space", "20", "21", handles::modellbereich, false);
    block(aus, "*Paper_Space", "52", "53", handles::papierbereich, true);
    block(aus, "*Paper_Space0", "57", "58", handles::papierbereich0, false);
    aus.schreibe(Form::fest, {{0, "ENDSEC"}});
}

}  // namespace

void DXFMitte(DxfAusgabe& aus) {
    tabellenende(aus);  // the LAYER table opened by block A
    schreibeStyleTabelle(aus);
    leereTabelle(aus, "VIEW", "6");
    leereTabelle(aus, "UCS", "7");
    schreibeAppidTabelle(aus);
    schreibeDimstyleTabelle(aus);
    schreibeBlockRecordTabelle(aus);
    aus.schreibe(Form::fest, {{0, "ENDSEC"}});  // TABLES
    blocksAbschnitt(aus);
    // Left open: the TEXT labels go here, and block C closes the section.
    aus.schreibe(Form::fest, {{0, "SECTION"}, {2, "ENTITIES"}});
}

}  // namespace valdrome::dxf
