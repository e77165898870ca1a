#include "win32/Programmfenster.h"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>

#include "win32/Anzeige.h"

namespace valdrome::win32 {

namespace {

// Once per process: a class registered by an earlier window is taken as it is.
void registriereFensterklasse(const wchar_t* klasse, WNDPROC prozedur) {
    WNDCLASSEXW daten{};
    daten.cbSize = sizeof(daten);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), klasse, &daten) != FALSE) return;
    daten = WNDCLASSEXW{};
    daten.cbSize = sizeof(daten);
    daten.lpfnWndProc = prozedur;
    daten.hInstance = GetModuleHandleW(nullptr);
    daten.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    daten.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    daten.lpszClassName = klasse;
    if (RegisterClassExW(&daten) == 0) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "RegisterClassExW");
    }
}

// The shell's handle is freed before the paths are used: what they start (a
// run, a question) may take long.
std::vector<std::filesystem::path> abgelegtePfade(HDROP ablage) {
    std::vector<std::filesystem::path> pfade;
    const UINT anzahl = DragQueryFileW(ablage, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < anzahl; ++i) {
        std::wstring pfad(DragQueryFileW(ablage, i, nullptr, 0), L'\0');
        DragQueryFileW(ablage, i, pfad.data(), static_cast<UINT>(pfad.size() + 1));
        pfade.emplace_back(pfad);
    }
    DragFinish(ablage);
    return pfade;
}

}  // namespace

Programmfenster::~Programmfenster() { zerstoere(); }

void Programmfenster::erzeugeFenster(const wchar_t* klasse, DWORD erweitert, const wchar_t* titel,
                                     DWORD stil, HWND besitzer) {
    registriereFensterklasse(klasse, &Programmfenster::fensterprozedur);
    // WM_NCCREATE takes the handle.
    CreateWindowExW(erweitert, klasse, titel, stil, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, besitzer, nullptr, GetModuleHandleW(nullptr), this);
    if (hwnd() != nullptr) DragAcceptFiles(hwnd(), TRUE);
}

void Programmfenster::zerstoere() {
    if (const HWND fenster = fenster_.release()) {
        SetWindowLongPtrW(fenster, GWLP_USERDATA, 0);
        DestroyWindow(fenster);
    }
}

LRESULT CALLBACK Programmfenster::fensterprozedur(HWND fenster, UINT nachricht, WPARAM w,
                                                  LPARAM l) {
    if (nachricht == WM_NCCREATE) {
        auto* selbst = static_cast<Programmfenster*>(
            reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(selbst));
        selbst->fenster_.reset(fenster);
    }
    auto* selbst = reinterpret_cast<Programmfenster*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
    if (selbst == nullptr) return DefWindowProcW(fenster, nachricht, w, l);
    if (nachricht == WM_NCDESTROY) {
        // The system has destroyed it, the preview's with the main window: the
        // object stays until its owner lets it go.
        SetWindowLongPtrW(fenster, GWLP_USERDATA, 0);
        selbst->fenster_.release();
        return DefWindowProcW(fenster, nachricht, w, l);
    }
    return selbst->allgemeineNachricht(nachricht, w, l);
}

LRESULT Programmfenster::allgemeineNachricht(UINT art, WPARAM w, LPARAM l) {
    switch (art) {
        case WM_CREATE: return erzeugeInhalt() ? 0 : -1;
        case WM_ACTIVATE: beiAktivierung(LOWORD(w) != WA_INACTIVE && HIWORD(w) == 0); return 0;
        case WM_SETFOCUS: gibFokusZurueck(); return 0;
        case WM_DROPFILES: ablegen(abgelegtePfade(reinterpret_cast<HDROP>(w))); return 0;
        case WM_DPICHANGED:
            dpi_ = LOWORD(w);
            beiDpiWechsel(*reinterpret_cast<const RECT*>(l));
            return 0;
        default: break;
    }
    return nachricht(art, w, l);
}

// No exception may pass through the system's code that sends WM_CREATE: a
// failure makes CreateWindowExW fail instead, and the constructor throws.
bool Programmfenster::erzeugeInhalt() {
    try {
        dpi_ = GetDpiForWindow(hwnd());
        beiErzeugung();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Windows keeps no focus for a plain window: it is kept here while the window
// is inactive and given back when it is active again.
void Programmfenster::beiAktivierung(bool aktiv) {
    if (aktiv) {
        SetFocus(fokus_ != nullptr ? fokus_ : hwnd());
    } else {
        merkeFokus();
    }
}

void Programmfenster::merkeFokus() {
    if (const HWND fokus = GetFocus(); fokus != nullptr && IsChild(hwnd(), fokus)) fokus_ = fokus;
}

void Programmfenster::gibFokusZurueck() {
    if (fokus_ != nullptr) SetFocus(fokus_);
}

// The font does not grow in step with the DPI, so the suggested size may be
// too small for the layout.
void Programmfenster::nimmVorschlag(const RECT& vorschlag, SIZE mindestens) {
    SetWindowPos(hwnd(), nullptr, vorschlag.left, vorschlag.top,
                 std::max(vorschlag.right - vorschlag.left, mindestens.cx),
                 std::max(vorschlag.bottom - vorschlag.top, mindestens.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Programmfenster::setzeSymbole() {
    grossesSymbol_ = programmsymbol(SM_CXICON, dpi_);
    kleinesSymbol_ = programmsymbol(SM_CXSMICON, dpi_);
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(grossesSymbol_.get()));
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(kleinesSymbol_.get()));
}

}  // namespace valdrome::win32
