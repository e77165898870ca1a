#pragma once

#include <string_view>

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

}  // namespace valdrome::dxf
