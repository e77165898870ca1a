// The main window: captions, kinds and initial state of the controls, icon,
// focus, tab order, option buttons, keys, ending, and how the controls fill
// Umwandlungsoptionen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Dialogskript.h"
#include "app/Version.h"
#include "app/win32/Hauptfenster.h"
#include "app/win32/Steuerelemente.h"
#include "Fensterhilfen.h"

namespace valdrome {
namespace {

using test::Dialogskript;
using test::element;
using test::textVon;
using win32::Hauptfenster;
namespace id = win32::id;

// Reads at most 63 characters into a zeroed buffer, so a failed call gives an empty name.
std::wstring klasseVon(HWND fenster) {
    wchar_t klasse[64] = {};
    GetClassNameW(fenster, klasse, 64);
    return klasse;
}

LONG_PTR stilVon(HWND fenster) { return GetWindowLongPtrW(fenster, GWL_STYLE); }

// The expected class, kind, caption and check state of one control in a fresh window.
struct Anfang {
    int id;
    const wchar_t* klasse;
    LONG_PTR art;  // button kind or edit style that must be set
    const wchar_t* text;
    bool gewaehlt;
};

TEST(WindowsFenster, SteuerelementeMitBeschriftungUndAnfangszustand) {
    // In a fresh window only optlang is checked, and the three identifier boxes start with "g",
    // "b" and "u".
    const Anfang erwartet[] = {
        {id::frameLayername, L"Button", BS_GROUPBOX, L"Layerbezeichnung", false},
        {id::optkurz, L"Button", BS_AUTORADIOBUTTON, L"Kurze Layernamen", false},
        {id::optlang, L"Button", BS_AUTORADIOBUTTON, L"Lange Layernamen", true},
        {id::chkLevel1, L"Button", BS_AUTOCHECKBOX, L"Ebene 1", false},
        {id::chkLevel2, L"Button", BS_AUTOCHECKBOX, L"Ebene 2", false},
        {id::chkLayerbeschriftung, L"Button", BS_AUTOCHECKBOX, L"Beschriftung auf Layer", false},
        {id::FrameLayerformat, L"Button", BS_GROUPBOX, L"Layerformat", false},
        {id::chkStift, L"Button", BS_AUTOCHECKBOX, L"Stift", false},
        {id::chkStrich, L"Button", BS_AUTOCHECKBOX, L"Strich", false},
        {id::chkFarbe, L"Button", BS_AUTOCHECKBOX, L"Farbe", false},
        {id::frameLayerKennung, L"Button", BS_GROUPBOX, L"Layerkennung", false},
        {id::txtKennungE1, L"Edit", ES_CENTER, L"g", false},
        {id::txtKennungE2, L"Edit", ES_CENTER, L"b", false},
        {id::txtKennungE3, L"Edit", ES_CENTER, L"u", false},
        {id::cmdEnde, L"Button", BS_PUSHBUTTON, L"Ende", false},
        {id::cmdvaldrome, L"Button", BS_PUSHBUTTON, L"Valdrome", false},
    };
    Hauptfenster fenster;
    for (const Anfang& fall : erwartet) {
        SCOPED_TRACE(fall.id);
        const HWND steuerelement = element(fenster, fall.id);
        ASSERT_NE(steuerelement, nullptr);
        // Every control, the group boxes too, is a direct child of the main window.
        EXPECT_EQ(GetParent(steuerelement), fenster.hwnd());
        EXPECT_EQ(textVon(steuerelement), fall.text);
        // Windows names the classes in any case.
        EXPECT_EQ(CompareStringOrdinal(klasseVon(steuerelement).c_str(), -1, fall.klasse, -1, TRUE),
                  CSTR_EQUAL);
        if (std::wstring(fall.klasse) == L"Button") {
            // Button kinds are values, not flags: BS_PUSHBUTTON is 0 and BS_GROUPBOX shares bits
            // with the check box kinds. So the masked kind must equal the expected one exactly.
            EXPECT_EQ(stilVon(steuerelement) & BS_TYPEMASK, fall.art);
            EXPECT_EQ(test::angekreuzt(steuerelement), fall.gewaehlt);
        } else {
            // Edit styles are flags, so only the required bits are tested and other bits may be
            // set.
            EXPECT_EQ(stilVon(steuerelement) & fall.art, fall.art);
            // Each identifier box is limited to one character.
            EXPECT_EQ(SendMessageW(steuerelement, EM_GETLIMITTEXT, 0, 0), 1);
        }
    }
    // No button is the default button.
    for (const int knopf : {id::cmdvaldrome, id::cmdEnde}) {
        // Neither button is the default button, which is why Enter in an identifier box starts
        // nothing in EingabeUndEscape.
        EXPECT_EQ(SendMessageW(element(fenster, knopf), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    }
}

TEST(WindowsFenster, TitelSymbolUndRahmen) {
    Hauptfenster fenster;
    // The caption is "Valdrome V" followed by the version string, joined at compile time.
    EXPECT_EQ(textVon(fenster.hwnd()), L"Valdrome V" VALDROME_VERSION);
    EXPECT_EQ(klasseVon(fenster.hwnd()), L"frmvaldrome");
    // Resizable, with minimise and maximise boxes, and a menu with a close box.
    const LONG_PTR stil = stilVon(fenster.hwnd());
    // Each frame part is checked on its own, and a failure shows the missing part in hex.
    for (const LONG_PTR teil : {WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_SYSMENU, WS_CAPTION}) {
        EXPECT_EQ(stil & teil, teil) << std::hex << teil;
    }
    // The program's own icon in both sizes, from the resources.
    for (const WPARAM art : {ICON_BIG, ICON_SMALL}) {
        const auto symbol = reinterpret_cast<HICON>(SendMessageW(fenster.hwnd(), WM_GETICON, art, 0));
        ASSERT_NE(symbol, nullptr);
        ICONINFO info{};
        // GetIconInfo makes bitmaps that the caller owns, hence the two DeleteObject calls below.
        ASSERT_NE(GetIconInfo(symbol, &info), FALSE);
        BITMAP bild{};
        GetObjectW(info.hbmColor, sizeof(bild), &bild);
        const int metrik = art == ICON_BIG ? SM_CXICON : SM_CXSMICON;
        // The icon's width must match the system icon size at the window's DPI, for both the large
        // and the small size.
        EXPECT_EQ(bild.bmWidth, GetSystemMetricsForDpi(metrik, fenster.dpi()));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST(WindowsFenster, GeoeffnetZentriertMitFokusAufValdrome) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    SetForegroundWindow(fenster.hwnd());
    // Lets activation and focus messages arrive before the checks.
    test::verarbeiteNachrichten();

    EXPECT_EQ(GetFocus(), element(fenster, id::cmdvaldrome));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(fenster.hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT rechteck;
    GetWindowRect(fenster.hwnd(), &rechteck);
    const RECT& flaeche = monitor.rcWork;
    // Centres are compared as doubled values, i.e. edge sums, so nothing is halved. E.g. a work
    // area from 0 to 1920 sums to 1920, and a window from 460 to 1460 matches it. The 2 allows a
    // pixel of rounding.
    EXPECT_LE(std::abs((rechteck.left + rechteck.right) - (flaeche.left + flaeche.right)), 2);
    EXPECT_LE(std::abs((rechteck.top + rechteck.bottom) - (flaeche.top + flaeche.bottom)), 2);
}

TEST(WindowsFenster, FokusKommtNachDemWechselZuEinemAnderenFensterZurueck) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    SetForegroundWindow(fenster.hwnd());
    test::verarbeiteNachrichten();
    // Focus goes to a control other than the default one, so its coming back proves it was
    // remembered.
    SetFocus(element(fenster, id::chkFarbe));

    Hauptfenster anderes;
    anderes.zeigeZentriert(SW_SHOWNORMAL);
    SetForegroundWindow(anderes.hwnd());
    test::verarbeiteNachrichten();
    // A second window gets its own default focus on Valdrome.
    ASSERT_EQ(GetFocus(), element(anderes, id::cmdvaldrome));

    SetForegroundWindow(fenster.hwnd());
    test::verarbeiteNachrichten();
    EXPECT_EQ(GetFocus(), element(fenster, id::chkFarbe));
}

// Tab enters the option group at its selected button, passes the frames, and
// comes round again to "Valdrome".
TEST(WindowsFenster, Tabfolge) {
    // Tab order after the selected option button, ending at Valdrome.
    const std::vector<int> ohneOption{
        id::chkLevel1,    id::chkLevel2,    id::chkLayerbeschriftung, id::chkStift,
        id::chkStrich,    id::chkFarbe,     id::txtKennungE1,         id::txtKennungE2,
        id::txtKennungE3, id::cmdEnde,      id::cmdvaldrome,
    };
    for (const int option : {id::optlang, id::optkurz}) {
        for (const bool rueckwaerts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "option " << option << (rueckwaerts ? " back" : ""));
            std::vector<int> erwartet{option};
            erwartet.insert(erwartet.end(), ohneOption.begin(), ohneOption.end());
            // Going back from Valdrome visits the same controls in reverse and comes round to
            // Valdrome. E.g. [optlang, chkLevel1, …, cmdEnde, cmdvaldrome] becomes [cmdEnde, …,
            // chkLevel1, optlang, cmdvaldrome].
            if (rueckwaerts) {
                std::reverse(erwartet.begin(), erwartet.end());
                erwartet.erase(erwartet.begin());
                erwartet.push_back(id::cmdvaldrome);
            }
            Hauptfenster fenster;
            // Selecting the option first, because Tab enters the group at its selected button.
            SendMessageW(element(fenster, option), BM_CLICK, 0, 0);
            std::vector<int> besucht;
            // Starts at Valdrome and takes one step for each expected entry.
            HWND fokus = element(fenster, id::cmdvaldrome);
            for (std::size_t i = 0; i < erwartet.size(); ++i) {
                fokus = GetNextDlgTabItem(fenster.hwnd(), fokus, rueckwaerts ? TRUE : FALSE);
                besucht.push_back(GetDlgCtrlID(fokus));
            }
            EXPECT_EQ(besucht, erwartet);
        }
    }
}

// A key as the program's message loop passes it: through the dialog keys.
void druecke(HWND hauptfenster, WPARAM taste, bool umschalt = false) {
    BYTE tasten[256] = {};
    GetKeyboardState(tasten);
    // Shift is set in the thread's keyboard state so that IsDialogMessage sees Shift+Tab, and it
    // is cleared again afterwards.
    tasten[VK_SHIFT] = umschalt ? 0x80 : 0;
    SetKeyboardState(tasten);
    for (const UINT art : {WM_KEYDOWN, WM_KEYUP}) {
        // The message goes to the focused control, with a repeat count of 1 in lParam.
        MSG nachricht{GetFocus(), art, taste, 1, GetTickCount(), {}};
        // Dialog keys such as Tab, arrows and Enter are handled by IsDialogMessage. Any other key
        // is translated and dispatched as the message loop would.
        if (IsDialogMessageW(hauptfenster, &nachricht) == FALSE) {
            TranslateMessage(&nachricht);
            DispatchMessageW(&nachricht);
        }
        test::verarbeiteNachrichten();
    }
    tasten[VK_SHIFT] = 0;
    SetKeyboardState(tasten);
}

TEST(WindowsFenster, TabUndPfeiltastenMitDenDialogtasten) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    SetForegroundWindow(fenster.hwnd());
    test::verarbeiteNachrichten();
    ASSERT_EQ(GetFocus(), element(fenster, id::cmdvaldrome));

    druecke(fenster.hwnd(), VK_TAB);
    EXPECT_EQ(GetFocus(), element(fenster, id::optlang));
    // An arrow key moves within the group and selects.
    druecke(fenster.hwnd(), VK_UP);
    EXPECT_EQ(GetFocus(), element(fenster, id::optkurz));
    EXPECT_FALSE(fenster.optionen().LangeLayernamen);
    druecke(fenster.hwnd(), VK_TAB);
    EXPECT_EQ(GetFocus(), element(fenster, id::chkLevel1));
    // and not beyond the group's end.
    druecke(fenster.hwnd(), VK_DOWN);
    EXPECT_EQ(GetFocus(), element(fenster, id::chkLevel1));
    druecke(fenster.hwnd(), VK_TAB, true);
    EXPECT_EQ(GetFocus(), element(fenster, id::optkurz));
    druecke(fenster.hwnd(), VK_TAB, true);
    EXPECT_EQ(GetFocus(), element(fenster, id::cmdvaldrome));
}

struct Tastenfall {
    const char* fall;
    int fokus;
    WPARAM taste;
    std::string folge;  // the questions asked
    bool endet;
};

// Enter and Space press the focused button only; Escape does nothing.
TEST(WindowsFenster, EingabeUndEscape) {
    // Enter and Space on Valdrome start a run, and with an empty script it stops after the open
    // question, so folge is "O". Only Enter on Ende ends the program.
    const Tastenfall faelle[] = {
        {"Enter auf Valdrome", id::cmdvaldrome, VK_RETURN, "O", false},
        {"Leertaste auf Valdrome", id::cmdvaldrome, VK_SPACE, "O", false},
        {"Enter auf Ende", id::cmdEnde, VK_RETURN, "", true},
        {"Enter im Kennungsfeld", id::txtKennungE1, VK_RETURN, "", false},
        {"Enter im Kontrollkästchen", id::chkStift, VK_RETURN, "", false},
        {"Enter auf Option", id::optlang, VK_RETURN, "", false},
        {"Escape auf Valdrome", id::cmdvaldrome, VK_ESCAPE, "", false},
        {"Escape im Kennungsfeld", id::txtKennungE2, VK_ESCAPE, "", false},
    };
    for (const Tastenfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        SetForegroundWindow(fenster.hwnd());
        test::verarbeiteNachrichten();
        SetFocus(element(fenster, fall.fokus));

        druecke(fenster.hwnd(), fall.taste);
        EXPECT_EQ(skript.folge(), fall.folge);
        EXPECT_EQ(IsWindow(fenster.hwnd()) == FALSE, fall.endet);
        // programmende holds 0 only after the program has ended, and nothing otherwise.
        EXPECT_EQ(test::programmende(), fall.endet ? std::optional<int>(0) : std::nullopt);
        // Enter on chkStift must not have ticked it.
        EXPECT_FALSE(fenster.optionen().StiftUebernehmen);
    }
}

// The program ends with status 0, and nothing is asked.
TEST(WindowsFenster, EndeUndSchliessfeldBeendenOhneFrage) {
    for (const bool ende : {true, false}) {
        SCOPED_TRACE(ende ? "Ende" : "Schliessfeld");
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        if (ende) {
            SendMessageW(element(fenster, id::cmdEnde), BM_CLICK, 0, 0);
        } else {
            // The same message the close box sends.
            SendMessageW(fenster.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        test::verarbeiteNachrichten();
        EXPECT_FALSE(IsWindow(fenster.hwnd()));
        EXPECT_EQ(test::programmende(), std::optional<int>(0));
        EXPECT_EQ(skript.folge(), "");
    }
}

// Destroying the object takes its window with it but does not count as ending the program.
TEST(WindowsFenster, FensterDasMitSeinemObjektGehtBeendetNichts) {
    { Hauptfenster fenster; }
    test::verarbeiteNachrichten();
    EXPECT_EQ(test::programmende(), std::nullopt);
}

struct Klickfolge {
    const char* fall;
    std::vector<int> klicks;
    bool kurz;
};

TEST(WindowsFenster, OptionenSchliessenEinanderAus) {
    const Klickfolge faelle[] = {
        {"kurz", {id::optkurz}, true},
        {"kurz, dann lang", {id::optkurz, id::optlang}, false},
        {"lang bleibt gewählt", {id::optlang, id::optlang}, false},
        {"kurz bleibt gewählt", {id::optkurz, id::optkurz}, true},
    };
    for (const Klickfolge& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Hauptfenster fenster;
        // BM_CLICK acts like a user click, so the auto radio buttons update each other.
        for (const int knopf : fall.klicks) SendMessageW(element(fenster, knopf), BM_CLICK, 0, 0);
        EXPECT_EQ(test::angekreuzt(element(fenster, id::optkurz)), fall.kurz);
        EXPECT_EQ(test::angekreuzt(element(fenster, id::optlang)), !fall.kurz);
        EXPECT_EQ(fenster.optionen().LangeLayernamen, !fall.kurz);
    }
}

// Seven switches as 0 or 1, then each identifier's bytes as unsigned decimals in brackets. E.g.
// KennungE3 "\xE4" adds " [228 ]". A mismatch then shows the exact bytes.
std::string alsText(const Umwandlungsoptionen& o) {
    std::string text;
    for (const bool schalter : {o.LangeLayernamen, o.Ebene1, o.Ebene2, o.Beschriftung,
                                o.StiftUebernehmen, o.StrichUebernehmen, o.FarbeUebernehmen}) {
        text += schalter ? '1' : '0';
    }
    for (const std::string* kennung : {&o.KennungE1, &o.KennungE2, &o.KennungE3}) {
        text += " [";
        for (const char byte : *kennung) {
            text += std::to_string(static_cast<unsigned char>(byte)) + ' ';
        }
        text += ']';
    }
    return text;
}

struct Aenderung {
    const char* fall;
    int id;                 // the control clicked, or the box given a new text
    const wchar_t* text;    // for a box: its new text
    // Only one of kennung and schalter is set in a row; the fields it names are the only ones
    // expected to differ from a default Umwandlungsoptionen.
    std::string Umwandlungsoptionen::*kennung;
    bool Umwandlungsoptionen::*schalter;
    std::string bytes;
};

// One control changed from the start gives exactly its own field changed.
TEST(WindowsFenster, OptionenAusDenSteuerelementen) {
    using U = Umwandlungsoptionen;
    // "Anfang" changes nothing, so a fresh window must give the default options. "E1 wie E2" shows
    // that a duplicate identifier is accepted as it is.
    const Aenderung faelle[] = {
        {"Anfang", 0, nullptr, nullptr, nullptr, {}},
        {"optkurz", id::optkurz, nullptr, nullptr, &U::LangeLayernamen, {}},
        {"chkLevel1", id::chkLevel1, nullptr, nullptr, &U::Ebene1, {}},
        {"chkLevel2", id::chkLevel2, nullptr, nullptr, &U::Ebene2, {}},
        {"chkLayerbeschriftung", id::chkLayerbeschriftung, nullptr, nullptr, &U::Beschriftung, {}},
        {"chkStift", id::chkStift, nullptr, nullptr, &U::StiftUebernehmen, {}},
        {"chkStrich", id::chkStrich, nullptr, nullptr, &U::StrichUebernehmen, {}},
        {"chkFarbe", id::chkFarbe, nullptr, nullptr, &U::FarbeUebernehmen, {}},
        {"E1 gross", id::txtKennungE1, L"G", &U::KennungE1, nullptr, "G"},
        {"E2 leer", id::txtKennungE2, L"", &U::KennungE2, nullptr, ""},
        {"E3 Umlaut", id::txtKennungE3, L"ä", &U::KennungE3, nullptr, "\xE4"},
        {"E3 Euro", id::txtKennungE3, L"€", &U::KennungE3, nullptr, "\x80"},
        {"E1 wie E2", id::txtKennungE1, L"b", &U::KennungE1, nullptr, "b"},
    };
    for (const Aenderung& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Umwandlungsoptionen erwartet;
        // The switch is flipped from its default rather than set to a fixed value. E.g. clicking
        // optkurz flips LangeLayernamen.
        if (fall.schalter != nullptr) erwartet.*fall.schalter = !(erwartet.*fall.schalter);
        if (fall.kennung != nullptr) erwartet.*fall.kennung = fall.bytes;

        Hauptfenster fenster;
        if (fall.text != nullptr) {
            // Text is set directly. optionen() must turn it into CP1252 bytes, e.g. € into 0x80,
            // and an empty box into an empty string.
            SetWindowTextW(element(fenster, fall.id), fall.text);
        } else if (fall.id != 0) {
            SendMessageW(element(fenster, fall.id), BM_CLICK, 0, 0);
        }
        EXPECT_EQ(alsText(fenster.optionen()), alsText(erwartet));
    }
}

TEST(WindowsFenster, SteuerelementeBleibenBeimVergroessern) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    // The rectangle of every control relative to the window, in the order of
    // win32::steuerelemente.
    const auto plaetze = [&] {
        std::vector<std::vector<LONG>> liste;
        for (const auto& steuerelement : win32::steuerelemente) {
            const RECT r = test::rechteckImFenster(element(fenster, steuerelement.id));
            liste.push_back({r.left, r.top, r.right, r.bottom});
        }
        return liste;
    };
    const auto vorher = plaetze();
    RECT rechteck;
    GetWindowRect(fenster.hwnd(), &rechteck);
    const int breite = rechteck.right - rechteck.left;
    const int hoehe = rechteck.bottom - rechteck.top;
    // Larger, as far as the screen allows, and smaller.
    const double groesser = std::min(2.0, std::min(GetSystemMetrics(SM_CXMAXTRACK) / double(breite),
                                                   GetSystemMetrics(SM_CYMAXTRACK) / double(hoehe)));
    ASSERT_GT(groesser, 1.1);
    for (const double faktor : {groesser, 0.5}) {
        const SIZE neu{static_cast<LONG>(breite * faktor), static_cast<LONG>(hoehe * faktor)};
        SetWindowPos(fenster.hwnd(), nullptr, 0, 0, neu.cx, neu.cy, SWP_NOMOVE | SWP_NOZORDER);
        test::verarbeiteNachrichten();
        GetWindowRect(fenster.hwnd(), &rechteck);
        // The new size must really have been applied, so that equal control places are not just
        // the result of an unchanged window.
        EXPECT_EQ(rechteck.right - rechteck.left, neu.cx);
        EXPECT_EQ(plaetze(), vorher);
    }
}

}  // namespace
}  // namespace valdrome
