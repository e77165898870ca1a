/*
 * Measures, in pixels of the control's current font at a given dpi, how large each kind of control
 * must be for its caption or content, and the margins a frame keeps for its caption and border.
 * inhaltsbedarf picks a formula by kind of control. For buttons, option buttons and check boxes it
 * takes the larger of that estimate and the control's own ideal size in each dimension; the
 * layout's scale is computed from these results.
 */
#include "win32/Inhaltsbedarf.h"

#include <algorithm>
#include <string>

#include "win32/Messkontext.h"
#include "wortlaut/Cp1252.h"

namespace valdrome::win32 {

namespace {

HFONT schriftVon(HWND element) {
    return reinterpret_cast<HFONT>(SendMessageW(element, WM_GETFONT, 0, 0));
}

std::wstring beschriftungVon(HWND element) {
    // Room for the terminating null; the string is then cut to the count GetWindowTextW returns,
    // so a failed read gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(element)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(element, text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

// What the button control itself asks for; only a floor, since not every
// version of the control counts everything it draws.
Pixelgroesse idealgroesse(HWND knopf) {
    SIZE groesse{};
    // A control that does not answer yields a zero size, which the maximum in groesser then passes
    // over.
    if (SendMessageW(knopf, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&groesse)) == FALSE) return {};
    return {static_cast<int>(groesse.cx), static_cast<int>(groesse.cy)};
}

Pixelgroesse groesser(const Pixelgroesse& a, const Pixelgroesse& b) {
    return {std::max(a.breite, b.breite), std::max(a.hoehe, b.hoehe)};
}

// The widest character an identifier box may show: any printable one of the
// code page.
int breitestesZeichen(const Messkontext& kontext) {
    int breite = 0;
    for (const char32_t zeichen : druckbareCp1252Zeichen()) {
        const wchar_t einzeln = static_cast<wchar_t>(zeichen);
        // Each character is measured alone, so the box holds one of any of them.
        breite = std::max(breite, kontext.breite({&einzeln, 1}));
    }
    return breite;
}

Pixelgroesse knopfbedarf(const Messkontext& kontext, const std::wstring& text, unsigned dpi) {
    const SIZE groesse = kontext.beschriftung(text);
    const TEXTMETRICW metrik = kontext.metrik();
    // Border and focus rectangle, and room beside the caption.
    const int rand = 2 * GetSystemMetricsForDpi(SM_CXEDGE, dpi) + metrik.tmAveCharWidth;
    // A 60-pixel caption with 2-pixel edges and a 7-pixel average width gives a margin of 2*2+7 =
    // 11 and a width of 60+22 = 82.
    return {groesse.cx + 2 * rand,
            static_cast<int>(metrik.tmHeight) + 4 * GetSystemMetricsForDpi(SM_CYEDGE, dpi)};
}

// Option buttons and check boxes: the glyph, a gap, the caption, the focus rectangle.
Pixelgroesse auswahlbedarf(const Messkontext& kontext, const std::wstring& text, unsigned dpi) {
    const SIZE groesse = kontext.beschriftung(text);
    const TEXTMETRICW metrik = kontext.metrik();
    const int zeichen = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi);
    // The 2 pixels are for the focus rectangle; the height is the taller of text and glyph.
    return {zeichen + metrik.tmAveCharWidth + groesse.cx + 2,
            std::max(static_cast<int>(metrik.tmHeight), GetSystemMetricsForDpi(SM_CYMENUCHECK, dpi))};
}

Pixelgroesse rahmenbedarf(const Messkontext& kontext, const std::wstring& text, unsigned dpi) {
    const SIZE groesse = kontext.beschriftung(text);
    const TEXTMETRICW metrik = kontext.metrik();
    const int rand = GetSystemMetricsForDpi(SM_CXEDGE, dpi) + metrik.tmAveCharWidth;
    // The same margin pads the caption on both sides and the height at top and bottom.
    return {groesse.cx + 2 * rand, static_cast<int>(metrik.tmHeight) + 2 * rand};
}

Pixelgroesse kennungsfeldbedarf(HWND feld, const Messkontext& kontext, unsigned dpi) {
    const LRESULT raender = SendMessageW(feld, EM_GETMARGINS, 0, 0);
    // EM_GETMARGINS puts the left margin in the low word and the right margin in the high word.
    const int innen = LOWORD(raender) + HIWORD(raender);
    // The sunken border, and a pixel on each side that the control keeps free.
    const int kante = 2 * GetSystemMetricsForDpi(SM_CXEDGE, dpi) + 2;
    return {breitestesZeichen(kontext) + innen + kante,
            static_cast<int>(kontext.metrik().tmHeight) + 2 * GetSystemMetricsForDpi(SM_CYEDGE, dpi) +
                2};
}

}  // namespace

Pixelgroesse inhaltsbedarf(HWND element, Art art, unsigned dpi) {
    const Messkontext kontext(schriftVon(element));
    switch (art) {
        case Art::Knopf:
            return groesser(knopfbedarf(kontext, beschriftungVon(element), dpi), idealgroesse(element));
        case Art::Option:
        case Art::Kontrollkaestchen:
            return groesser(auswahlbedarf(kontext, beschriftungVon(element), dpi),
                            idealgroesse(element));
        case Art::Rahmen: return rahmenbedarf(kontext, beschriftungVon(element), dpi);
        case Art::Kennungsfeld: return kennungsfeldbedarf(element, kontext, dpi);
    }
    // Reached only for a kind outside the cases above, which then needs no room.
    return {};
}

Pixelrand rahmenrand(HFONT schrift, unsigned dpi) {
    const Messkontext kontext(schrift);
    const int kante = GetSystemMetricsForDpi(SM_CXEDGE, dpi) + 1;
    // The top clears the caption's text height plus a pixel; the other three sides clear the
    // border edge plus a pixel.
    return {kante, static_cast<int>(kontext.metrik().tmHeight) + 1, kante, kante};
}

}  // namespace valdrome::win32
