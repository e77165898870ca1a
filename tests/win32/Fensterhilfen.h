#pragma once

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "win32/Hauptfenster.h"
#include "win32/Steuerelementnummern.h"
#include "win32/Win32api.h"

#include <shlobj.h>  // DROPFILES

namespace valdrome::test {

// The control that a child window of the main window is, if any.
inline std::optional<Steuerelement> steuerelementVon(HWND fenster) {
    return win32::steuerelementMitId(GetDlgCtrlID(fenster));
}

// Text of a window of this process.
inline std::wstring textVon(HWND fenster) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline bool angekreuzt(HWND knopf) { return SendMessageW(knopf, BM_GETCHECK, 0, 0) == BST_CHECKED; }

inline RECT rechteckImFenster(HWND element) {
    RECT rechteck;
    GetWindowRect(element, &rechteck);
    MapWindowPoints(nullptr, GetParent(element), reinterpret_cast<POINT*>(&rechteck), 2);
    return rechteck;
}

// The exit status of a WM_QUIT taken from the queue by verarbeiteNachrichten().
inline std::optional<int>& gemerktesEnde() {
    static std::optional<int> ende;
    return ende;
}

// Handles what is waiting in this thread's queue. A WM_QUIT, which ends the
// program's message loop, is kept for programmende().
inline void verarbeiteNachrichten() {
    MSG nachricht;
    while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (nachricht.message == WM_QUIT) {
            gemerktesEnde() = static_cast<int>(nachricht.wParam);
            return;
        }
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
}

// The exit status the program would end with, once its window has asked to
// end it; nothing while it has not.
inline std::optional<int> programmende() {
    verarbeiteNachrichten();
    return std::exchange(gemerktesEnde(), std::nullopt);
}

// A message as the program's message loop passes it: through the dialog keys
// of the window given, and as it is where they do not take it.
inline void reicheWeiter(HWND fenster, MSG nachricht) {
    if (IsDialogMessageW(fenster, &nachricht) == FALSE) {
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
    verarbeiteNachrichten();
}

// A key pressed and let go in the focused control, with Shift held if asked,
// as the program's message loop passes it to the window given.
inline void druecke(HWND fenster, WPARAM taste, bool umschalt = false) {
    BYTE tasten[256] = {};
    GetKeyboardState(tasten);
    tasten[VK_SHIFT] = umschalt ? 0x80 : 0;
    SetKeyboardState(tasten);
    for (const UINT art : {WM_KEYDOWN, WM_KEYUP}) {
        reicheWeiter(fenster, MSG{GetFocus(), art, taste, 1, GetTickCount(), {}});
    }
    tasten[VK_SHIFT] = 0;
    SetKeyboardState(tasten);
}

// The window brought to the front and activated, with the messages that sets
// off handled: then it has the keyboard.
inline void nachVorn(HWND fenster) {
    SetForegroundWindow(fenster);
    verarbeiteNachrichten();
}

// The main window shown as the program shows it at its start, and in front.
inline void zeigeVorn(win32::Hauptfenster& fenster) {
    fenster.zeigeZentriert(SW_SHOWNORMAL);
    nachVorn(fenster.hwnd());
}

// The first visible window of the process with the class given, if any.
inline HWND fensterVon(DWORD prozess, const wchar_t* klasse) {
    struct Suche {
        DWORD prozess;
        const wchar_t* klasse;
        HWND gefunden;
    } suche{prozess, klasse, nullptr};
    EnumWindows(
        [](HWND fenster, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<Suche*>(l);
            DWORD von = 0;
            GetWindowThreadProcessId(fenster, &von);
            wchar_t name[257] = {};  // the longest class name and its end
            GetClassNameW(fenster, name, 257);
            if (von == s.prozess && IsWindowVisible(fenster) && std::wstring(name) == s.klasse) {
                s.gefunden = fenster;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

// Asks again and again until the condition holds; false once the time is up.
template <typename Bedingung>
bool warte(Bedingung bedingung, std::chrono::milliseconds frist) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Runs the test in the main thread while another thread waits for a dialog
// box of this process (class #32770, visible) and acts on it. The dialog is
// given up on after ten seconds, so a test cannot hang on it.
class Dialogfahrer {
public:
    using Handlung = std::function<void(HWND dialog)>;

    explicit Dialogfahrer(Handlung handlung)
        : faden_([this, handlung] {
              if (const HWND dialog = warteAufDialog()) {
                  gefunden_ = true;
                  handlung(dialog);
              }
          }) {}
    ~Dialogfahrer() {
        if (faden_.joinable()) faden_.join();
    }
    Dialogfahrer(const Dialogfahrer&) = delete;
    Dialogfahrer& operator=(const Dialogfahrer&) = delete;

    // True once the dialog was found; waits for the helper to finish.
    bool gefunden() {
        if (faden_.joinable()) faden_.join();
        return gefunden_;
    }

private:
    static HWND warteAufDialog() {
        HWND dialog = nullptr;
        warte([&] { return (dialog = fensterVon(GetCurrentProcessId(), L"#32770")) != nullptr; },
              std::chrono::seconds(10));
        return dialog;
    }

    bool gefunden_ = false;
    std::thread faden_;
};

// The file name box of a file dialog: the combo box of the dialogs with a
// places bar, else the plain edit box.
inline HWND namensfeld(HWND dialog) {
    constexpr int cmb13 = 1148;
    constexpr int edt1 = 1152;
    const HWND kombination = GetDlgItem(dialog, cmb13);
    return kombination != nullptr ? kombination : GetDlgItem(dialog, edt1);
}

// Text of a control in another thread's dialog; GetWindowTextW would not ask it.
inline std::wstring fremderText(HWND fenster) {
    std::wstring text(4096, L'\0');
    const LRESULT laenge = SendMessageW(fenster, WM_GETTEXT, text.size(),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(laenge));
    return text;
}

inline void klicke(HWND dialog, int knopf) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, knopf)));
}

// What the shell hands over: a DROPFILES header and the paths after it, each
// ended by a NUL, the list by one more; in movable global memory, which the
// window frees with DragFinish.
inline HDROP ablage(const std::vector<std::filesystem::path>& pfade) {
    std::wstring namen;
    for (const std::filesystem::path& pfad : pfade) namen += pfad.native() + L'\0';
    namen += L'\0';
    const std::size_t bytes = namen.size() * sizeof(wchar_t);
    const HGLOBAL speicher = GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    auto* kopf = static_cast<DROPFILES*>(GlobalLock(speicher));
    kopf->pFiles = sizeof(DROPFILES);
    kopf->pt = {10, 10};
    kopf->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(kopf) + sizeof(DROPFILES), namen.data(), bytes);
    GlobalUnlock(speicher);
    return static_cast<HDROP>(speicher);
}

inline void lassFallen(HWND fenster, const std::vector<std::filesystem::path>& pfade) {
    SendMessageW(fenster, WM_DROPFILES, reinterpret_cast<WPARAM>(ablage(pfade)), 0);
    test::verarbeiteNachrichten();
}

}  // namespace valdrome::test
