/*
 * Writes the HEADER section: its opening pair, one variable after another as its $ name under code
 * 9 followed by its value pairs, and the closing ENDSEC. The only argument is the output, so every
 * call writes the same variables with the same values. The section's ties to the rest of the file
 * are the handle seed from Handles.h and the values that the header round-trip records in
 * DXFSchluss.cpp repeat. Those records must change together with the variables here.
 */
#include "dxf/Kopfbereich.h"

#include <initializer_list>
#include <string_view>

#include "dxf/Handles.h"

namespace valdrome::dxf {

namespace {

// A header variable: its name under code 9, then its value pairs.
void variable(DxfAusgabe& aus, std::string_view name, std::initializer_list<Paar> werte) {
    // The name and the values go out in two writes; a variable with an empty list would leave its
    // name with nothing after it, which no call below does.
    aus.schreibe(Form::fest, {{9, name}});
    aus.schreibe(Form::fest, werte);
}

// The drawing variables in their output order. Every value is fixed: an AutoCAD
// 2000 drawing in code page 1252, metric units and ISO-25 dimensioning. Quoted
// values are written as they stand; bare integers are aligned by their code.
void schreibeVariablen(DxfAusgabe& aus) {
    // Each call appends, so the order of the calls is the order of the variables in the file;
    // moving a call moves its variable.
    variable(aus, "$ACADVER", {{1, "AC1015"}});
    variable(aus, "$ACADMAINTVER", {{70, 13}});
    // This matches the code page 1252 in which DxfAusgabe passes every byte unchanged, so names
    // taken from the list keep their characters.
    variable(aus, "$DWGCODEPAGE", {{3, "ANSI_1252"}});
    variable(aus, "$INSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    // Empty extents (minimum above maximum): the labels do not widen them.
    variable(aus, "$EXTMIN",
             {{10, "1.000000000000000E+20"},
              {20, "1.000000000000000E+20"},
              {30, "1.000000000000000E+20"}});
    variable(aus, "$EXTMAX",
             {{10, "-1.000000000000000E+20"},
              {20, "-1.000000000000000E+20"},
              {30, "-1.000000000000000E+20"}});
    variable(aus, "$LIMMIN", {{10, "0.0"}, {20, "0.0"}});
    // These are the model space limits; the layouts in DXFSchluss.cpp have limits of their own, 12
    // by 9, which $PLIMMAX repeats further down.
    variable(aus, "$LIMMAX", {{10, "420.0"}, {20, "297.0"}});
    variable(aus, "$ORTHOMODE", {{70, 0}});
    variable(aus, "$REGENMODE", {{70, 1}});
    variable(aus, "$FILLMODE", {{70, 1}});
    variable(aus, "$QTEXTMODE", {{70, 0}});
    variable(aus, "$MIRRTEXT", {{70, 1}});
    variable(aus, "$LTSCALE", {{40, "1.0"}});
    variable(aus, "$ATTMODE", {{70, 1}});
    // This is the same height that every generated TEXT label carries under code 40 in
    // ErzeugteSaetze.cpp, and the same as $DIMTXT below.
    variable(aus, "$TEXTSIZE", {{40, "2.5"}});
    variable(aus, "$TRACEWID", {{40, "1.0"}});
    variable(aus, "$TEXTSTYLE", {{7, "Standard"}});
    // The current layer is layer "0", the one layer the fixed text defines itself; a generated
    // layer is never made current.
    variable(aus, "$CLAYER", {{8, "0"}});
    variable(aus, "$CELTYPE", {{6, "ByLayer"}});
    // 256 is the DXF colour ByLayer, the same value the multiline style in DXFSchluss.cpp gives
    // its elements.
    variable(aus, "$CECOLOR", {{62, 256}});
    variable(aus, "$CELTSCALE", {{40, "1.0"}});
    variable(aus, "$DISPSILH", {{70, 0}});
    variable(aus, "$DIMSCALE", {{40, "1.0"}});
    variable(aus, "$DIMASZ", {{40, "2.5"}});
    variable(aus, "$DIMEXO", {{40, "0.625"}});
    variable(aus, "$DIMDLI", {{40, "3.75"}});
    variable(aus, "$DIMRND", {{40, "0.0"}});
    variable(aus, "$DIMDLE", {{40, "0.0"}});
    variable(aus, "$DIMEXE", {{40, "1.25"}});
    variable(aus, "$DIMTP", {{40, "0.0"}});
    variable(aus, "$DIMTM", {{40, "0.0"}});
    variable(aus, "$DIMTXT", {{40, "2.5"}});
    variable(aus, "$DIMCEN", {{40, "2.5"}});
    variable(aus, "$DIMTSZ", {{40, "0.0"}});
    variable(aus, "$DIMTOL", {{70, 0}});
    variable(aus, "$DIMLIM", {{70, 0}});
    variable(aus, "$DIMTIH", {{70, 0}});
    variable(aus, "$DIMTOH", {{70, 0}});
    variable(aus, "$DIMSE1", {{70, 0}});
    variable(aus, "$DIMSE2", {{70, 0}});
    variable(aus, "$DIMTAD", {{70, 1}});
    variable(aus, "$DIMZIN", {{70, 8}});
    variable(aus, "$DIMBLK", {{1, ""}});
    variable(aus, "$DIMASO", {{70, 1}});
    variable(aus, "$DIMSHO", {{70, 1}});
    variable(aus, "$DIMPOST", {{1, ""}});
    variable(aus, "$DIMAPOST", {{1, ""}});
    variable(aus, "$DIMALT", {{70, 0}});
    variable(aus, "$DIMALTD", {{70, 3}});
    variable(aus, "$DIMALTF", {{40, "0.03937007874016"}});
    variable(aus, "$DIMLFAC", {{40, "1.0"}});
    variable(aus, "$DIMTOFL", {{70, 1}});
    variable(aus, "$DIMTVP", {{40, "0.0"}});
    variable(aus, "$DIMTIX", {{70, 0}});
    variable(aus, "$DIMSOXD", {{70, 0}});
    variable(aus, "$DIMSAH", {{70, 0}});
    variable(aus, "$DIMBLK1", {{1, ""}});
    variable(aus, "$DIMBLK2", {{1, ""}});
    variable(aus, "$DIMSTYLE", {{2, "ISO-25"}});
    variable(aus, "$DIMCLRD", {{70, 0}});
    variable(aus, "$DIMCLRE", {{70, 0}});
    variable(aus, "$DIMCLRT", {{70, 0}});
    variable(aus, "$DIMTFAC", {{40, "1.0"}});
    variable(aus, "$DIMGAP", {{40, "0.625"}});
    variable(aus, "$DIMJUST", {{70, 0}});
    variable(aus, "$DIMSD1", {{70, 0}});
    variable(aus, "$DIMSD2", {{70, 0}});
    variable(aus, "$DIMTOLJ", {{70, 0}});
    variable(aus, "$DIMTZIN", {{70, 8}});
    variable(aus, "$DIMALTZ", {{70, 0}});
    variable(aus, "$DIMALTTZ", {{70, 0}});
    variable(aus, "$DIMUPT", {{70, 0}});
    variable(aus, "$DIMDEC", {{70, 2}});
    variable(aus, "$DIMTDEC", {{70, 2}});
    variable(aus, "$DIMALTU", {{70, 2}});
    variable(aus, "$DIMALTTD", {{70, 3}});
    variable(aus, "$DIMTXSTY", {{7, "Standard"}});
    variable(aus, "$DIMAUNIT", {{70, 0}});
    variable(aus, "$DIMADEC", {{70, 0}});
    variable(aus, "$DIMALTRND", {{40, "0.0"}});
    variable(aus, "$DIMAZIN", {{70, 0}});
    // 44 is also the value that the DIMSTYLEDATA round-trip record in DXFSchluss.cpp writes under
    // code 278; change both together.
    variable(aus, "$DIMDSEP", {{70, 44}});
    variable(aus, "$DIMATFIT", {{70, 3}});
    variable(aus, "$DIMFRAC", {{70, 0}});
    variable(aus, "$DIMLDRBLK", {{1, ""}});
    variable(aus, "$DIMLUNIT", {{70, 2}});
    variable(aus, "$DIMLWD", {{70, -2}});
    variable(aus, "$DIMLWE", {{70, -2}});
    variable(aus, "$DIMTMOVE", {{70, 0}});
    variable(aus, "$LUNITS", {{70, 2}});
    variable(aus, "$LUPREC", {{70, 4}});
    variable(aus, "$SKETCHINC", {{40, "1.0"}});
    variable(aus, "$FILLETRAD", {{40, "10.0"}});
    variable(aus, "$AUNITS", {{70, 0}});
    variable(aus, "$AUPREC", {{70, 0}});
    variable(aus, "$MENU", {{1, "."}});
    variable(aus, "$ELEVATION", {{40, "0.0"}});
    variable(aus, "$PELEVATION", {{40, "0.0"}});
    variable(aus, "$THICKNESS", {{40, "0.0"}});
    variable(aus, "$LIMCHECK", {{70, 0}});
    variable(aus, "$CHAMFERA", {{40, "10.0"}});
    variable(aus, "$CHAMFERB", {{40, "10.0"}});
    variable(aus, "$CHAMFERC", {{40, "20.0"}});
    variable(aus, "$CHAMFERD", {{40, "0.0"}});
    variable(aus, "$SKPOLY", {{70, 0}});
    // Fixed dates, not the time of the run, so every output file is the same.
    variable(aus, "$TDCREATE", {{40, "2452701.517412511"}});
    variable(aus, "$TDUCREATE", {{40, "2452701.475745845"}});
    variable(aus, "$TDUPDATE", {{40, "2452701.518282280"}});
    variable(aus, "$TDUUPDATE", {{40, "2452701.476615613"}});
    // $TDINDWG and $TDUSRTIMER hold the same value, fixed like the dates above.
    variable(aus, "$TDINDWG", {{40, "0.0008698843"}});
    variable(aus, "$TDUSRTIMER", {{40, "0.0008698843"}});
    variable(aus, "$USRTIMER", {{70, 1}});
    variable(aus, "$ANGBASE", {{50, "0.0"}});
    variable(aus, "$ANGDIR", {{70, 0}});
    variable(aus, "$PDMODE", {{70, 0}});
    variable(aus, "$PDSIZE", {{40, "0.0"}});
    variable(aus, "$PLINEWID", {{40, "0.0"}});
    variable(aus, "$SPLFRAME", {{70, 0}});
    variable(aus, "$SPLINETYPE", {{70, 6}});
    variable(aus, "$SPLINESEGS", {{70, 8}});
    // Generated records start far above it, so it stays as it is however many
    // there are.
    variable(aus, "$HANDSEED", {{5, handles::handseed}});
    variable(aus, "$SURFTAB1", {{70, 6}});
    variable(aus, "$SURFTAB2", {{70, 6}});
    variable(aus, "$SURFTYPE", {{70, 6}});
    variable(aus, "$SURFU", {{70, 6}});
    variable(aus, "$SURFV", {{70, 6}});
    // These are empty names here; the round-trip records UCSBASE, UCSORTHOREF, PUCSBASE and
    // PUCSORTHOREF in DXFSchluss.cpp hold the null handle "0" in their place.
    variable(aus, "$UCSBASE", {{2, ""}});
    variable(aus, "$UCSNAME", {{2, ""}});
    // This is an identity UCS, with the origin at zero and the X and Y directions along the world
    // axes; the six origins below are all zero, as their round-trip records are.
    variable(aus, "$UCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}});
    variable(aus, "$UCSORTHOREF", {{2, ""}});
    variable(aus, "$UCSORTHOVIEW", {{70, 0}});
    variable(aus, "$UCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$UCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSBASE", {{2, ""}});
    variable(aus, "$PUCSNAME", {{2, ""}});
    // Paper space repeats the model space UCS values one for one.
    variable(aus, "$PUCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORTHOREF", {{2, ""}});
    variable(aus, "$PUCSORTHOVIEW", {{70, 0}});
    variable(aus, "$PUCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PUCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$USERI1", {{70, 0}});
    variable(aus, "$USERI2", {{70, 0}});
    variable(aus, "$USERI3", {{70, 0}});
    variable(aus, "$USERI4", {{70, 0}});
    variable(aus, "$USERI5", {{70, 0}});
    variable(aus, "$USERR1", {{40, "0.0"}});
    variable(aus, "$USERR2", {{40, "0.0"}});
    variable(aus, "$USERR3", {{40, "0.0"}});
    variable(aus, "$USERR4", {{40, "0.0"}});
    variable(aus, "$USERR5", {{40, "0.0"}});
    variable(aus, "$WORLDVIEW", {{70, 1}});
    variable(aus, "$SHADEDGE", {{70, 3}});
    variable(aus, "$SHADEDIF", {{70, 70}});
    // With $TILEMODE 1 the drawing opens in model space, whose block record owns every label.
    variable(aus, "$TILEMODE", {{70, 1}});
    variable(aus, "$MAXACTVP", {{70, 64}});
    variable(aus, "$PINSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PLIMCHECK", {{70, 0}});
    // The paper space extents are zero, unlike the empty model space extents set above.
    variable(aus, "$PEXTMIN", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PEXTMAX", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    variable(aus, "$PLIMMIN", {{10, "0.0"}, {20, "0.0"}});
    // This is the 12 by 9 that layoutDaten in DXFSchluss.cpp writes as the limits of every layout.
    variable(aus, "$PLIMMAX", {{10, "12.0"}, {20, "9.0"}});
    variable(aus, "$UNITMODE", {{70, 0}});
    variable(aus, "$VISRETAIN", {{70, 1}});
    variable(aus, "$PLINEGEN", {{70, 0}});
    variable(aus, "$PSLTSCALE", {{70, 1}});
    variable(aus, "$TREEDEPTH", {{70, 3020}});
    // This names the entry "Standard" of the multiline style dictionary in DXFSchluss.cpp, whose
    // record is named STANDARD.
    variable(aus, "$CMLSTYLE", {{2, "Standard"}});
    variable(aus, "$CMLJUST", {{70, 0}});
    variable(aus, "$CMLSCALE", {{40, "20.0"}});
    variable(aus, "$PROXYGRAPHICS", {{70, 1}});
    variable(aus, "$MEASUREMENT", {{70, 1}});
    // -1 is the DXF lineweight ByLayer, so new entities take the lineweight of their layer.
    variable(aus, "$CELWEIGHT", {{370, -1}});
    variable(aus, "$ENDCAPS", {{280, 0}});
    variable(aus, "$JOINSTYLE", {{280, 0}});
    variable(aus, "$LWDISPLAY", {{290, 0}});
    // The INSUNITS round-trip record in DXFSchluss.cpp holds the same 4, under code 90; keep the
    // two equal.
    variable(aus, "$INSUNITS", {{70, 4}});
    // This is empty, as the HYPERLINKBASE and STYLESHEET round-trip records hold it.
    variable(aus, "$HYPERLINKBASE", {{1, ""}});
    variable(aus, "$STYLESHEET", {{1, ""}});
    variable(aus, "$XEDIT", {{290, 1}});
    // The CEPSNTYPE round-trip record holds the same 0, under code 90 rather than 380.
    variable(aus, "$CEPSNTYPE", {{380, 0}});
    variable(aus, "$PSTYLEMODE", {{290, 1}});
    // Both GUIDs are written here as fixed text under code 2, while the FINGERPRINTGUID and
    // VERSIONGUID round-trip records take theirs from Handles.h under code 1.
    variable(aus, "$FINGERPRINTGUID", {{2, "{FDEAD578-A652-11D2-9A35-0060089B3A3F}"}});
    variable(aus, "$VERSIONGUID", {{2, "{F3655A06-0AF5-4C95-8884-3ED9ECFCA9C2}"}});
    variable(aus, "$EXTNAMES", {{290, 1}});
    // This equals the 0.0 of the PSVPSCALE round-trip record.
    variable(aus, "$PSVPSCALE", {{40, "0.0"}});
    variable(aus, "$OLESTARTUP", {{290, 0}});
}

}  // namespace

// Opens the HEADER section, writes the variables and closes it with ENDSEC; whatever comes next
// must open its own section.
void schreibeKopfbereich(DxfAusgabe& aus) {
    aus.schreibe(Form::fest, {{0, "SECTION"}, {2, "HEADER"}});
    schreibeVariablen(aus);
    aus.schreibe(Form::fest, {{0, "ENDSEC"}});
}

}  // namespace valdrome::dxf
