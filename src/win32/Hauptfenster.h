#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Dialoge.h"
#include "ablauf/Laufsteuerung.h"
#include "ablauf/Steuerelemente.h"
#include "ablauf/Umwandlungslauf.h"
#include "umwandlung/Umwandlungsoptionen.h"
#include "win32/Griffe.h"
#include "win32/Vorschaufenster.h"

namespace valdrome::win32 {

// The program's main window, frmvaldrome: the settings of a conversion and the
// buttons that start one, preview one or end the program. Its state lives in
// this object, which the window procedure reaches through GWLP_USERDATA.
class Hauptfenster : public Ausgangsfenster {
public:
    // Without dialogs of its own, the window asks through the system's dialogs.
    explicit Hauptfenster(Dialoge* dialoge = nullptr);
    // Destroys the window, if it is still there, without ending the program.
    ~Hauptfenster() override;
    Hauptfenster(const Hauptfenster&) = delete;
    Hauptfenster& operator=(const Hauptfenster&) = delete;

    HWND hwnd() const { return fenster_.get(); }
    unsigned dpi() const { return dpi_; }
    HWND element(Steuerelement id) const;

    // The settings as the controls show them.
    Umwandlungsoptionen optionen() const override;

    void sperren() override;
    void entsperren() override;
    void beenden(int status) override;

    // Shows the window in the middle of the work area of its monitor.
    void zeigeZentriert(int anzeige);

    // Paths dropped on the window, or named when the program started: one list
    // is converted, anything else only answered.
    void ablegen(const std::vector<std::filesystem::path>& pfade);

    // The preview window, once "Vorschau…" has made it; nothing before.
    Vorschaufenster* vorschau() const { return vorschau_.get(); }

private:
    static LRESULT CALLBACK fensterprozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l);

    bool beiErzeugung();
    void erzeugeSteuerelemente();
    void setzeAnfangszustand();
    void kreuzeAn(Steuerelement id, bool an);
    void waehleOption(Steuerelement option);
    // Disables the controls whose setting means nothing with the others.
    void gibSteuerelementeFrei();
    void ordneAn();
    SIZE fenstergroesse() const;
    void setzeSymbole();

    void beiBefehl(int id, int code);
    void beiAblage(HDROP ablage);
    void beiAktivierung(bool aktiv);
    void beiDpiWechsel(unsigned dpi, const RECT& vorschlag);
    void beiEinstellungswechsel(WPARAM art);
    bool setzeZeiger();
    void beiZerstoerung();

    void cmdvaldrome_Click();
    void cmdEnde_Click();
    void cmdVorschau_Click();
    // A setting changed: the preview follows at once.
    void aktualisiereVorschau();
    void klickeFokussiertenKnopf();

    bool angekreuzt(Steuerelement id) const;

    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge* dialoge_ = nullptr;
    std::unique_ptr<Laufsteuerung> laeufe_;
    Fenstergriff fenster_;
    // After the window: it goes first, its window with the main window's.
    std::unique_ptr<Vorschaufenster> vorschau_;
    Schriftgriff schrift_;
    Symbolgriff grossesSymbol_;
    Symbolgriff kleinesSymbol_;
    unsigned dpi_ = USER_DEFAULT_SCREEN_DPI;
    double massstab_ = 0.0;  // pixels per twip of the current layout
    HWND fokus_ = nullptr;  // the control that gets the focus back when the window does
    bool erzeugt_ = false;  // WM_CREATE built everything
    bool gesperrt_ = false;
    int endstatus_ = 0;  // the program's exit status once the window is gone
};

// Runs the program's message loop with the dialog keys (Tab, arrows, Enter,
// Space) for the window and the windows it owns, and returns the exit status
// it ends with.
int nachrichtenschleife(HWND hauptfenster);

}  // namespace valdrome::win32
