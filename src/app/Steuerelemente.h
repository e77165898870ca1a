#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/Fensterplan.h"
#include "grundtypen/Uebersetzbar.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// The controls of the main window frmvaldrome, as every front end reaches
// them: a wrong name does not compile. In the order of the table below.
enum class Steuerelement : unsigned char {
    frameLayername,
    optkurz,
    optlang,
    chkLevel1,
    chkLevel2,
    chkLayerbeschriftung,
    FrameLayerformat,
    chkStift,
    chkStrich,
    chkFarbe,
    frameLayerKennung,
    txtKennungE1,
    txtKennungE2,
    txtKennungE3,
    cmdEnde,
    cmdvaldrome,
};

// The main window's own name: Qt's object name for it, the Win32 window class.
inline constexpr std::string_view fenstername = "frmvaldrome";

enum class Art { Rahmen, Option, Kontrollkaestchen, Kennungsfeld, Knopf };

// The setting a control shows. A check box is ticked, an option button
// selected, while the flag has the value `wert`; an identifier box shows the
// text. Frames and buttons show none.
struct Einstellung {
    constexpr Einstellung() = default;
    constexpr Einstellung(bool Umwandlungsoptionen::*feld, bool wennGewaehlt = true)
        : schalter(feld), wert(wennGewaehlt) {}
    constexpr Einstellung(std::string Umwandlungsoptionen::*feld) : kennung(feld) {}

    bool Umwandlungsoptionen::*schalter = nullptr;
    bool wert = true;
    std::string Umwandlungsoptionen::*kennung = nullptr;
};

struct Steuerelementeintrag {
    Steuerelement id;
    std::string_view name;
    Art art;
    std::string_view beschriftung;        // German UTF-8, shown through tr(); a box has none
    std::optional<Steuerelement> rahmen;  // the frame it stands in; none: the window
    int tab;                              // its place in the tab order, from 0
    Platz platz;
    Einstellung einstellung;
};

namespace fenstertabelle {

using enum Steuerelement;
using enum Art;
using U = Umwandlungsoptionen;

// Everything the windows build, lay out, fill and read. A frame stands before
// the controls inside it, so that it exists when they are placed in it.
inline constexpr std::array<Steuerelementeintrag, 16> zeilen{{
    // id, name, kind, caption, frame, tab, twips, setting
    {frameLayername, "frameLayername", Rahmen, zuUebersetzen("Layerbezeichnung"),
     {}, 12, {240, 120, 3135, 1455}, {}},
    {optkurz, "optkurz", Option, zuUebersetzen("Kurze Layernamen"),
     frameLayername, 1, {120, 345, 1700, 195}, {&U::LangeLayernamen, false}},
    {optlang, "optlang", Option, zuUebersetzen("Lange Layernamen"),
     frameLayername, 2, {120, 720, 1700, 225}, {&U::LangeLayernamen}},
    {chkLevel1, "chkLevel1", Kontrollkaestchen, zuUebersetzen("Ebene 1"),
     frameLayername, 3, {2040, 360, 975, 195}, {&U::Ebene1}},
    {chkLevel2, "chkLevel2", Kontrollkaestchen, zuUebersetzen("Ebene 2"),
     frameLayername, 4, {2040, 720, 975, 255}, {&U::Ebene2}},
    {chkLayerbeschriftung, "chkLayerbeschriftung", Kontrollkaestchen,
     zuUebersetzen("Beschriftung auf Layer"), frameLayername, 5, {120, 1080, 1935, 255},
     {&U::Beschriftung}},
    {FrameLayerformat, "FrameLayerformat", Rahmen, zuUebersetzen("Layerformat"),
     {}, 14, {3480, 120, 1215, 1455}, {}},
    {chkStift, "chkStift", Kontrollkaestchen, zuUebersetzen("Stift"),
     FrameLayerformat, 6, {120, 360, 735, 195}, {&U::StiftUebernehmen}},
    {chkStrich, "chkStrich", Kontrollkaestchen, zuUebersetzen("Strich"),
     FrameLayerformat, 7, {120, 720, 735, 195}, {&U::StrichUebernehmen}},
    {chkFarbe, "chkFarbe", Kontrollkaestchen, zuUebersetzen("Farbe"),
     FrameLayerformat, 8, {120, 1080, 855, 195}, {&U::FarbeUebernehmen}},
    {frameLayerKennung, "frameLayerKennung", Rahmen, zuUebersetzen("Layerkennung"),
     {}, 15, {240, 1680, 1335, 735}, {}},
    {txtKennungE1, "txtKennungE1", Kennungsfeld, {}, frameLayerKennung, 9, {120, 360, 375, 285},
     {&U::KennungE1}},
    {txtKennungE2, "txtKennungE2", Kennungsfeld, {}, frameLayerKennung, 10, {480, 360, 375, 285},
     {&U::KennungE2}},
    {txtKennungE3, "txtKennungE3", Kennungsfeld, {}, frameLayerKennung, 11, {840, 360, 375, 285},
     {&U::KennungE3}},
    {cmdEnde, "cmdEnde", Knopf, zuUebersetzen("Ende"), {}, 13, {2040, 2040, 1215, 375}, {}},
    {cmdvaldrome, "cmdvaldrome", Knopf, zuUebersetzen("Valdrome"),
     {}, 0, {3480, 2040, 1215, 375}, {}},
}};

}  // namespace fenstertabelle

inline constexpr const auto& steuerelemente = fenstertabelle::zeilen;

constexpr std::size_t index(Steuerelement element) { return static_cast<std::size_t>(element); }

constexpr const Steuerelementeintrag& eintrag(Steuerelement element) {
    return steuerelemente[index(element)];
}

// The controls in tab order. A front end whose order of creation is the tab
// order creates them so.
constexpr std::array<Steuerelement, steuerelemente.size()> tabfolge() {
    std::array<Steuerelement, steuerelemente.size()> folge{};
    for (const Steuerelementeintrag& element : steuerelemente) {
        folge[static_cast<std::size_t>(element.tab)] = element.id;
    }
    return folge;
}

// The settings as the controls show them: `gewaehlt(id)` tells whether a check
// box is ticked or an option button selected, `kennung(id)` gives the text of
// an identifier box in code page 1252. Exactly one option button of a group is
// selected, so the group's buttons agree on their flag.
template <typename Gewaehlt, typename Kennung>
Umwandlungsoptionen optionenAusDenSteuerelementen(Gewaehlt gewaehlt, Kennung kennung) {
    Umwandlungsoptionen optionen;
    for (const Steuerelementeintrag& element : steuerelemente) {
        const Einstellung& einstellung = element.einstellung;
        if (einstellung.schalter != nullptr) {
            optionen.*einstellung.schalter = gewaehlt(element.id) == einstellung.wert;
        }
        if (einstellung.kennung != nullptr) optionen.*einstellung.kennung = kennung(element.id);
    }
    return optionen;
}

// Sets the controls to show the settings: `waehle(id, an)` ticks or selects a
// control, `zeige(id, text)` puts code page 1252 text into an identifier box.
template <typename Waehle, typename Zeige>
void zeigeOptionen(const Umwandlungsoptionen& optionen, Waehle waehle, Zeige zeige) {
    for (const Steuerelementeintrag& element : steuerelemente) {
        const Einstellung& einstellung = element.einstellung;
        if (einstellung.schalter != nullptr) {
            waehle(element.id, optionen.*einstellung.schalter == einstellung.wert);
        }
        if (einstellung.kennung != nullptr) zeige(element.id, optionen.*einstellung.kennung);
    }
}

// What the front ends rely on, checked as the program is compiled.
namespace fenstertabelle {

constexpr bool inDerReihenfolgeDerIds() {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (index(zeilen[i].id) != i) return false;
    }
    return true;
}

constexpr bool jedeTabstelleEinmal() {
    std::array<int, zeilen.size()> anzahl{};
    for (const Steuerelementeintrag& element : zeilen) {
        if (element.tab < 0 || static_cast<std::size_t>(element.tab) >= zeilen.size()) return false;
        ++anzahl[static_cast<std::size_t>(element.tab)];
    }
    for (const int n : anzahl) {
        if (n != 1) return false;
    }
    return true;
}

// Frames stand in the window, before what they hold.
constexpr bool rahmenVorIhremInhalt() {
    for (const Steuerelementeintrag& element : zeilen) {
        if (!element.rahmen) continue;
        const Steuerelementeintrag& rahmen = eintrag(*element.rahmen);
        if (rahmen.art != Rahmen || rahmen.rahmen || index(rahmen.id) >= index(element.id)) return false;
    }
    return true;
}

constexpr bool einstellungPasstZurArt(const Steuerelementeintrag& element) {
    const bool schalter = element.einstellung.schalter != nullptr;
    const bool kennung = element.einstellung.kennung != nullptr;
    switch (element.art) {
        case Option:
        case Kontrollkaestchen: return schalter && !kennung;
        case Kennungsfeld: return kennung && !schalter;
        case Rahmen:
        case Knopf: return !schalter && !kennung;
    }
    return false;
}

// Each option button has a partner in its frame that stands for the other
// value of the same flag, so that one of them is always selected.
constexpr bool hatGegenstueck(const Steuerelementeintrag& option) {
    for (const Steuerelementeintrag& anderes : zeilen) {
        if (anderes.art == Option && anderes.rahmen == option.rahmen &&
            anderes.einstellung.schalter == option.einstellung.schalter &&
            anderes.einstellung.wert != option.einstellung.wert) {
            return true;
        }
    }
    return false;
}

constexpr bool einstellungenStimmig() {
    for (const Steuerelementeintrag& element : zeilen) {
        if (!einstellungPasstZurArt(element)) return false;
        if (element.art == Option && !hatGegenstueck(element)) return false;
    }
    return true;
}

static_assert(inDerReihenfolgeDerIds(), "the table's rows must follow the order of Steuerelement");
static_assert(jedeTabstelleEinmal(), "every tab position from 0 must occur exactly once");
static_assert(rahmenVorIhremInhalt(), "a control's frame must be a frame of the window, listed before it");
static_assert(einstellungenStimmig(), "each control must show the kind of setting its kind can show");

}  // namespace fenstertabelle

}  // namespace valdrome
