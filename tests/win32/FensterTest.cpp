// The main window: captions, kinds and initial state of the controls, icon,
// focus, tab order, option buttons, keys and mnemonics, ending, and how the
// controls fill Umwandlungsoptionen. Runs in the language VALDROME_TESTSPRACHE
// gives (German unless "en").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fensterhilfen.h"
#include "ablauf/Version.h"
#include "support/Dialogskript.h"
#include "support/Erwartetesfenster.h"
#include "support/Kurztasten.h"
#include "support/Optionentext.h"
#include "win32/Hauptfenster.h"
#include "win32/Steuerelementnummern.h"
#include "win32/Text.h"
#include "wortlaut/Sprache.h"

namespace valdrome {
namespace {

using test::Dialogskript;
using test::druecke;
using test::textVon;
using win32::Hauptfenster;
using S = Steuerelement;

// Reads the class name into a zeroed 64-character buffer; GetClassNameW cuts longer names short,
// and on failure the buffer stays empty, so an empty string comes back and fails every class
// comparison below.
std::wstring klasseVon(HWND fenster) {
    wchar_t klasse[64] = {};
    GetClassNameW(fenster, klasse, 64);
    return klasse;
}

// Returns the window's whole GWL_STYLE value; callers mask out the bits they check.
LONG_PTR stilVon(HWND fenster) { return GetWindowLongPtrW(fenster, GWL_STYLE); }

// The class and the style bits that make a control of this kind.
struct Bauart {
    // Compared case-insensitively with the name Windows reports, so "Button" also matches
    // "BUTTON".
    const wchar_t* klasse;
    LONG_PTR art;  // button kind, or edit style that must be set
};

// Maps each kind of control to its window class and the style value the test expects; the final
// return covers an Art value outside the switch, and its empty class never matches a real control.
Bauart bauartFuer(Art art) {
    switch (art) {
        case Art::Rahmen: return {L"Button", BS_GROUPBOX};
        case Art::Option: return {L"Button", BS_AUTORADIOBUTTON};
        case Art::Kontrollkaestchen: return {L"Button", BS_AUTOCHECKBOX};
        case Art::Kennungsfeld: return {L"Edit", ES_CENTER};
        case Art::Knopf: return {L"Button", BS_PUSHBUTTON};
    }
    return {L"", 0};
}

TEST(WindowsFenster, SteuerelementeMitBeschriftungUndAnfangszustand) {
    Hauptfenster fenster;
    for (const test::ErwartetesSteuerelement& soll : test::erwartetesFenster) {
        SCOPED_TRACE(soll.name);
        // ASSERT stops the test at the first control the window cannot hand out, since every check
        // after it needs the handle.
        const HWND steuerelement = fenster.element(soll.id);
        ASSERT_NE(steuerelement, nullptr);
        // Frames are drawn over, not around, what they hold: every control is
        // the main window's own.
        EXPECT_EQ(GetParent(steuerelement), fenster.hwnd());
        const Bauart bauart = bauartFuer(soll.art);
        // Windows names the classes in any case.
        EXPECT_EQ(CompareStringOrdinal(klasseVon(steuerelement).c_str(), -1, bauart.klasse, -1, TRUE),
                  CSTR_EQUAL);
        if (soll.art == Art::Kennungsfeld) {
            EXPECT_EQ(textVon(steuerelement), win32::breit(soll.text));
            // For an edit field the style only has to contain ES_CENTER; other edit style bits may
            // be set as well.
            EXPECT_EQ(stilVon(steuerelement) & bauart.art, bauart.art);
            // The edit field accepts a single character.
            EXPECT_EQ(SendMessageW(steuerelement, EM_GETLIMITTEXT, 0, 0), 1);
        } else {
            // The caption goes through tr(), so the expected text follows the language the test
            // runs in.
            EXPECT_EQ(textVon(steuerelement), win32::breit(tr(soll.beschriftung)));
            // Button kinds are numbered values inside BS_TYPEMASK, not separate bits, so the
            // masked style must equal the kind exactly.
            EXPECT_EQ(stilVon(steuerelement) & BS_TYPEMASK, bauart.art);
            // Frames and push buttons are checked here too; for them soll.gewaehlt must be false.
            EXPECT_EQ(test::angekreuzt(steuerelement), soll.gewaehlt);
        }
    }
    // No button is the default button.
    for (const Steuerelement knopf : {S::cmdvaldrome, S::cmdEnde, S::cmdVorschau}) {
        // A button that answers WM_GETDLGCODE with DLGC_DEFPUSHBUTTON would be pressed by Enter
        // from any control; none of the three may report it.
        EXPECT_EQ(SendMessageW(fenster.element(knopf), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
    }
}

TEST(WindowsFenster, TitelSymbolUndRahmen) {
    Hauptfenster fenster;
    // The version macro is joined to the wide literal at compile time, so the title must read
    // exactly "Valdrome V" plus the version.
    EXPECT_EQ(textVon(fenster.hwnd()), L"Valdrome V" VALDROME_VERSION);
    EXPECT_EQ(klasseVon(fenster.hwnd()), L"frmvaldrome");
    // Resizable, with minimise and maximise boxes, and a menu with a close box.
    const LONG_PTR stil = stilVon(fenster.hwnd());
    // Each style bit is checked on its own, and a failure prints the missing bit in hex.
    for (const LONG_PTR teil : {WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_SYSMENU, WS_CAPTION}) {
        EXPECT_EQ(stil & teil, teil) << std::hex << teil;
    }
    // The program's own icon in both sizes, from the resources.
    for (const WPARAM art : {ICON_BIG, ICON_SMALL}) {
        // WM_GETICON returns the icon the window holds for that size, or null if none was set.
        const auto symbol = reinterpret_cast<HICON>(SendMessageW(fenster.hwnd(), WM_GETICON, art, 0));
        ASSERT_NE(symbol, nullptr);
        ICONINFO info{};
        // GetIconInfo gives the caller its own colour and mask bitmaps, which are deleted at the
        // end of each pass.
        ASSERT_NE(GetIconInfo(symbol, &info), FALSE);
        BITMAP bild{};
        GetObjectW(info.hbmColor, sizeof(bild), &bild);
        const int metrik = art == ICON_BIG ? SM_CXICON : SM_CXSMICON;
        // The colour bitmap's width must equal the system icon size at the window's DPI, so a
        // scaled-up small icon or a wrong resource size fails.
        EXPECT_EQ(bild.bmWidth, GetSystemMetricsForDpi(metrik, fenster.dpi()));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST(WindowsFenster, GeoeffnetZentriertMitFokusAufValdrome) {
    Hauptfenster fenster;
    test::zeigeVorn(fenster);

    EXPECT_EQ(GetFocus(), fenster.element(S::cmdvaldrome));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(fenster.hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT rechteck;
    GetWindowRect(fenster.hwnd(), &rechteck);
    const RECT& flaeche = monitor.rcWork;
    // Comparing left+right with the work area's left+right compares twice the centres, so a
    // tolerance of 2 allows one pixel of rounding: work area 0..1920 and a window 801 wide at 560
    // give 1921 against 1920, a difference of 1.
    EXPECT_LE(std::abs((rechteck.left + rechteck.right) - (flaeche.left + flaeche.right)), 2);
    EXPECT_LE(std::abs((rechteck.top + rechteck.bottom) - (flaeche.top + flaeche.bottom)), 2);
}

TEST(WindowsFenster, FokusKommtNachDemWechselZuEinemAnderenFensterZurueck) {
    Hauptfenster fenster;
    test::zeigeVorn(fenster);
    // The focus is moved away from the start button so that its return proves the window remembers
    // its last focus and does not just set the default one.
    SetFocus(fenster.element(S::chkFarbe));

    Hauptfenster anderes;
    test::zeigeVorn(anderes);
    // Without the second window holding focus the final check would prove nothing.
    ASSERT_EQ(GetFocus(), anderes.element(S::cmdvaldrome));

    test::nachVorn(fenster.hwnd());
    EXPECT_EQ(GetFocus(), fenster.element(S::chkFarbe));
}

// Tab enters the option group at its selected button, passes the frames, and
// comes round again to "Valdrome".
TEST(WindowsFenster, Tabfolge) {
    for (const auto& [option, art] : test::namensoptionen) {
        for (const bool rueckwaerts : {false, true}) {
            SCOPED_TRACE(testing::Message() << test::erwartet(option).name
                                            << (rueckwaerts ? " back" : ""));
            const std::vector<Steuerelement> erwartet = test::tabrunde(option, rueckwaerts);
            Hauptfenster fenster;
            // BM_CLICK selects this option first, so Tab enters the group at it rather than at the
            // start choice.
            SendMessageW(fenster.element(option), BM_CLICK, 0, 0);
            std::vector<std::string_view> besucht;
            // The walk starts at "Valdrome" and takes exactly as many steps as the expected round,
            // so a round that comes back early or goes on too long shows as a mismatch.
            HWND fokus = fenster.element(S::cmdvaldrome);
            for (std::size_t i = 0; i < erwartet.size(); ++i) {
                fokus = GetNextDlgTabItem(fenster.hwnd(), fokus, rueckwaerts ? TRUE : FALSE);
                const std::optional<Steuerelement> steuerelement = test::steuerelementVon(fokus);
                // Handles that map to no known control are named "?", so the mismatch is still
                // readable.
                besucht.push_back(steuerelement ? test::erwartet(*steuerelement).name : "?");
            }
            std::vector<std::string_view> namen;
            for (const Steuerelement id : erwartet) namen.push_back(test::erwartet(id).name);
            EXPECT_EQ(besucht, namen);
        }
    }
}

TEST(WindowsFenster, TabUndPfeiltastenMitDenDialogtasten) {
    Hauptfenster fenster;
    test::zeigeVorn(fenster);
    ASSERT_EQ(GetFocus(), fenster.element(S::cmdvaldrome));

    druecke(fenster.hwnd(), VK_TAB);
    EXPECT_EQ(GetFocus(), fenster.element(S::optlang));
    // An arrow key moves within the group and selects; the description box
    // follows the choice.
    druecke(fenster.hwnd(), VK_DOWN);
    EXPECT_EQ(GetFocus(), fenster.element(S::optkurzlang));
    // Choosing short and long names disables the description box; choosing short names enables it
    // again.
    EXPECT_EQ(fenster.optionen().Layernamen, Namensart::KurzUndLangname);
    EXPECT_FALSE(IsWindowEnabled(fenster.element(S::chkBeschreibung)));
    druecke(fenster.hwnd(), VK_UP);
    // Two steps up from the last option reach the first, passing the one in between.
    druecke(fenster.hwnd(), VK_UP);
    EXPECT_EQ(GetFocus(), fenster.element(S::optkurz));
    EXPECT_EQ(fenster.optionen().Layernamen, Namensart::Kurzname);
    EXPECT_TRUE(IsWindowEnabled(fenster.element(S::chkBeschreibung)));
    druecke(fenster.hwnd(), VK_TAB);
    EXPECT_EQ(GetFocus(), fenster.element(S::chkLevel1));
    // and not beyond the group's end.
    druecke(fenster.hwnd(), VK_DOWN);
    // Down on the box after the group changes nothing: arrow keys move only within a group.
    EXPECT_EQ(GetFocus(), fenster.element(S::chkLevel1));
    // The third argument holds Shift, so Tab goes backwards.
    druecke(fenster.hwnd(), VK_TAB, true);
    EXPECT_EQ(GetFocus(), fenster.element(S::optkurz));
    druecke(fenster.hwnd(), VK_TAB, true);
    EXPECT_EQ(GetFocus(), fenster.element(S::cmdvaldrome));
}

// Alt with a character, as the program's message loop passes it: through the
// dialog keys, which look for the control whose caption marks it.
void drueckeMitAlt(HWND hauptfenster, char zeichen) {
    // Bit 29 of a key message's lParam is the context code, set while Alt is held; the low bits
    // give a repeat count of 1.
    constexpr LPARAM altGedrueckt = LPARAM{1} << 29;
    // The message is addressed to the focused control, as the message loop would receive it, with
    // the character as wParam.
    test::reicheWeiter(hauptfenster, MSG{GetFocus(), WM_SYSCHAR, static_cast<WPARAM>(zeichen),
                                         1 | altGedrueckt, GetTickCount(), {}});
}

// Alt with a caption's mnemonic clicks its control, as a click by mouse would:
// a box is ticked, an option selected, "Valdrome" and "Vorschau…" ask for the
// list, "Ende" ends the program.
TEST(WindowsFenster, KurztastenKlickenIhrSteuerelement) {
    // Counts the mnemonics tried, so the last check can tell whether any caption marked one at
    // all.
    int geprueft = 0;
    for (const test::ErwartetesSteuerelement& soll : test::erwartetesFenster) {
        for (const std::string& taste : test::kurztasten(tr(soll.beschriftung))) {
            SCOPED_TRACE(testing::Message() << soll.name << ", Alt+" << taste);
            // A mnemonic must be one byte, since it is sent as a single WM_SYSCHAR character.
            ASSERT_EQ(taste.size(), 1u);
            // An empty script answers no dialog; folge() records each question asked, and "O" is
            // what asking for the list leaves.
            Dialogskript skript({});
            Hauptfenster fenster(&skript);
            test::zeigeVorn(fenster);

            drueckeMitAlt(fenster.hwnd(), taste[0]);
            const bool endet = soll.id == S::cmdEnde;
            // IsWindow is FALSE once the window has been destroyed, which only "Ende" may cause.
            EXPECT_EQ(IsWindow(fenster.hwnd()) == FALSE, endet);
            EXPECT_EQ(test::programmende(), endet ? std::optional<int>(0) : std::nullopt);
            const bool fragt = soll.id == S::cmdvaldrome || soll.id == S::cmdVorschau;
            EXPECT_EQ(skript.folge(), fragt ? "O" : "");
            // Boxes and options must end ticked and focused, as after a mouse click; push buttons
            // and frames are not checked here.
            if (soll.art == Art::Option || soll.art == Art::Kontrollkaestchen) {
                EXPECT_TRUE(test::angekreuzt(fenster.element(soll.id)));
                EXPECT_EQ(GetFocus(), fenster.element(soll.id));
            }
            ++geprueft;
        }
    }
    // The English captions mark one each; the German ones mark none.
    EXPECT_EQ(geprueft > 0, sprache() == Sprache::Englisch);
}

struct Tastenfall {
    const char* fall;
    Steuerelement fokus;
    WPARAM taste;
    // Compared with folge() of the script after the key.
    std::string folge;  // the questions asked
    bool endet;
};

// Enter and Space press the focused button only; Escape does nothing.
TEST(WindowsFenster, EingabeUndEscape) {
    // Enter counts only on push buttons; on an edit field, box or option it asks nothing and
    // changes nothing, and Escape never closes the window.
    const Tastenfall faelle[] = {
        {"Enter auf Valdrome", S::cmdvaldrome, VK_RETURN, "O", false},
        {"Leertaste auf Valdrome", S::cmdvaldrome, VK_SPACE, "O", false},
        {"Enter auf Ende", S::cmdEnde, VK_RETURN, "", true},
        {"Enter auf Vorschau", S::cmdVorschau, VK_RETURN, "O", false},
        {"Leertaste auf Vorschau", S::cmdVorschau, VK_SPACE, "O", false},
        {"Enter im Kennungsfeld", S::txtKennungE1, VK_RETURN, "", false},
        {"Enter im Kontrollkästchen", S::chkStift, VK_RETURN, "", false},
        {"Enter auf Option", S::optlang, VK_RETURN, "", false},
        {"Escape auf Valdrome", S::cmdvaldrome, VK_ESCAPE, "", false},
        {"Escape im Kennungsfeld", S::txtKennungE2, VK_ESCAPE, "", false},
    };
    for (const Tastenfall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        test::zeigeVorn(fenster);
        // Focus is set directly, not by Tab, so each case starts on exactly the control named.
        SetFocus(fenster.element(fall.fokus));

        druecke(fenster.hwnd(), fall.taste);
        EXPECT_EQ(skript.folge(), fall.folge);
        EXPECT_EQ(IsWindow(fenster.hwnd()) == FALSE, fall.endet);
        EXPECT_EQ(test::programmende(), fall.endet ? std::optional<int>(0) : std::nullopt);
        // Enter on the pen box must not tick it, so this option stays false in every case.
        EXPECT_FALSE(fenster.optionen().StiftUebernehmen);
    }
}

// The program ends with status 0, and nothing is asked.
TEST(WindowsFenster, EndeUndSchliessfeldBeendenOhneFrage) {
    // Covers both the "Ende" button and the system menu's close command.
    for (const bool ende : {true, false}) {
        SCOPED_TRACE(ende ? "Ende" : "Schliessfeld");
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        if (ende) {
            SendMessageW(fenster.element(S::cmdEnde), BM_CLICK, 0, 0);
        } else {
            SendMessageW(fenster.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        // Posted messages are handled first, so the destroyed window and the end of the program
        // can be seen.
        test::verarbeiteNachrichten();
        EXPECT_FALSE(IsWindow(fenster.hwnd()));
        EXPECT_EQ(test::programmende(), std::optional<int>(0));
        EXPECT_EQ(skript.folge(), "");
    }
}

// Destroying the window by ending its object must not end the program; only the two ways tested
// above do.
TEST(WindowsFenster, FensterDasMitSeinemObjektGehtBeendetNichts) {
    { Hauptfenster fenster; }
    test::verarbeiteNachrichten();
    EXPECT_EQ(test::programmende(), std::nullopt);
}

TEST(WindowsFenster, OptionenSchliessenEinanderAus) {
    // Each case clicks options in a given order; afterwards exactly one option, the one in
    // gewaehlt, may be selected.
    for (const test::Optionsklicks& fall : test::optionsklicks()) {
        SCOPED_TRACE(fall.fall);
        Hauptfenster fenster;
        for (const Steuerelement knopf : fall.klicks) {
            SendMessageW(fenster.element(knopf), BM_CLICK, 0, 0);
        }
        for (const auto& [option, art] : test::namensoptionen) {
            EXPECT_EQ(test::angekreuzt(fenster.element(option)), option == fall.gewaehlt);
        }
        // The option chosen last must also decide Layernamen.
        EXPECT_EQ(fenster.optionen().Layernamen, test::namensartVon(fall.gewaehlt));
    }
}

// One control changed from the start gives exactly its own field changed.
TEST(WindowsFenster, OptionenAusDenSteuerelementen) {
    for (const test::Aenderung& aenderung : test::aenderungen()) {
        SCOPED_TRACE(aenderung.fall);
        Hauptfenster fenster;
        // A case either writes a text into a field, clicks one control, or, with neither, checks
        // the untouched start state.
        if (aenderung.text) {
            SetWindowTextW(fenster.element(*aenderung.steuerelement),
                           win32::breit(*aenderung.text).c_str());
        } else if (aenderung.steuerelement) {
            SendMessageW(fenster.element(*aenderung.steuerelement), BM_CLICK, 0, 0);
        }
        // Both sides are compared as text, so a failure shows which field differs.
        EXPECT_EQ(test::optionenText(fenster.optionen()), test::optionenText(aenderung.erwartet()));
        for (const test::ErwartetesSteuerelement& soll : test::erwartetesFenster) {
            // Every control's enabled state must match what the change implies, so a change that
            // locks or unlocks too much fails.
            EXPECT_EQ(IsWindowEnabled(fenster.element(soll.id)) == FALSE,
                      aenderung.istGesperrt(soll.id))
                << soll.name;
        }
    }
}

TEST(WindowsFenster, SteuerelementeBleibenBeimVergroessern) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    // Collects each control's rectangle relative to the window, in the order of erwartetesFenster.
    const auto plaetze = [&] {
        std::vector<std::vector<LONG>> liste;
        for (const test::ErwartetesSteuerelement& steuerelement : test::erwartetesFenster) {
            const RECT r = test::rechteckImFenster(fenster.element(steuerelement.id));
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
    // Less than 10% room to grow would make the larger pass nearly the same as the original size.
    ASSERT_GT(groesser, 1.1);
    for (const double faktor : {groesser, 0.5}) {
        const SIZE neu{static_cast<LONG>(breite * faktor), static_cast<LONG>(hoehe * faktor)};
        SetWindowPos(fenster.hwnd(), nullptr, 0, 0, neu.cx, neu.cy, SWP_NOMOVE | SWP_NOZORDER);
        test::verarbeiteNachrichten();
        GetWindowRect(fenster.hwnd(), &rechteck);
        // Checks that the size really took effect and was not clamped, so the position check runs
        // at the intended size.
        EXPECT_EQ(rechteck.right - rechteck.left, neu.cx);
        // Controls neither move nor scale with the window.
        EXPECT_EQ(plaetze(), vorher);
    }
}

}  // namespace
}  // namespace valdrome
