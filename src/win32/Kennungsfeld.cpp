#include "win32/Kennungsfeld.h"

#include <algorithm>

#include "win32/Text.h"
#include "wortlaut/Cp1252.h"

namespace valdrome::win32 {

namespace {

constexpr UINT_PTR unterklasse = 1;
constexpr int hoechstlaenge = 1;

std::wstring textVon(HWND feld) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(feld)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(feld, text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

// The text on the clipboard, or empty text when it holds none.
std::wstring zwischenablage(HWND besitzer) {
    std::wstring text;
    if (OpenClipboard(besitzer) == FALSE) return text;
    if (const HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* zeichen = static_cast<const wchar_t*>(GlobalLock(daten))) {
            text = zeichen;
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

// Characters the selection may be replaced by without passing the limit.
std::size_t platzFuerEinfuegen(HWND feld) {
    DWORD anfang = 0;
    DWORD ende = 0;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang), reinterpret_cast<LPARAM>(&ende));
    const std::size_t bleibt = textVon(feld).size() - (ende - anfang);
    return bleibt >= hoechstlaenge ? 0 : hoechstlaenge - bleibt;
}

// Pastes what the box takes of the clipboard's text, as much as fits.
void einfuegen(HWND feld) {
    std::wstring text = zwischenablage(feld);
    std::erase_if(text, [](wchar_t zeichen) { return !kennungszeichen(zeichen); });
    text.resize(std::min(text.size(), platzFuerEinfuegen(feld)));
    if (text.empty()) {
        MessageBeep(MB_OK);
        return;
    }
    SendMessageW(feld, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Control characters (Backspace, Ctrl+C, Ctrl+V ...) are editing keys, which
// the edit control handles; it inserts none of them.
bool steuerzeichen(wchar_t zeichen) { return zeichen < 0x20; }

LRESULT CALLBACK kennungsfeldProzedur(HWND feld, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR) {
    switch (nachricht) {
        case WM_CHAR:
        case WM_IME_CHAR: {
            const auto zeichen = static_cast<wchar_t>(w);
            if (!steuerzeichen(zeichen) && !kennungszeichen(zeichen)) {
                MessageBeep(MB_OK);
                return 0;
            }
            break;
        }
        case WM_PASTE:
            einfuegen(feld);
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(feld, kennungsfeldProzedur, unterklasse);
            break;
        default: break;
    }
    return DefSubclassProc(feld, nachricht, w, l);
}

}  // namespace

bool kennungszeichen(wchar_t zeichen) {
    // A lone half of a surrogate pair is no character of the code page either.
    return istDruckbaresCp1252Zeichen(zeichen);
}

void alsKennungsfeld(HWND feld) {
    SendMessageW(feld, EM_LIMITTEXT, hoechstlaenge, 0);
    SetWindowSubclass(feld, kennungsfeldProzedur, unterklasse, 0);
}

std::string kennung(HWND feld) {
    std::string bytes;
    for (const wchar_t zeichen : textVon(feld)) {
        // The box lets nothing else in; a character set from code that bypasses
        // it would be dropped rather than matched by accident.
        if (const auto byte = alsCp1252(zeichen)) bytes.push_back(*byte);
    }
    return bytes;
}

void setzeKennung(HWND feld, const std::string& bytes) {
    SetWindowTextW(feld, breit(cp1252AlsUtf8(bytes)).c_str());
}

}  // namespace valdrome::win32
