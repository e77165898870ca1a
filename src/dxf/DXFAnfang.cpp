/*
 * Writes the opening of the DXF file: the header, the CLASSES section, and then, inside a TABLES
 * section it opens, the complete VPORT and LTYPE tables and the start of the LAYER table with
 * layer "0". Every group goes out in Form::fest, and every handle is a fixed hexadecimal text.
 * satzanfang ties each record to its table by the table handle it is given. DXFAnfang leaves
 * TABLES and LAYER open, so the generated layer records must come next, and block B after them
 * closes both.
 */
#include <initializer_list>
#include <string_view>

#include "dxf/FesteBloecke.h"
#include "dxf/Handles.h"
#include "dxf/Kopfbereich.h"
#include "grundtypen/Layerwerte.h"
#include "dxf/Symboltabelle.h"

namespace valdrome::dxf {

namespace {

// The LTYPE table's handle. It serves both as the table head and as the owner passed to each
// linetype record, so the two stay equal.
constexpr std::string_view linientypTabelle = "5";

// One CLASS record: the four object classes used by the OBJECTS section.
void klasse(DxfAusgabe& aus, std::string_view satzname, std::string_view klassenname) {
    aus.schreibe(Form::fest, {
        {0, "CLASS"},
        {1, satzname},
        {2, klassenname},
        {3, "AutoCAD 2000"},
        {90, 0},
        {280, 0},
        {281, 0},
    });
}

void schreibeKlassen(DxfAusgabe& aus) {
    // The section wraps exactly four CLASS records, each written by klasse with the same fixed
    // values for codes 3, 90, 280 and 281.
    aus.schreibe(Form::fest, {{0, "SECTION"}, {2, "CLASSES"}});
    klasse(aus, "ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault");
    klasse(aus, "ACDBPLACEHOLDER", "AcDbPlaceHolder");
    klasse(aus, "LAYOUT", "AcDbLayout");
    klasse(aus, "DICTIONARYVAR", "AcDbDictionaryVar");
    aus.schreibe(Form::fest, {{0, "ENDSEC"}});
}

void schreibeVportTabelle(DxfAusgabe& aus) {
    // Handle 8 is both the table's handle and the owner of its only record, "*Active", which has
    // handle 7C.
    tabellenkopf(aus, "VPORT", "8", 2);
    satzanfang(aus, "VPORT", "7C", "8", "AcDbViewportTableRecord");
    aus.schreibe(Form::fest, {
        {2, "*Active"},
        {70, 0},
        {10, "0.0"},
        {20, "0.0"},
        {11, "1.0"},
        {21, "1.0"},
        {12, "547.5558157768714"},
        {22, "304.4769388713357"},
        {13, "0.0"},
        {23, "0.0"},
        {14, "10.0"},
        {24, "10.0"},
        {15, "10.0"},
        {25, "10.0"},
        {16, "0.0"},
        {26, "0.0"},
        {36, "1.0"},
        {17, "0.0"},
        {27, "0.0"},
        {37, "0.0"},
        {40, "608.9538777426715"},
        {41, "1.798349056603773"},
        {42, "50.0"},
        {43, "0.0"},
        {44, "0.0"},
        {50, "0.0"},
        {51, "0.0"},
        {71, 0},
        {72, 100},
        {73, 1},
        {74, 3},
        {75, 0},
        {76, 0},
        {77, 0},
        {78, 0},
        {281, 0},
        {65, 1},
        {110, "0.0"},
        {120, "0.0"},
        {130, "0.0"},
        {111, "1.0"},
        {121, "0.0"},
        {131, "0.0"},
        {112, "0.0"},
        {122, "1.0"},
        {132, "0.0"},
        {79, 0},
        {146, "0.0"},
    });
    // Closes VPORT, so LTYPE starts a table of its own.
    tabellenende(aus);
}

// One linetype record: its handle, name, description and pattern length, then
// the lengths of its elements (dashes positive, gaps negative, dots 0).
struct Linientypsatz {
    std::string_view handle;
    std::string_view name;
    std::string_view beschreibung;
    std::string_view musterlaenge;
    // Element lengths are kept as text and written verbatim, and the number of them becomes code
    // 73.
    std::initializer_list<std::string_view> elemente;
};

// In table order. The descriptions of ACAD_ISO08W100 and ACAD_ISO14W100 end in
// a blank that belongs to the value.
const Linientypsatz kLinientypen[] = {
    {"14", "ByBlock", "", "0.0", {}},
    {"15", "ByLayer", "", "0.0", {}},
    {"16", linientyp::continuous, "Solid line", "0.0", {}},
    {"6E", linientyp::iso02, "ISO Strichlinie __ __ __ __ __ __ __ __ __ __ _", "15.0",
     {"12.0", "-3.0"}},
    {"6F", linientyp::iso03, "ISO Gestrichelt mit Abstand __    __    __    _", "30.0",
     {"12.0", "-18.0"}},
    {"70", linientyp::iso04, "ISO Lang gestrichelt punktiert ____ . ____ . __", "30.0",
     {"24.0", "-3.0", "0.0", "-3.0"}},
    {"71", linientyp::iso05, "ISO Lang gestrichelt doppelpunktiert ____ .. __", "33.0",
     {"24.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
    {"72", linientyp::iso06, "ISO Lang gestrichelt dreifachpunktiert ____ ...", "36.0",
     {"24.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
    {"73", linientyp::iso07, "ISO Punktiert . . . . . . . . . . . . . . . . .", "3.0",
     {"0.0", "-3.0"}},
    {"74", linientyp::iso08, "ISO Lang kurz gestrichelt ____ __ ____ __ ____ ", "36.0",
     {"24.0", "-3.0", "6.0", "-3.0"}},
    {"75", linientyp::iso09, "ISO Lang kurz-kurz gestrichelt ____ __ __ ____", "45.0",
     {"24.0", "-3.0", "6.0", "-3.0", "6.0", "-3.0"}},
    {"76", linientyp::iso10, "ISO Strichpunktlinie __ . __ . __ . __ . __ . _", "18.0",
     {"12.0", "-3.0", "0.0", "-3.0"}},
    {"77", linientyp::iso11, "ISO Zwei Striche, Punkt __ __ . __ __ . __ __ .", "33.0",
     {"12.0", "-3.0", "12.0", "-3.0", "0.0", "-3.0"}},
    {"78", linientyp::iso12, "ISO Strich, zwei Punkte __ . . __ . . __ . . __", "21.0",
     {"12.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
    {"79", linientyp::iso13, "ISO Zwei Striche, zwei Punkte __ __ . . __ __ .", "36.0",
     {"12.0", "-3.0", "12.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
    {"7A", linientyp::iso14, "ISO Strich, drei Punkte __ . . . __ . . . __ . ", "24.0",
     {"12.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
    {"7B", linientyp::iso15, "ISO Zwei Striche, drei Punkte __ __ . . . __ __", "39.0",
     {"12.0", "-3.0", "12.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0", "0.0", "-3.0"}},
};

// The element count (code 73) is the number of element lengths given; each
// element is its length followed by a code 74 flag.
void schreibeLinientyp(DxfAusgabe& aus, const Linientypsatz& satz) {
    // Every linetype record is owned by linientypTabelle, whatever its own handle.
    satzanfang(aus, "LTYPE", satz.handle, linientypTabelle, "AcDbLinetypeTableRecord");
    aus.schreibe(Form::fest, {
        {2, satz.name},
        {70, 0},
        {3, satz.beschreibung},
        {72, 65},
        {73, static_cast<int>(satz.elemente.size())},
        {40, satz.musterlaenge},
    });
    // Each element becomes a code 49 length followed by a 74 flag of 0. For example, iso02 with
    // {"12.0", "-3.0"} gets code 73 = 2 and two 49/74 pairs, which sum to its pattern length of
    // 15.0.
    for (std::string_view laenge : satz.elemente) {
        aus.schreibe(Form::fest, {{49, laenge}, {74, 0}});
    }
}

void schreibeLtypeTabelle(DxfAusgabe& aus) {
    tabellenkopf(aus, "LTYPE", linientypTabelle, 15);
    // Records are written in array order, so handles run 14 to 7B as listed.
    for (const Linientypsatz& satz : kLinientypen) schreibeLinientyp(aus, satz);
    tabellenende(aus);
}

// A default attribute as the aligned integer of the fixed text.
constexpr int ganzzahl(std::string_view text) {
    // No validation is done: the text must be an optional minus sign followed by decimal digits.
    // For example, "-3" gives 3 and then -3.
    const bool negativ = text.starts_with('-');
    if (negativ) text.remove_prefix(1);
    int zahl = 0;
    for (const char ziffer : text) zahl = 10 * zahl + (ziffer - '0');
    return negativ ? -zahl : zahl;
}

// The LAYER table stays open: the generated layer records follow layer "0",
// which has the attributes of a layer that carries none over, and block B
// writes the ENDTAB.
void schreibeLayerTabellenanfang(DxfAusgabe& aus) {
    // handles::layerTabelle is both the table's handle and the owner of layer "0", whose own
    // handle is 10.
    tabellenkopf(aus, "LAYER", handles::layerTabelle, 1);
    satzanfang(aus, "LAYER", "10", handles::layerTabelle, "AcDbLayerTableRecord");
    // Codes 62 and 370 are written as integers parsed from the default texts, so they take the
    // integer form rather than the text form. Code 390 names the plot-style placeholder by its
    // handle.
    aus.schreibe(Form::fest, {
        {2, "0"},
        {70, 0},
        {62, ganzzahl(standardFarbe)},
        {6, standardLinientyp},
        {370, ganzzahl(standardLinienstaerke)},
        {390, handles::plotstilPlatzhalter},
    });
}

}  // namespace

void DXFAnfang(DxfAusgabe& aus) {
    // The header comes first and the classes second; the three tables must end with LAYER, because
    // the layer records and block B continue from where this leaves off.
    schreibeKopfbereich(aus);
    schreibeKlassen(aus);
    aus.schreibe(Form::fest, {{0, "SECTION"}, {2, "TABLES"}});  // closed by block B
    schreibeVportTabelle(aus);
    schreibeLtypeTabelle(aus);
    schreibeLayerTabellenanfang(aus);
}

}  // namespace valdrome::dxf
