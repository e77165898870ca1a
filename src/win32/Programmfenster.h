#pragma once

#include <filesystem>
#include <vector>

#include "win32/Griffe.h"

namespace valdrome::win32 {

// What the program's own windows, the main window and the preview, do the
// same way: the window's state lives in the object of the derived class, which
// the window procedure reaches through GWLP_USERDATA; the window has the DPI
// of its monitor and the program's icon, keeps the focus while it is inactive,
// and takes files dropped on it.
class Programmfenster {
public:
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    HWND hwnd() const { return fenster_.get(); }
    unsigned dpi() const { return dpi_; }

    // Paths dropped on the window.
    virtual void ablegen(const std::vector<std::filesystem::path>& pfade) = 0;

protected:
    Programmfenster() = default;
    // The derived class destroys the window first (zerstoere), before its own
    // state goes.
    virtual ~Programmfenster();

    // Creates the window, of the class named, registered with the first window
    // of it. The object is bound to it from WM_NCCREATE on, so that
    // beiErzeugung() builds it; hwnd() stays empty when that failed.
    void erzeugeFenster(const wchar_t* klasse, DWORD erweitert, const wchar_t* titel, DWORD stil,
                        HWND besitzer);
    // Destroys the window, if it is still there, cut off from this object
    // first: its last messages reach no object that is going.
    void zerstoere();

    // At WM_CREATE, the DPI known: the controls made and laid out. An
    // exception makes the window fail.
    virtual void beiErzeugung() = 0;
    // Every message but those that all the program's windows handle alike:
    // WM_CREATE, WM_ACTIVATE, WM_SETFOCUS, WM_DROPFILES and WM_DPICHANGED.
    virtual LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l) = 0;
    // The DPI has changed to dpi(); Windows suggests this rectangle.
    virtual void beiDpiWechsel(const RECT& vorschlag) = 0;

    // Where Windows suggests after a change of DPI, and at least this large.
    void nimmVorschlag(const RECT& vorschlag, SIZE mindestens = {0, 0});
    void setzeSymbole();
    // Keeps the focused control, if it is one of the window's, for the focus
    // to come back to.
    void merkeFokus();
    void gibFokusZurueck();

    HWND fokus_ = nullptr;  // the control that gets the focus back when the window does

private:
    static LRESULT CALLBACK fensterprozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    LRESULT allgemeineNachricht(UINT art, WPARAM w, LPARAM l);
    bool erzeugeInhalt();
    void beiAktivierung(bool aktiv);

    Fenstergriff fenster_;
    Symbolgriff grossesSymbol_;
    Symbolgriff kleinesSymbol_;
    unsigned dpi_ = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace valdrome::win32
