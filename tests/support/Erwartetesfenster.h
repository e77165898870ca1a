#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ablauf/Steuerelemente.h"
#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// The main window as it must look and start, written down apart from the
// program's table, which both windows are built from: the window tests of
// every front end compare what they find with this.
struct ErwartetesSteuerelement {
    Steuerelement id;
    std::string_view name;
    Art art;
    std::string_view beschriftung;
    std::optional<Steuerelement> rahmen;  // none: the window itself
    int tab;
    Platz platz;  // twips, relative to the frame or the client area
    bool gewaehlt;  // selected or ticked at the start
    std::string_view text;  // an identifier box's text at the start, UTF-8
};

inline constexpr ErwartetesSteuerelement erwartetesFenster[] = {
    {Steuerelement::frameLayername, "frameLayername", Art::Rahmen, "Layerbezeichnung", {}, 14,
     {240, 120, 3135, 1815}, false, {}},
    {Steuerelement::optkurz, "optkurz", Art::Option, "Kurze Layernamen",
     Steuerelement::frameLayername, 1, {120, 345, 1700, 195}, false, {}},
    {Steuerelement::optlang, "optlang", Art::Option, "Lange Layernamen",
     Steuerelement::frameLayername, 2, {120, 720, 1700, 225}, true, {}},
    {Steuerelement::optkurzlang, "optkurzlang", Art::Option, "Kurz-/Langname",
     Steuerelement::frameLayername, 3, {120, 1080, 1700, 225}, false, {}},
    {Steuerelement::chkLevel1, "chkLevel1", Art::Kontrollkaestchen, "Ebene 1",
     Steuerelement::frameLayername, 4, {2040, 360, 975, 195}, false, {}},
    {Steuerelement::chkLevel2, "chkLevel2", Art::Kontrollkaestchen, "Ebene 2",
     Steuerelement::frameLayername, 5, {2040, 720, 975, 255}, false, {}},
    {Steuerelement::chkLayerbeschriftung, "chkLayerbeschriftung", Art::Kontrollkaestchen,
     "Beschriftung auf Layer", Steuerelement::frameLayername, 6, {120, 1440, 1935, 255}, false, {}},
    {Steuerelement::FrameLayerformat, "FrameLayerformat", Art::Rahmen, "Layerformat", {}, 17,
     {3480, 120, 1215, 1455}, false, {}},
    {Steuerelement::chkStift, "chkStift", Art::Kontrollkaestchen, "Stift",
     Steuerelement::FrameLayerformat, 7, {120, 360, 735, 195}, false, {}},
    {Steuerelement::chkStrich, "chkStrich", Art::Kontrollkaestchen, "Strich",
     Steuerelement::FrameLayerformat, 8, {120, 720, 735, 195}, false, {}},
    {Steuerelement::chkFarbe, "chkFarbe", Art::Kontrollkaestchen, "Farbe",
     Steuerelement::FrameLayerformat, 9, {120, 1080, 855, 195}, false, {}},
    {Steuerelement::frameLayerKennung, "frameLayerKennung", Art::Rahmen, "Layerkennung", {}, 18,
     {240, 2040, 1335, 735}, false, {}},
    {Steuerelement::txtKennungE1, "txtKennungE1", Art::Kennungsfeld, {},
     Steuerelement::frameLayerKennung, 10, {120, 360, 375, 285}, false, "g"},
    {Steuerelement::txtKennungE2, "txtKennungE2", Art::Kennungsfeld, {},
     Steuerelement::frameLayerKennung, 11, {480, 360, 375, 285}, false, "b"},
    {Steuerelement::txtKennungE3, "txtKennungE3", Art::Kennungsfeld, {},
     Steuerelement::frameLayerKennung, 12, {840, 360, 375, 285}, false, "u"},
    {Steuerelement::chkBeschreibung, "chkBeschreibung", Art::Kontrollkaestchen, "Beschreibung",
     {}, 13, {2040, 2040, 2655, 255}, false, {}},
    {Steuerelement::cmdEnde, "cmdEnde", Art::Knopf, "Ende", {}, 15, {2040, 2400, 1215, 375}, false,
     {}},
    {Steuerelement::cmdvaldrome, "cmdvaldrome", Art::Knopf, "Valdrome", {}, 0,
     {3480, 2400, 1215, 375}, false, {}},
    {Steuerelement::cmdVorschau, "cmdVorschau", Art::Knopf, "Vorschau…", {}, 16,
     {3480, 2880, 1215, 375}, false, {}},
};

// A control added to the program's table needs its row here too.
static_assert(std::size(erwartetesFenster) == steuerelemente.size());

inline const ErwartetesSteuerelement& erwartet(Steuerelement id) {
    return *std::find_if(std::begin(erwartetesFenster), std::end(erwartetesFenster),
                         [id](const ErwartetesSteuerelement& e) { return e.id == id; });
}

// The settings the window starts with.
inline Umwandlungsoptionen anfangsoptionen() {
    Umwandlungsoptionen optionen;
    optionen.Layernamen = Namensart::Langname;
    optionen.Ebene1 = optionen.Ebene2 = optionen.Beschriftung = optionen.Beschreibung = false;
    optionen.StiftUebernehmen = optionen.StrichUebernehmen = optionen.FarbeUebernehmen = false;
    optionen.KennungE1 = "g";
    optionen.KennungE2 = "b";
    optionen.KennungE3 = "u";
    return optionen;
}

// One control changed from the start: a button clicked, or a box given a new
// text; the settings read afterwards differ in that control's field alone,
// and the controls disabled then are those named.
struct Aenderung {
    const char* fall;
    std::optional<Steuerelement> steuerelement;  // none: the window as it starts
    std::optional<std::string_view> text;  // a box's new text, UTF-8; none: a click
    bool Umwandlungsoptionen::*schalter;
    std::string Umwandlungsoptionen::*kennung;
    std::string_view bytes;  // the identifier in code page 1252
    std::optional<Namensart> namensart = {};   // chosen by an option button
    std::vector<Steuerelement> gesperrt = {};  // disabled afterwards

    Umwandlungsoptionen erwartet() const {
        Umwandlungsoptionen optionen = anfangsoptionen();
        if (schalter != nullptr) optionen.*schalter = !(optionen.*schalter);
        if (kennung != nullptr) optionen.*kennung = std::string(bytes);
        if (namensart) optionen.Layernamen = *namensart;
        return optionen;
    }

    bool istGesperrt(Steuerelement id) const {
        return std::find(gesperrt.begin(), gesperrt.end(), id) != gesperrt.end();
    }
};

// The option buttons of the names and the choice each stands for.
inline constexpr std::pair<Steuerelement, Namensart> namensoptionen[] = {
    {Steuerelement::optkurz, Namensart::Kurzname},
    {Steuerelement::optlang, Namensart::Langname},
    {Steuerelement::optkurzlang, Namensart::KurzUndLangname},
};

inline Namensart namensartVon(Steuerelement option) {
    for (const auto& [id, art] : namensoptionen) {
        if (id == option) return art;
    }
    return Namensart::Langname;
}

// Option buttons clicked one after the other, and the one selected then.
struct Optionsklicks {
    const char* fall;
    std::vector<Steuerelement> klicks;
    Steuerelement gewaehlt;
};

inline const std::vector<Optionsklicks>& optionsklicks() {
    using S = Steuerelement;
    static const std::vector<Optionsklicks> faelle{
        {"kurz", {S::optkurz}, S::optkurz},
        {"kurz, dann lang", {S::optkurz, S::optlang}, S::optlang},
        {"lang bleibt gewählt", {S::optlang, S::optlang}, S::optlang},
        {"kurz bleibt gewählt", {S::optkurz, S::optkurz}, S::optkurz},
        {"kurz-lang", {S::optkurzlang}, S::optkurzlang},
        {"kurz-lang, dann kurz", {S::optkurzlang, S::optkurz}, S::optkurz},
        {"kurz, dann kurz-lang", {S::optkurz, S::optkurzlang}, S::optkurzlang},
    };
    return faelle;
}

inline const std::vector<Aenderung>& aenderungen() {
    using S = Steuerelement;
    using U = Umwandlungsoptionen;
    static const std::vector<Aenderung> faelle{
        {"Anfang", {}, {}, nullptr, nullptr, {}},
        {"optkurz", S::optkurz, {}, nullptr, nullptr, {}, Namensart::Kurzname},
        {"optkurzlang", S::optkurzlang, {}, nullptr, nullptr, {}, Namensart::KurzUndLangname,
         {S::chkBeschreibung}},
        {"chkLevel1", S::chkLevel1, {}, &U::Ebene1, nullptr, {}},
        {"chkLevel2", S::chkLevel2, {}, &U::Ebene2, nullptr, {}},
        {"chkLayerbeschriftung", S::chkLayerbeschriftung, {}, &U::Beschriftung, nullptr, {}},
        {"chkStift", S::chkStift, {}, &U::StiftUebernehmen, nullptr, {}},
        {"chkStrich", S::chkStrich, {}, &U::StrichUebernehmen, nullptr, {}},
        {"chkFarbe", S::chkFarbe, {}, &U::FarbeUebernehmen, nullptr, {}},
        {"chkBeschreibung", S::chkBeschreibung, {}, &U::Beschreibung, nullptr, {}},
        {"E1 gross", S::txtKennungE1, "G", nullptr, &U::KennungE1, "G"},
        {"E2 leer", S::txtKennungE2, "", nullptr, &U::KennungE2, ""},
        {"E3 Umlaut", S::txtKennungE3, "ä", nullptr, &U::KennungE3, "\xE4"},
        {"E3 Euro", S::txtKennungE3, "€", nullptr, &U::KennungE3, "\x80"},
        {"E1 wie E2", S::txtKennungE1, "b", nullptr, &U::KennungE1, "b"},
    };
    return faelle;
}

// Where Tab stops, once round from "Valdrome", forwards or backwards: in the
// order of the tab positions, passing the frames and the controls that the
// selected option disables, and entering the option group at its selected
// button only.
inline std::vector<Steuerelement> tabrunde(Steuerelement gewaehlteOption, bool rueckwaerts) {
    Aenderung gewaehlt{};
    for (const Aenderung& a : aenderungen()) {
        if (a.steuerelement == gewaehlteOption && !a.text) gewaehlt = a;
    }
    std::vector<ErwartetesSteuerelement> folge(std::begin(erwartetesFenster),
                                               std::end(erwartetesFenster));
    std::sort(folge.begin(), folge.end(),
              [](const auto& a, const auto& b) { return a.tab < b.tab; });
    std::vector<Steuerelement> stopps;
    for (const ErwartetesSteuerelement& e : folge) {
        if (e.art == Art::Rahmen || (e.art == Art::Option && e.id != gewaehlteOption)) continue;
        if (gewaehlt.istGesperrt(e.id)) continue;
        stopps.push_back(e.id);
    }
    const Steuerelement anfang = stopps.front();
    stopps.erase(stopps.begin());
    if (rueckwaerts) std::reverse(stopps.begin(), stopps.end());
    stopps.push_back(anfang);
    return stopps;
}

}  // namespace valdrome::test
