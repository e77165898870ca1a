// Every caption and identifier of the main window is shown in full at 100, 150
// and 200 % and with larger message fonts: the layout scales with DPI and font,
// and keeps the plan's proportions, in each language (VALDROME_TESTSPRACHE).
// The script runs this program again with the system at 192 dpi
// (VALDROME_TEST_DPI).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Fensterplan.h"
#include "app/win32/Hauptfenster.h"
#include "Fensterhilfen.h"
#include "support/Erwartetesfenster.h"

namespace valdrome {
namespace {

using win32::Hauptfenster;
using Soll = test::ErwartetesSteuerelement;
using test::erwartetesFenster;

// Wide characters an identifier may be.
const std::wstring breiteZeichen = L"WM@%ŒÆ—‰…mw";

struct Messung {
    SIZE text;
    TEXTMETRICW metrik;
};

// The text as the control draws it: in the font the control was given, and for
// a caption without the & that marks its mnemonic.
Messung miss(HWND steuerelement, const std::wstring& text, bool beschriftung = true) {
    const HDC kontext = GetDC(steuerelement);
    const auto schrift = reinterpret_cast<HFONT>(SendMessageW(steuerelement, WM_GETFONT, 0, 0));
    const HGDIOBJ vorher = SelectObject(kontext, schrift);
    Messung messung{};
    RECT flaeche{};
    DrawTextW(kontext, text.c_str(), static_cast<int>(text.size()), &flaeche,
              DT_CALCRECT | DT_SINGLELINE | (beschriftung ? 0 : DT_NOPREFIX));
    messung.text = {flaeche.right - flaeche.left, flaeche.bottom - flaeche.top};
    GetTextMetricsW(kontext, &messung.metrik);
    SelectObject(kontext, vorher);
    ReleaseDC(steuerelement, kontext);
    return messung;
}

std::string beschreibe(const Soll& steuerelement, const RECT& platz, int breite, int hoehe) {
    return std::string(steuerelement.name) + ": Platz " + std::to_string(platz.right - platz.left) +
           "x" + std::to_string(platz.bottom - platz.top) + ", braucht " + std::to_string(breite) +
           "x" + std::to_string(hoehe);
}

void pruefePasst(const Soll& steuerelement, const RECT& platz, int breite, int hoehe) {
    EXPECT_LE(breite, platz.right - platz.left) << beschreibe(steuerelement, platz, breite, hoehe);
    EXPECT_LE(hoehe, platz.bottom - platz.top) << beschreibe(steuerelement, platz, breite, hoehe);
}

// Allowances for what a control draws beside its caption: border, focus
// rectangle, the glyph of a check box or option button and its gap.
void pruefeSichtbar(const Hauptfenster& fenster) {
    const unsigned dpi = fenster.dpi();
    const int kante = GetSystemMetricsForDpi(SM_CXEDGE, dpi);
    for (const Soll& steuerelement : erwartetesFenster) {
        const HWND element = fenster.element(steuerelement.id);
        RECT client;
        GetClientRect(element, &client);
        const Messung messung = miss(element, test::textVon(element));
        const int texthoehe = static_cast<int>(messung.metrik.tmHeight);
        switch (steuerelement.art) {
            case Art::Knopf:
                pruefePasst(steuerelement, client, messung.text.cx + 4 * kante + 2,
                            texthoehe + 2 * kante);
                break;
            case Art::Option:
            case Art::Kontrollkaestchen:
                pruefePasst(steuerelement, client,
                            GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + kante + messung.text.cx,
                            texthoehe);
                break;
            case Art::Rahmen:
                // The caption stands indented on the frame's top line.
                pruefePasst(steuerelement, client,
                            messung.text.cx + messung.metrik.tmAveCharWidth + 2 * kante, texthoehe);
                break;
            case Art::Kennungsfeld: {
                RECT textflaeche;
                SendMessageW(element, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textflaeche));
                for (const wchar_t zeichen : breiteZeichen) {
                    SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(zeichen));
                    const Messung breit = miss(element, std::wstring(1, zeichen), false);
                    pruefePasst(steuerelement, textflaeche, breit.text.cx, texthoehe);
                }
                break;
            }
        }
        // Inside its frame, clear of the frame's caption and line.
        if (steuerelement.rahmen) {
            const RECT platz = test::rechteckImFenster(element);
            const RECT rahmen = test::rechteckImFenster(fenster.element(*steuerelement.rahmen));
            EXPECT_GE(platz.left, rahmen.left + kante) << steuerelement.name;
            EXPECT_GE(platz.top, rahmen.top + texthoehe) << steuerelement.name;
            EXPECT_LE(platz.right, rahmen.right - kante) << steuerelement.name;
            EXPECT_LE(platz.bottom, rahmen.bottom - kante) << steuerelement.name;
        }
    }
}

// One factor for all, estimated from the right edge of "Valdrome", the
// rightmost control: positions may be 2 pixels off and sizes 3, since edges
// are whole pixels. The client area holds at least the whole plan.
void pruefeVerhaeltnisse(const Hauptfenster& fenster) {
    const RECT valdrome = test::rechteckImFenster(fenster.element(Steuerelement::cmdvaldrome));
    const Platz& plan = test::erwartet(Steuerelement::cmdvaldrome).platz;
    const double faktor = static_cast<double>(valdrome.right) / (plan.links + plan.breite);
    EXPECT_GE(faktor * 96.0 / fenster.dpi(), 1.0 / twipsJePixel - 1e-3);
    RECT client;
    GetClientRect(fenster.hwnd(), &client);
    EXPECT_GE(client.right, fensterbreiteTwips * faktor - 1.5);
    EXPECT_GE(client.bottom, fensterhoeheTwips * faktor - 1.5);
    for (const Soll& steuerelement : erwartetesFenster) {
        const RECT ist = test::rechteckImFenster(fenster.element(steuerelement.id));
        Platz soll = steuerelement.platz;
        if (steuerelement.rahmen) {
            const Platz& rahmen = test::erwartet(*steuerelement.rahmen).platz;
            soll.links += rahmen.links;
            soll.oben += rahmen.oben;
        }
        EXPECT_LT(std::abs(ist.left - soll.links * faktor), 2.0) << steuerelement.name;
        EXPECT_LT(std::abs(ist.top - soll.oben * faktor), 2.0) << steuerelement.name;
        EXPECT_LT(std::abs(ist.right - ist.left - soll.breite * faktor), 3.0) << steuerelement.name;
        EXPECT_LT(std::abs(ist.bottom - ist.top - soll.hoehe * faktor), 3.0) << steuerelement.name;
    }
}

// Moves the window to a monitor of this DPI, as Windows tells it.
void wechsleDpi(const Hauptfenster& fenster, unsigned dpi) {
    RECT rechteck;
    GetWindowRect(fenster.hwnd(), &rechteck);
    const double faktor = static_cast<double>(dpi) / fenster.dpi();
    RECT vorschlag{rechteck.left, rechteck.top,
                   rechteck.left + static_cast<LONG>((rechteck.right - rechteck.left) * faktor),
                   rechteck.top + static_cast<LONG>((rechteck.bottom - rechteck.top) * faktor)};
    SendMessageW(fenster.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&vorschlag));
}

TEST(WindowsLesbarkeit, BeimStartMitDerDpiDesSystems) {
    Hauptfenster fenster;
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    EXPECT_EQ(fenster.dpi(), GetDpiForWindow(fenster.hwnd()));
    if (const char* erwartet = std::getenv("VALDROME_TEST_DPI")) {
        EXPECT_EQ(fenster.dpi(), static_cast<unsigned>(std::atoi(erwartet)));
    }
    pruefeSichtbar(fenster);
    pruefeVerhaeltnisse(fenster);
}

TEST(WindowsLesbarkeit, NachDpiWechsel) {
    for (const unsigned dpi : {96u, 144u, 192u, 120u}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        Hauptfenster fenster;
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        RECT vorher;
        GetClientRect(fenster.hwnd(), &vorher);
        const unsigned alt = fenster.dpi();
        wechsleDpi(fenster, dpi);
        ASSERT_EQ(fenster.dpi(), dpi);
        pruefeSichtbar(fenster);
        pruefeVerhaeltnisse(fenster);
        // The font follows the DPI.
        const auto schrift = reinterpret_cast<HFONT>(
            SendMessageW(fenster.element(Steuerelement::cmdvaldrome), WM_GETFONT, 0, 0));
        LOGFONTW daten{};
        GetObjectW(schrift, sizeof(daten), &daten);
        NONCLIENTMETRICSW metriken{};
        metriken.cbSize = sizeof(metriken);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metriken), &metriken, 0, dpi);
        EXPECT_EQ(daten.lfHeight, metriken.lfMessageFont.lfHeight);
        RECT nachher;
        GetClientRect(fenster.hwnd(), &nachher);
        if (dpi > alt) {
            EXPECT_GT(nachher.right, vorher.right);
        }
    }
}

// The message font as the user set it in the display settings, put back at the end.
class Nachrichtenschrift {
public:
    Nachrichtenschrift() {
        alt_.cbSize = sizeof(alt_);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(alt_), &alt_, 0);
    }
    ~Nachrichtenschrift() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(alt_), &alt_, 0); }
    Nachrichtenschrift(const Nachrichtenschrift&) = delete;
    Nachrichtenschrift& operator=(const Nachrichtenschrift&) = delete;

    void setze(double faktor, int gewicht) {
        NONCLIENTMETRICSW neu = alt_;
        neu.lfMessageFont.lfHeight = static_cast<LONG>(alt_.lfMessageFont.lfHeight * faktor);
        neu.lfMessageFont.lfWeight = gewicht;
        ASSERT_NE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(neu), &neu, 0), FALSE);
    }

private:
    NONCLIENTMETRICSW alt_{};
};

// A window larger than the screen is cut to it by Windows; a window that wide
// is no case to check (Wine's screen without a display is 1024 x 768).
bool groesserAlsDerSchirm(HWND fenster) {
    RECT rechteck;
    GetWindowRect(fenster, &rechteck);
    return rechteck.right - rechteck.left >= GetSystemMetrics(SM_CXMAXTRACK) ||
           rechteck.bottom - rechteck.top >= GetSystemMetrics(SM_CYMAXTRACK);
}

TEST(WindowsLesbarkeit, MitGroessererSchrift) {
    struct Fall {
        double faktor;
        int gewicht;
    };
    int geprueft = 0;
    for (const Fall fall : {Fall{1.25, FW_NORMAL}, Fall{1.5, FW_NORMAL}, Fall{2.0, FW_NORMAL},
                            Fall{3.0, FW_NORMAL}, Fall{1.0, FW_BOLD}}) {
        SCOPED_TRACE(testing::Message() << fall.faktor << " weight " << fall.gewicht);
        Nachrichtenschrift schrift;
        Hauptfenster fenster;
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        RECT vorher;
        GetClientRect(fenster.hwnd(), &vorher);
        schrift.setze(fall.faktor, fall.gewicht);
        // What Windows sends every window when the user changes it.
        SendMessageW(fenster.hwnd(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        if (groesserAlsDerSchirm(fenster.hwnd())) {
            std::printf("  %.2f x font at %u dpi: larger than the screen\n", fall.faktor, fenster.dpi());
            continue;
        }
        ++geprueft;
        pruefeSichtbar(fenster);
        pruefeVerhaeltnisse(fenster);
        RECT nachher;
        GetClientRect(fenster.hwnd(), &nachher);
        if (fall.faktor >= 1.5) {
            EXPECT_GT(nachher.right, vorher.right);
        }
    }
    // Up to 1.5 times the font fits a 1024 x 768 screen at 200 %.
    EXPECT_GE(geprueft, 3);
}

}  // namespace
}  // namespace valdrome
