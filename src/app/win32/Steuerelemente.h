#pragma once

#include <array>
#include <string_view>

namespace valdrome::win32 {

// The controls of frmvaldrome, named as in the window's plan. Their IDs stay
// clear of IDOK and IDCANCEL, which the dialog keys Enter and Escape send to
// the window: neither key has a button of its own here.
namespace id {
inline constexpr int cmdvaldrome = 100;
inline constexpr int optkurz = 101;
inline constexpr int optlang = 102;
inline constexpr int chkLevel1 = 103;
inline constexpr int chkLevel2 = 104;
inline constexpr int chkLayerbeschriftung = 105;
inline constexpr int chkStift = 106;
inline constexpr int chkStrich = 107;
inline constexpr int chkFarbe = 108;
inline constexpr int txtKennungE1 = 109;
inline constexpr int txtKennungE2 = 110;
inline constexpr int txtKennungE3 = 111;
inline constexpr int frameLayername = 112;
inline constexpr int cmdEnde = 113;
inline constexpr int FrameLayerformat = 114;
inline constexpr int frameLayerKennung = 115;
}  // namespace id

enum class Art { Rahmen, Option, Kontrollkaestchen, Kennungsfeld, Knopf };

struct Steuerelement {
    std::string_view name;  // as in Fensterplan
    int id;
    Art art;
    std::wstring_view beschriftung;
    std::string_view rahmen;  // the frame it stands in, empty for the window itself
};

// In tab order. The window creates them in this order, and Windows' order of
// child windows is the order Tab follows; the frames take no focus and are
// passed over.
inline constexpr std::array<Steuerelement, 16> steuerelemente{{
    {"cmdvaldrome", id::cmdvaldrome, Art::Knopf, L"Valdrome", {}},
    {"optkurz", id::optkurz, Art::Option, L"Kurze Layernamen", "frameLayername"},
    {"optlang", id::optlang, Art::Option, L"Lange Layernamen", "frameLayername"},
    {"chkLevel1", id::chkLevel1, Art::Kontrollkaestchen, L"Ebene 1", "frameLayername"},
    {"chkLevel2", id::chkLevel2, Art::Kontrollkaestchen, L"Ebene 2", "frameLayername"},
    {"chkLayerbeschriftung", id::chkLayerbeschriftung, Art::Kontrollkaestchen,
     L"Beschriftung auf Layer", "frameLayername"},
    {"chkStift", id::chkStift, Art::Kontrollkaestchen, L"Stift", "FrameLayerformat"},
    {"chkStrich", id::chkStrich, Art::Kontrollkaestchen, L"Strich", "FrameLayerformat"},
    {"chkFarbe", id::chkFarbe, Art::Kontrollkaestchen, L"Farbe", "FrameLayerformat"},
    {"txtKennungE1", id::txtKennungE1, Art::Kennungsfeld, {}, "frameLayerKennung"},
    {"txtKennungE2", id::txtKennungE2, Art::Kennungsfeld, {}, "frameLayerKennung"},
    {"txtKennungE3", id::txtKennungE3, Art::Kennungsfeld, {}, "frameLayerKennung"},
    {"frameLayername", id::frameLayername, Art::Rahmen, L"Layerbezeichnung", {}},
    {"cmdEnde", id::cmdEnde, Art::Knopf, L"Ende", {}},
    {"FrameLayerformat", id::FrameLayerformat, Art::Rahmen, L"Layerformat", {}},
    {"frameLayerKennung", id::frameLayerKennung, Art::Rahmen, L"Layerkennung", {}},
}};

}  // namespace valdrome::win32
