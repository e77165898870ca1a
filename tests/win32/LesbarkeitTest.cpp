// Every caption and identifier of the main window is shown in full at 100, 150
// and 200 % and with larger message fonts: the layout scales with DPI and font,
// and keeps the plan's proportions, in each language (VALDROME_TESTSPRACHE).
// The script runs this program again with the system at 192 dpi
// (VALDROME_TEST_DPI), on a screen that Windows would offer at that DPI. What
// the window's size depends on besides the program, the screen and the font
// the system draws the message font in, is measured and printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Fensterhilfen.h"
#include "ablauf/Fensterplan.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Erwartetesfenster.h"
#include "support/Layerliste.h"
#include "win32/Hauptfenster.h"
#include "win32/Text.h"
#include "win32/Vorschaufenster.h"
#include "wortlaut/Cp1252.h"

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

// Moves the window, now at DPI `von`, to a monitor of this DPI, as Windows tells it.
void wechsleDpi(HWND fenster, unsigned von, unsigned dpi) {
    RECT rechteck;
    GetWindowRect(fenster, &rechteck);
    const double faktor = static_cast<double>(dpi) / von;
    RECT vorschlag{rechteck.left, rechteck.top,
                   rechteck.left + static_cast<LONG>((rechteck.right - rechteck.left) * faktor),
                   rechteck.top + static_cast<LONG>((rechteck.bottom - rechteck.top) * faktor)};
    SendMessageW(fenster, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&vorschlag));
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
        wechsleDpi(fenster.hwnd(), fenster.dpi(), dpi);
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

// The preview's button and the two lines of its totals shown in full at each
// DPI, in the message font of that DPI, and the list above them, all inside
// the window.
TEST(WindowsLesbarkeit, VorschauNachDpiWechsel) {
    using win32::Vorschauelement;
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", test::alsListe({test::layerzeile("u", "Wand", "W")}));
    for (const unsigned dpi : {96u, 144u, 192u, 120u}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        test::Dialogskript skript({ordner / "liste.txt"});
        Hauptfenster fenster(&skript);
        fenster.zeigeZentriert(SW_SHOWNORMAL);
        SendMessageW(fenster.element(Steuerelement::cmdVorschau), BM_CLICK, 0, 0);
        ASSERT_NE(fenster.vorschau(), nullptr);
        const win32::Vorschaufenster& vorschau = *fenster.vorschau();
        wechsleDpi(vorschau.hwnd(), vorschau.dpi(), dpi);
        ASSERT_EQ(vorschau.dpi(), dpi);

        const HWND knopf = vorschau.element(Vorschauelement::Speichern);
        const HWND summe = vorschau.element(Vorschauelement::Summe);
        const int kante = GetSystemMetricsForDpi(SM_CXEDGE, dpi);
        const Messung beschriftung = miss(knopf, test::textVon(knopf));
        RECT platz;
        GetClientRect(knopf, &platz);
        EXPECT_LE(beschriftung.text.cx + 4 * kante + 2, platz.right);
        EXPECT_LE(beschriftung.metrik.tmHeight + 2 * kante, platz.bottom);
        GetClientRect(summe, &platz);
        EXPECT_GE(platz.bottom, 2 * beschriftung.metrik.tmHeight);

        NONCLIENTMETRICSW metriken{};
        metriken.cbSize = sizeof(metriken);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metriken), &metriken, 0, dpi);
        LOGFONTW schrift{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(knopf, WM_GETFONT, 0, 0)), sizeof(schrift),
                   &schrift);
        EXPECT_EQ(schrift.lfHeight, metriken.lfMessageFont.lfHeight);

        RECT client;
        GetClientRect(vorschau.hwnd(), &client);
        const RECT liste = test::rechteckImFenster(vorschau.element(Vorschauelement::Liste));
        const RECT unten = test::rechteckImFenster(knopf);
        const RECT links = test::rechteckImFenster(summe);
        for (const RECT& r : {liste, unten, links}) {
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, client.right);
            EXPECT_LE(r.bottom, client.bottom);
        }
        EXPECT_LE(liste.bottom, unten.top);
        EXPECT_LE(links.right, unten.left);
        EXPECT_GT(liste.bottom - liste.top, 4 * beschriftung.metrik.tmHeight);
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

// What the window's size depends on besides the program: the screen and the
// fonts the system has. Measured, and said in the test's output, so that a
// result can be read against the machine it ran on.
struct Schirm {
    int breite;
    int hoehe;
};

Schirm schirm() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The font the controls were given, as asked for and as the system chose it,
// and the printable characters of the code page that this font lacks: the
// system draws those in another font of its choice, which decides how wide
// an identifier box must be.
std::string schriftbefund(HWND element) {
    const auto schrift = reinterpret_cast<HFONT>(SendMessageW(element, WM_GETFONT, 0, 0));
    LOGFONTW verlangt{};
    GetObjectW(schrift, sizeof(verlangt), &verlangt);
    const HDC kontext = GetDC(element);
    const HGDIOBJ vorher = SelectObject(kontext, schrift);
    wchar_t gewaehlt[LF_FACESIZE] = {};
    GetTextFaceW(kontext, LF_FACESIZE, gewaehlt);
    std::wstring fehlend;
    for (const char32_t zeichen : druckbareCp1252Zeichen()) {
        const wchar_t einzeln = static_cast<wchar_t>(zeichen);
        WORD glyphe = 0;
        if (GetGlyphIndicesW(kontext, &einzeln, 1, &glyphe, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
            glyphe == 0xffff) {
            fehlend += einzeln;
        }
    }
    SelectObject(kontext, vorher);
    ReleaseDC(element, kontext);
    std::string befund = "message font \"" + win32::utf8(verlangt.lfFaceName) + "\" " +
                         std::to_string(std::abs(verlangt.lfHeight)) + " px, drawn in \"" +
                         win32::utf8(gewaehlt) + "\"";
    if (!fehlend.empty()) {
        befund += ", which lacks " + std::to_string(fehlend.size()) + " characters (" +
                  win32::utf8(fehlend) + ") that another font draws";
    }
    return befund;
}

// The window the layout asks for, frame included, whether or not the system
// let it grow that large: the client area of the plan at the layout's scale.
SIZE verlangteGroesse(const Hauptfenster& fenster) {
    const RECT valdrome = test::rechteckImFenster(fenster.element(Steuerelement::cmdvaldrome));
    const Platz& plan = test::erwartet(Steuerelement::cmdvaldrome).platz;
    const double faktor = static_cast<double>(valdrome.right) / (plan.links + plan.breite);
    RECT aussen;
    RECT innen;
    GetWindowRect(fenster.hwnd(), &aussen);
    GetClientRect(fenster.hwnd(), &innen);
    return {aussen.right - aussen.left - innen.right + std::lround(fensterbreiteTwips * faktor),
            aussen.bottom - aussen.top - innen.bottom + std::lround(fensterhoeheTwips * faktor)};
}

// Larger message fonts, each checked on the screens that Windows offers for the
// DPI it runs at: Windows lets a user choose a scale only as long as the screen
// keeps at least 1024 x 720 pixels at 96 dpi, so a screen has at least
// 1024 x 720 times dpi / 96 pixels. A window the layout makes larger than the
// screen is a failure: controls would lie beyond its edge.
TEST(WindowsLesbarkeit, MitGroessererSchrift) {
    struct Fall {
        double faktor;
        int gewicht;
    };
    const Schirm flaeche = schirm();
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
        const unsigned dpi = fenster.dpi();
        const SIZE verlangt = verlangteGroesse(fenster);
        const std::string befund =
            testing::PrintToString(fall.faktor) + " x font at " + std::to_string(dpi) +
            " dpi: window " + std::to_string(verlangt.cx) + "x" + std::to_string(verlangt.cy) +
            " on a screen of " + std::to_string(flaeche.breite) + "x" +
            std::to_string(flaeche.hoehe) + "; " +
            schriftbefund(fenster.element(Steuerelement::cmdvaldrome));
        std::printf("  %s\n", befund.c_str());
        // The premise: a screen Windows would offer this DPI on.
        ASSERT_GE(flaeche.breite * 96, 1024 * static_cast<int>(dpi))
            << "the screen is narrower than any Windows has at this DPI; " << befund;
        ASSERT_GE(flaeche.hoehe * 96, 720 * static_cast<int>(dpi))
            << "the screen is lower than any Windows has at this DPI; " << befund;
        EXPECT_LE(verlangt.cx, flaeche.breite) << "window wider than the screen; " << befund;
        EXPECT_LE(verlangt.cy, flaeche.hoehe) << "window higher than the screen; " << befund;
        // Cut to the screen by the system: nothing more to measure in it.
        if (verlangt.cx > flaeche.breite || verlangt.cy > flaeche.hoehe) continue;
        pruefeSichtbar(fenster);
        pruefeVerhaeltnisse(fenster);
        RECT nachher;
        GetClientRect(fenster.hwnd(), &nachher);
        if (fall.faktor >= 1.5) {
            EXPECT_GT(nachher.right, vorher.right);
        }
    }
}

}  // namespace
}  // namespace valdrome
