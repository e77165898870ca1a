#include "dxf/FesteBloecke.h"

#include <initializer_list>
#include <string_view>

#include "dxf/Handles.h"

namespace valdrome::dxf {

namespace {

// The dictionaries of the section: each is named by its entry in the root, as
// the owner of what it lists, and some by a round-trip record too.
constexpr std::string_view wurzelWoerterbuch = "C";
constexpr std::string_view gruppenWoerterbuch = "D";
constexpr std::string_view plotstilWoerterbuch = "E";
constexpr std::string_view multilinienWoerterbuch = "17";
constexpr std::string_view plotWoerterbuch = "19";
constexpr std::string_view layoutWoerterbuch = "1A";
constexpr std::string_view variablenWoerterbuch = "5E";
constexpr std::string_view rundlaufWoerterbuch = "7D";

// The head of an owned object: its reactor group names the owner, and the
// owner pair after it names it again. The plot style placeholder ends here.
void kopf(DxfAusgabe& aus, std::string_view typ, std::string_view handle,
          std::string_view besitzer) {
    aus.schreibe(Form::fest, {
        {0, typ},
        {5, handle},
        {102, "{ACAD_REACTORS"},
        {330, besitzer},
        {102, "}"},
        {330, besitzer},
    });
}

// The full head: every owned object except the placeholder adds its subclass marker.
void kopf(DxfAusgabe& aus, std::string_view typ, std::string_view handle,
          std::string_view besitzer, std::string_view klasse) {
    kopf(aus, typ, handle, besitzer);
    aus.schreibe(Form::fest, {{100, klasse}});
}

// ---- Dictionaries ---------------------------------------------------------

struct Eintrag {
    std::string_view name;
    std::string_view handle;
};

void eintrag(DxfAusgabe& aus, std::string_view name, std::string_view handle) {
    aus.schreibe(Form::fest, {{3, name}, {350, handle}});
}

// A dictionary of the root, after its head; entries stand in ascending
// order of their names by character code.
void woerterbuch(DxfAusgabe& aus, std::string_view typ, std::string_view handle,
                 std::initializer_list<Eintrag> eintraege) {
    kopf(aus, typ, handle, wurzelWoerterbuch, "AcDbDictionary");
    aus.schreibe(Form::fest, {{281, 1}});
    for (const Eintrag& e : eintraege) {
        eintrag(aus, e.name, e.handle);
    }
}

void woerterbuch(DxfAusgabe& aus, std::string_view handle,
                 std::initializer_list<Eintrag> eintraege) {
    woerterbuch(aus, "DICTIONARY", handle, eintraege);
}

// The root dictionary has neither reactors nor an owner.
void wurzel(DxfAusgabe& aus) {
    aus.schreibe(Form::fest, {
        {0, "DICTIONARY"},
        {5, wurzelWoerterbuch},
        {330, "0"},
        {100, "AcDbDictionary"},
        {281, 1},
    });
    eintrag(aus, "ACAD_GROUP", gruppenWoerterbuch);
    eintrag(aus, "ACAD_LAYOUT", layoutWoerterbuch);
    eintrag(aus, "ACAD_MLINESTYLE", multilinienWoerterbuch);
    eintrag(aus, "ACAD_PLOTSETTINGS", plotWoerterbuch);
    eintrag(aus, "ACAD_PLOTSTYLENAME", plotstilWoerterbuch);
    eintrag(aus, "ACDBHEADERROUNDTRIPXREC", rundlaufWoerterbuch);
    eintrag(aus, "AcDbVariableDictionary", variablenWoerterbuch);
}

// Plot style names: "Normal" is the placeholder F, which is also the default
// that layer "0" and every generated layer name as their plot style.
void plotstilnamen(DxfAusgabe& aus) {
    woerterbuch(aus, "ACDBDICTIONARYWDFLT", plotstilWoerterbuch,
                {{"Normal", handles::plotstilPlatzhalter}});
    aus.schreibe(Form::fest,
                 {{100, "AcDbDictionaryWithDefault"}, {340, handles::plotstilPlatzhalter}});
}

// ---- Header round-trip records --------------------------------------------

// One record of dictionary 7D: its handle, its entry name and the pairs that
// follow its 280 / 1.
struct Rundlaufsatz {
    std::string_view handle;
    std::string_view name;
    std::initializer_list<Paar> paare;
};

// In the entry order of 7D (by name, not by handle). Most repeat a header
// variable of the same name; the UCS bases and orthographic references hold
// the null handle where the header has an empty name.
const Rundlaufsatz kRundlauf[] = {
    {"87", "CEPSNTYPE", {{90, 0}}},
    // Dimension style code 278 with the value 44, as "ISO-25" and $DIMDSEP have it.
    {"8B", "DIMSTYLEDATA", {{1000, "DSTYLE"}, {1002, "{"}, {1070, 278}, {70, 44}, {1002, "}"}}},
    {"88", "FINGERPRINTGUID", {{1, handles::fingerprintGuid}}},
    {"80", "HYPERLINKBASE", {{1, ""}}},
    {"86", "INSUNITS", {{90, 4}}},
    {"82", "LAYOUTDICT", {{340, layoutWoerterbuch}}},
    {"85", "LWETCUNION", {{90, 10781}}},
    {"83", "PLOTSETDICT", {{340, plotWoerterbuch}}},
    {"84", "PLOTSTYLNAMDICT", {{340, plotstilWoerterbuch}}},
    {"8A", "PSVPSCALE", {{40, "0.0"}}},
    {"8E", "PUCSBASE", {{340, "0"}}},
    {"94", "PUCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"90", "PUCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"93", "PUCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"91", "PUCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"92", "PUCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"8F", "PUCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"8C", "PUCSORTHOREF", {{340, "0"}}},
    {"8D", "PUCSORTHOVIEW", {{70, 0}}},
    {"81", "STYLESHEET", {{1, ""}}},
    {"7E", "TSTACKALIGN", {{90, 1}}},
    {"7F", "TSTACKSIZE", {{90, 70}}},
    {"97", "UCSBASE", {{340, "0"}}},
    {"9D", "UCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"99", "UCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"9C", "UCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"9A", "UCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"9B", "UCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"98", "UCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"95", "UCSORTHOREF", {{340, "0"}}},
    {"96", "UCSORTHOVIEW", {{70, 0}}},
    {"89", "VERSIONGUID", {{1, handles::versionGuid}}},
};

void rundlaufEintraege(DxfAusgabe& aus) {
    woerterbuch(aus, rundlaufWoerterbuch, {});
    for (const Rundlaufsatz& satz : kRundlauf) {
        eintrag(aus, satz.name, satz.handle);
    }
}

void rundlaufSaetze(DxfAusgabe& aus) {
    for (const Rundlaufsatz& satz : kRundlauf) {
        kopf(aus, "XRECORD", satz.handle, rundlaufWoerterbuch, "AcDbXrecord");
        aus.schreibe(Form::fest, {{280, 1}});
        aus.schreibe(Form::fest, satz.paare);
    }
}

// ---- Layouts ----------------------------------------------------------------

// The plot settings in which the layouts differ: the page setup.
struct Seite {
    std::string_view geraet;     // 2
    std::string_view papier;     // 4
    std::string_view links;      // 40
    std::string_view unten;      // 41
    std::string_view rechts;     // 42
    std::string_view oben;       // 43
    std::string_view breite;     // 44
    std::string_view hoehe;      // 45
    std::string_view nenner;     // 143
    int flags;                   // 70
    int drehung;                 // 73
    int plotArt;                 // 74
    int massstabArt;             // 75
    std::string_view massstab;   // 147
};

// The paper space layouts carry no page setup of their own.
constexpr Seite kOhneSeite{"None", "", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                           "1.0", 688, 0, 5, 16, "1.0"};

// Model space keeps the page setup it was saved with, every digit included.
constexpr Seite kModellSeite{"none_device",
                             "ANSI_A_(8.50_x_11.00_Inches)",
                             "6.349999904632568",
                             "19.04999923706054",
                             "6.350006103515625",
                             "19.04998779296875",
                             "215.8999938964843",
                             "279.3999938964843",
                             "78.436453180766",
                             11952,
                             1,
                             0,
                             0,
                             "0.0127491741332998"};

struct Layout {
    std::string_view handle;
    std::string_view name;
    int tabFolge;
    std::string_view blockRecord;  // the block record of the layout's space
    const Seite& seite;
};

void plotEinstellungen(DxfAusgabe& aus, const Seite& s) {
    aus.schreibe(Form::fest, {
        {1, ""},
        {2, s.geraet},
        {4, s.papier},
        {6, ""},
        {40, s.links},
        {41, s.unten},
        {42, s.rechts},
        {43, s.oben},
        {44, s.breite},
        {45, s.hoehe},
        {46, "0.0"},
        {47, "0.0"},
        {48, "0.0"},
        {49, "0.0"},
        {140, "0.0"},
        {141, "0.0"},
        {142, "1.0"},
        {143, s.nenner},
        {70, s.flags},
        {72, 0},
        {73, s.drehung},
        {74, s.plotArt},
        {7, ""},
        {75, s.massstabArt},
        {147, s.massstab},
        {148, "0.0"},
        {149, "0.0"},
    });
}

// Limits, extents, base point and an identity UCS: the same for every layout.
void layoutDaten(DxfAusgabe& aus, std::string_view name, int tabFolge) {
    aus.schreibe(Form::fest, {
        {1, name},
        {70, 1},
        {71, tabFolge},
        {10, "0.0"},
        {20, "0.0"},
        {11, "12.0"},
        {21, "9.0"},
        {12, "0.0"},
        {22, "0.0"},
        {32, "0.0"},
        {14, "0.0"},
        {24, "0.0"},
        {34, "0.0"},
        {15, "0.0"},
        {25, "0.0"},
        {35, "0.0"},
        {146, "0.0"},
        {13, "0.0"},
        {23, "0.0"},
        {33, "0.0"},
        {16, "1.0"},
        {26, "0.0"},
        {36, "0.0"},
        {17, "0.0"},
        {27, "1.0"},
        {37, "0.0"},
        {76, 0},
    });
}

void layout(DxfAusgabe& aus, const Layout& l) {
    kopf(aus, "LAYOUT", l.handle, layoutWoerterbuch, "AcDbPlotSettings");
    plotEinstellungen(aus, l.seite);
    aus.schreibe(Form::fest, {{100, "AcDbLayout"}});
    layoutDaten(aus, l.name, l.tabFolge);
    aus.schreibe(Form::fest, {{330, l.blockRecord}});
}

// ---- The other objects --------------------------------------------------------

// Listed as "Standard", named "STANDARD": two lines by layer.
void multilinienStil(DxfAusgabe& aus) {
    kopf(aus, "MLINESTYLE", "18", multilinienWoerterbuch, "AcDbMlineStyle");
    aus.schreibe(Form::fest, {
        {2, "STANDARD"},
        {70, 0},
        {3, ""},
        {62, 256},
        {51, "90.0"},
        {52, "90.0"},
        {71, 2},
        {49, "0.5"},
        {62, 256},
        {6, "BYLAYER"},
        {49, "-0.5"},
        {62, 256},
        {6, "BYLAYER"},
    });
}

void variable(DxfAusgabe& aus, std::string_view handle, std::string_view wert) {
    kopf(aus, "DICTIONARYVAR", handle, variablenWoerterbuch, "DictionaryVariables");
    aus.schreibe(Form::fest, {{280, 0}, {1, wert}});
}

}  // namespace

// The objects follow the dictionary tree level by level: the root, the seven
// dictionaries it lists, then what each of those lists, all in entry order.
void DXFSchluss(DxfAusgabe& aus) {
    aus.schreibe(Form::fest, {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}});

    wurzel(aus);
    woerterbuch(aus, gruppenWoerterbuch, {});
    woerterbuch(aus, layoutWoerterbuch, {{"Layout1", handles::layout1},
                                         {"Layout2", handles::layout2},
                                         {"Model", handles::layoutModell}});
    woerterbuch(aus, multilinienWoerterbuch, {{"Standard", "18"}});
    woerterbuch(aus, plotWoerterbuch, {});
    plotstilnamen(aus);
    rundlaufEintraege(aus);
    woerterbuch(aus, variablenWoerterbuch, {{"DIMASSOC", "5F"}, {"HIDETEXT", "63"}});

    layout(aus, {handles::layout1, "Layout1", 1, handles::papierbereich, kOhneSeite});
    layout(aus, {handles::layout2, "Layout2", 2, handles::papierbereich0, kOhneSeite});
    layout(aus, {handles::layoutModell, "Model", 0, handles::modellbereich, kModellSeite});
    multilinienStil(aus);
    kopf(aus, "ACDBPLACEHOLDER", handles::plotstilPlatzhalter, plotstilWoerterbuch);
    rundlaufSaetze(aus);
    variable(aus, "5F", "2");
    variable(aus, "63", "1");

    aus.schreibe(Form::fest, {{0, "ENDSEC"}, {0, "EOF"}});
}

}  // namespace valdrome::dxf
