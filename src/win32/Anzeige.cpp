/*
 * Creates the font and the icon the window uses, sized for a given dpi and held in handles that
 * free them.
 */
#include "win32/Anzeige.h"

namespace valdrome::win32 {

Schriftgriff nachrichtenschrift(unsigned dpi) {
    NONCLIENTMETRICSW metriken{};
    metriken.cbSize = sizeof(metriken);
    // When the dpi-aware query fails, the 96-dpi metrics are fetched and only the message font's
    // height is scaled: -12 at 144 dpi becomes MulDiv(-12, 144, 96) = -18.
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metriken), &metriken, 0, dpi) ==
        FALSE) {
        // The font at 96 dpi, scaled as the system would.
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metriken), &metriken, 0);
        metriken.lfMessageFont.lfHeight =
            MulDiv(metriken.lfMessageFont.lfHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    }
    return Schriftgriff(CreateFontIndirectW(&metriken.lfMessageFont));
}

Symbolgriff programmsymbol(int metrik, unsigned dpi) {
    const int groesse = GetSystemMetricsForDpi(metrik, dpi);
    return Symbolgriff(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                     MAKEINTRESOURCEW(programmsymbolId), IMAGE_ICON,
                                                     groesse, groesse, LR_DEFAULTCOLOR)));
}

}  // namespace valdrome::win32
