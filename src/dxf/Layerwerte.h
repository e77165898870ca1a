#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace valdrome::dxf {

// Values of a layer record that the attribute tables and the attribute choice
// of a run share, each written here once. Block A gives layer "0" the same
// defaults and defines every linetype named here (a test checks the latter).

// What a layer gets for an attribute that is not carried over, and layer "0"
// has: colour 7 (white or black), linetype Continuous, the default lineweight.
inline constexpr std::string_view standardFarbe = "7";
inline constexpr std::string_view standardLinienstaerke = "-3";

// The linetypes that block A defines and a layer record may name.
namespace linientyp {
inline constexpr std::string_view continuous = "Continuous";
inline constexpr std::string_view iso02 = "ACAD_ISO02W100";
inline constexpr std::string_view iso03 = "ACAD_ISO03W100";
inline constexpr std::string_view iso04 = "ACAD_ISO04W100";
inline constexpr std::string_view iso05 = "ACAD_ISO05W100";
inline constexpr std::string_view iso06 = "ACAD_ISO06W100";
inline constexpr std::string_view iso07 = "ACAD_ISO07W100";
inline constexpr std::string_view iso08 = "ACAD_ISO08W100";
inline constexpr std::string_view iso09 = "ACAD_ISO09W100";
inline constexpr std::string_view iso10 = "ACAD_ISO10W100";
inline constexpr std::string_view iso11 = "ACAD_ISO11W100";
inline constexpr std::string_view iso12 = "ACAD_ISO12W100";
inline constexpr std::string_view iso13 = "ACAD_ISO13W100";
inline constexpr std::string_view iso14 = "ACAD_ISO14W100";
inline constexpr std::string_view iso15 = "ACAD_ISO15W100";
}  // namespace linientyp

inline constexpr std::string_view standardLinientyp = linientyp::continuous;

// What AutoCAD takes as the values of a layer record, for values that come
// from outside the program (the mapping file):
// - colour (62): an index colour 1 to 255, negative (-1 to -255) for a layer
//   that is off; AutoCAD discards a drawing whose layer has colour 0
//   ("Improper color number 0 for Layer");
// - lineweight (370): -3, the default, or one of AutoCAD's lineweights in
//   hundredths of a millimetre (linienstaerken);
// - linetype (6): one that the file defines, in block A's LTYPE table, with
//   names compared without regard to case, as AutoCAD compares them.
// Authors of DXF libraries report that AutoCAD does not load a file whose
// layers name an undefined linetype or a lineweight outside its list.
inline constexpr int linienstaerken[] = {0,  5,  9,  13, 15,  18,  20,  25,  30,  35,  40,  50,
                                         53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
bool istLayerfarbe(std::string_view wert);
bool istLinienstaerke(std::string_view wert);
bool istLinientypDerDatei(std::string_view name);

// The dashes of a linetype that the file defines, as its LTYPE record gives
// them in drawing units: a dash positive, a gap negative, a dot 0; none for a
// solid line. Nothing for a name the file does not define.
std::optional<std::vector<double>> strichmuster(std::string_view name);

}  // namespace valdrome::dxf
