#pragma once

#include <string_view>

#include "win32/Win32api.h"

namespace valdrome::win32 {

// A device context for measuring text in a font: the window's, or the
// screen's when no window is given; released on every way out.
class Messkontext {
public:
    explicit Messkontext(HFONT schrift, HWND fenster = nullptr)
        : fenster_(fenster), kontext_(GetDC(fenster)), vorher_(SelectObject(kontext_, schrift)) {}
    ~Messkontext() {
        SelectObject(kontext_, vorher_);
        ReleaseDC(fenster_, kontext_);
    }
    Messkontext(const Messkontext&) = delete;
    Messkontext& operator=(const Messkontext&) = delete;

    SIZE text(std::wstring_view text) const {
        SIZE groesse{};
        GetTextExtentPoint32W(kontext_, text.data(), static_cast<int>(text.size()), &groesse);
        return groesse;
    }

    int breite(std::wstring_view text) const { return static_cast<int>(this->text(text).cx); }

    // A caption as the control draws it: an & marks the next character as the
    // control's mnemonic and takes no room itself.
    SIZE beschriftung(std::wstring_view text) const {
        RECT flaeche{};
        DrawTextW(kontext_, text.data(), static_cast<int>(text.size()), &flaeche,
                  DT_CALCRECT | DT_SINGLELINE);
        return {flaeche.right - flaeche.left, flaeche.bottom - flaeche.top};
    }

    TEXTMETRICW metrik() const {
        TEXTMETRICW metrik{};
        GetTextMetricsW(kontext_, &metrik);
        return metrik;
    }

private:
    HWND fenster_;
    HDC kontext_;
    HGDIOBJ vorher_;
};

}  // namespace valdrome::win32
