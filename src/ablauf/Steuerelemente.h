#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ablauf/Fensterplan.h"
#include "grundtypen/Uebersetzbar.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome {

// The controls of the main window frmvaldrome, as every front end reaches
// them: a wrong name does not compile. In the order of the table below, which
// is the tab order.
enum class Steuerelement : unsigned char {
    cmdvaldrome,
    optkurz,
    optlang,
    optkurzlang,
    chkLevel1,
    chkLevel2,
    chkLayerbeschriftung,
    chkStift,
    chkStrich,
    chkFarbe,
    txtKennungE1,
    txtKennungE2,
    txtKennungE3,
    chkBeschreibung,
    frameLayername,
    cmdEnde,
    cmdVorschau,
    FrameLayerformat,
    frameLayerKennung,
};

// The main window's own name: Qt's object name for it, the Win32 window class.
inline constexpr std::string_view fenstername = "frmvaldrome";

enum class Art { Rahmen, Option, Kontrollkaestchen, Kennungsfeld, Knopf };

// The setting a control shows and a command-line setting sets. A check box is
// ticked while the flag `schalter` has the value `wert`, an option button
// selected while the choice `namensart` is `art`; the command line gives them
// that value. An identifier box shows the text that the command line gives as
// the setting's value. Frames and buttons show none.
struct Einstellung {
    constexpr Einstellung() = default;
    constexpr Einstellung(bool Umwandlungsoptionen::*feld, bool wennGewaehlt = true)
        : schalter(feld), wert(wennGewaehlt) {}
    constexpr Einstellung(Namensart Umwandlungsoptionen::*feld, Namensart wennGewaehlt)
        : namensart(feld), art(wennGewaehlt) {}
    constexpr Einstellung(std::string Umwandlungsoptionen::*feld) : kennung(feld) {}

    bool Umwandlungsoptionen::*schalter = nullptr;
    bool wert = true;
    Namensart Umwandlungsoptionen::*namensart = nullptr;
    Namensart art = Namensart::Langname;
    std::string Umwandlungsoptionen::*kennung = nullptr;

    // A check box or an option button: on or off, no text.
    constexpr bool waehlbar() const { return schalter != nullptr || namensart != nullptr; }
    // Whether the settings tick or select its control.
    bool gewaehltIn(const Umwandlungsoptionen& optionen) const {
        return schalter != nullptr ? optionen.*schalter == wert : optionen.*namensart == art;
    }
    // Ticks or selects it: what a click on the control, or the command line's
    // switch, does.
    void waehleIn(Umwandlungsoptionen& optionen) const {
        if (schalter != nullptr) {
            optionen.*schalter = wert;
        } else {
            optionen.*namensart = art;
        }
    }
};

// The groups of the command line's settings, in the order in which its help
// lists them.
enum class Abschnitt { Layernamen, Layerformat, Layerkennung, Ausgabe };

// How the command line names a setting: its letter (0 for none), its long
// name, its English long name (understood in every language, shown beside the
// German), the name of its value in the help (empty when it takes none; given
// as --name=WERT or --name WERT), its group and its help text. The help text
// may run over several lines; the help indents them under the first. Without a
// long name the command line does not know the setting.
struct Befehlsnamen {
    char kurz = 0;
    std::string_view lang;
    std::string_view englisch;
    std::string_view wert;
    Abschnitt abschnitt = Abschnitt::Layernamen;
    std::string_view hilfe;
    bool wertFrei = false;  // the value only as --name=WERT, and it may be left out

    constexpr bool vorhanden() const { return !lang.empty(); }
};

struct Steuerelementeintrag {
    Steuerelement id;
    std::string_view name;
    Art art;
    std::string_view beschriftung;        // German UTF-8, shown through tr(); a box has none
    std::optional<Steuerelement> rahmen;  // the frame it stands in; none: the window
    Platz platz;
    Einstellung einstellung;
    Befehlsnamen befehl;  // the same setting on the command line
    // Whether the setting means anything with the others; a window disables
    // the control where it does not. None: always.
    bool (*wirksam)(const Umwandlungsoptionen&) = nullptr;
};

namespace fenstertabelle {

using enum Steuerelement;
using enum Art;
using enum Abschnitt;
using U = Umwandlungsoptionen;

// Everything the windows build, lay out, fill and read, and the settings of a
// conversion as the command line names them: one row a control, in tab order.
// The command line's settings that the window does not show, those of the run
// itself, are in Befehlszeile.cpp.
inline constexpr std::array<Steuerelementeintrag, 19> zeilen{{
    // id, name, kind, caption, frame, twips, setting, command line
    {cmdvaldrome, "cmdvaldrome", Knopf, zuUebersetzen("Valdrome"), {}, {3480, 2400, 1215, 375},
     {}, {}},
    {optkurz, "optkurz", Option, zuUebersetzen("Kurze Layernamen"), frameLayername,
     {120, 345, 1700, 195}, {&U::Layernamen, Namensart::Kurzname},
     {'k', "kurz", "short", {}, Layernamen,
      zuUebersetzen("kurze Layernamen (Spalten 32 bis 39) statt der langen")}},
    {optlang, "optlang", Option, zuUebersetzen("Lange Layernamen"), frameLayername,
     {120, 720, 1700, 225}, {&U::Layernamen, Namensart::Langname}, {}},
    // Below the two the program started with, as high as the taller of them.
    {optkurzlang, "optkurzlang", Option, zuUebersetzen("Kurz-/Langname"), frameLayername,
     {120, 1080, 1700, 225}, {&U::Layernamen, Namensart::KurzUndLangname},
     {0, "kurz-lang", "short-full", {}, Layernamen,
      zuUebersetzen("kurzer und langer Name in einem, wie Allplans DWG-\n"
                    "und DXF-Export sie verbindet: der kurze mit \"_\" auf 10\n"
                    "Zeichen aufgefüllt, \"_\", dann der lange")}},
    {chkLevel1, "chkLevel1", Kontrollkaestchen, zuUebersetzen("Ebene 1"), frameLayername,
     {2040, 360, 975, 195}, {&U::Ebene1},
     {'1', "ebene1", "level1", {}, Layernamen,
      zuUebersetzen("den Namen der Gruppe der Ebene 1 voranstellen")}},
    {chkLevel2, "chkLevel2", Kontrollkaestchen, zuUebersetzen("Ebene 2"), frameLayername,
     {2040, 720, 975, 255}, {&U::Ebene2},
     {'2', "ebene2", "level2", {}, Layernamen,
      zuUebersetzen("den Namen der Gruppe der Ebene 2 voranstellen")}},
    {chkLayerbeschriftung, "chkLayerbeschriftung", Kontrollkaestchen,
     zuUebersetzen("Beschriftung auf Layer"), frameLayername, {120, 1440, 1935, 255},
     {&U::Beschriftung},
     {'b', "beschriftung", "labels", {}, Layernamen,
      zuUebersetzen("auf jeden Layer eine Beschriftung mit seinem Namen setzen")}},
    {chkStift, "chkStift", Kontrollkaestchen, zuUebersetzen("Stift"), FrameLayerformat,
     {120, 360, 735, 195}, {&U::StiftUebernehmen},
     {'s', "stift", "pen", {}, Layerformat, zuUebersetzen("Linienstärke aus dem Stift übernehmen")}},
    {chkStrich, "chkStrich", Kontrollkaestchen, zuUebersetzen("Strich"), FrameLayerformat,
     {120, 720, 735, 195}, {&U::StrichUebernehmen},
     {'t', "strich", "linetype", {}, Layerformat,
      zuUebersetzen("Linientyp aus dem Strich übernehmen")}},
    {chkFarbe, "chkFarbe", Kontrollkaestchen, zuUebersetzen("Farbe"), FrameLayerformat,
     {120, 1080, 855, 195}, {&U::FarbeUebernehmen},
     {'f', "farbe", "colour", {}, Layerformat, zuUebersetzen("Farbe übernehmen")}},
    {txtKennungE1, "txtKennungE1", Kennungsfeld, {}, frameLayerKennung, {120, 360, 375, 285},
     {&U::KennungE1},
     {0, "kennung1", "identifier1", "X", Layerkennung,
      zuUebersetzen("Satzart der Gruppen der Ebene 1 (Vorgabe g)")}},
    {txtKennungE2, "txtKennungE2", Kennungsfeld, {}, frameLayerKennung, {480, 360, 375, 285},
     {&U::KennungE2},
     {0, "kennung2", "identifier2", "X", Layerkennung,
      zuUebersetzen("Satzart der Gruppen der Ebene 2 (Vorgabe b)")}},
    {txtKennungE3, "txtKennungE3", Kennungsfeld, {}, frameLayerKennung, {840, 360, 375, 285},
     {&U::KennungE3},
     {0, "kennung3", "identifier3", "X", Layerkennung,
      zuUebersetzen("Satzart der Layer (Vorgabe u)")}},
    // Below the frames, above the buttons: no frame has room for it.
    {chkBeschreibung, "chkBeschreibung", Kontrollkaestchen, zuUebersetzen("Beschreibung"), {},
     {2040, 2040, 2655, 255}, {&U::Beschreibung},
     {0, "beschreibung", "description", {}, Layernamen,
      zuUebersetzen("den anderen Namen (den kurzen zu langen Layernamen und\n"
                    "umgekehrt) als Beschreibung jedes Layers schreiben; mit\n"
                    "--kurz-lang gibt es keinen anderen Namen und keine\n"
                    "Beschreibung")},
     [](const U& o) { return hatAnderenNamen(o.Layernamen); }},
    // The frames take no focus: Tab passes them.
    {frameLayername, "frameLayername", Rahmen, zuUebersetzen("Layerbezeichnung"), {},
     {240, 120, 3135, 1815}, {}, {}},
    {cmdEnde, "cmdEnde", Knopf, zuUebersetzen("Ende"), {}, {2040, 2400, 1215, 375}, {}, {}},
    // Below the button that converts, which its preview ends in as well.
    {cmdVorschau, "cmdVorschau", Knopf, zuUebersetzen("Vorschau…"), {}, {3480, 2880, 1215, 375},
     {}, {}},
    {FrameLayerformat, "FrameLayerformat", Rahmen, zuUebersetzen("Layerformat"), {},
     {3480, 120, 1215, 1455}, {}, {}},
    {frameLayerKennung, "frameLayerKennung", Rahmen, zuUebersetzen("Layerkennung"), {},
     {240, 2040, 1335, 735}, {}, {}},
}};

}  // namespace fenstertabelle

inline constexpr const auto& steuerelemente = fenstertabelle::zeilen;

constexpr std::size_t index(Steuerelement element) { return static_cast<std::size_t>(element); }

constexpr const Steuerelementeintrag& eintrag(Steuerelement element) {
    return steuerelemente[index(element)];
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
        if (einstellung.namensart != nullptr && gewaehlt(element.id)) einstellung.waehleIn(optionen);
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
        if (einstellung.waehlbar()) waehle(element.id, einstellung.gewaehltIn(optionen));
        if (einstellung.kennung != nullptr) zeige(element.id, optionen.*einstellung.kennung);
    }
}

// Enables each control whose setting means something with the settings shown,
// and disables the others: `freigeben(id, an)`. The windows call it whenever a
// setting changes.
template <typename Freigeben>
void gibFrei(const Umwandlungsoptionen& optionen, Freigeben freigeben) {
    for (const Steuerelementeintrag& element : steuerelemente) {
        if (element.wirksam != nullptr) freigeben(element.id, element.wirksam(optionen));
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

// Frames stand in the window. They come after what they hold in the table, so
// a front end that makes a frame the parent of its controls creates it first.
constexpr bool rahmenImFenster() {
    for (const Steuerelementeintrag& element : zeilen) {
        if (!element.rahmen) continue;
        const Steuerelementeintrag& rahmen = eintrag(*element.rahmen);
        if (rahmen.art != Rahmen || rahmen.rahmen) return false;
    }
    return true;
}

constexpr bool einstellungPasstZurArt(const Steuerelementeintrag& element) {
    const bool schalter = element.einstellung.schalter != nullptr;
    const bool namensart = element.einstellung.namensart != nullptr;
    const bool kennung = element.einstellung.kennung != nullptr;
    switch (element.art) {
        case Option: return namensart && !schalter && !kennung;
        case Kontrollkaestchen: return schalter && !namensart && !kennung;
        case Kennungsfeld: return kennung && !schalter && !namensart;
        case Rahmen:
        case Knopf: return !schalter && !namensart && !kennung;
    }
    return false;
}

// The option buttons of a frame stand for the values of one choice, each for
// another, so that one of them is always selected. The command line names all
// but one: the one the choice starts with.
constexpr bool gruppeStimmig(const Steuerelementeintrag& option) {
    std::size_t knoepfe = 0;
    std::size_t ohneBefehl = 0;
    for (const Steuerelementeintrag& anderes : zeilen) {
        if (anderes.art != Option || anderes.rahmen != option.rahmen) continue;
        if (anderes.einstellung.namensart != option.einstellung.namensart) return false;
        if (&anderes != &option && anderes.einstellung.art == option.einstellung.art) return false;
        ++knoepfe;
        ohneBefehl += !anderes.befehl.vorhanden();
    }
    return knoepfe >= 2 && ohneBefehl == 1;
}

// Every check box and identifier box can be set from the command line too; a
// switch takes no value there, an identifier takes its character.
constexpr bool befehlPasstZurEinstellung(const Steuerelementeintrag& element) {
    const Befehlsnamen& befehl = element.befehl;
    if (!befehl.vorhanden()) {
        return element.art != Kontrollkaestchen && element.art != Kennungsfeld && befehl.kurz == 0;
    }
    if (befehl.englisch.empty() || befehl.hilfe.empty()) return false;
    if (element.einstellung.waehlbar()) return befehl.wert.empty();
    return element.einstellung.kennung != nullptr && !befehl.wert.empty() && befehl.kurz == 0;
}

constexpr bool einstellungenStimmig() {
    for (const Steuerelementeintrag& element : zeilen) {
        if (!einstellungPasstZurArt(element)) return false;
        if (element.art == Option && !gruppeStimmig(element)) return false;
        if (!befehlPasstZurEinstellung(element)) return false;
    }
    return true;
}

static_assert(inDerReihenfolgeDerIds(), "the table's rows must follow the order of Steuerelement");
static_assert(rahmenImFenster(), "a control's frame must be a frame of the window");
static_assert(einstellungenStimmig(),
              "each control must show the kind of setting its kind can show, and the command line "
              "name it as such");

}  // namespace fenstertabelle

}  // namespace valdrome
