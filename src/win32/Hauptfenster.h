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
#include "win32/Programmfenster.h"
#include "win32/Vorschaufenster.h"

namespace valdrome::win32 {

// The program's main window, frmvaldrome: the settings of a conversion and the
// buttons that start one, preview one or end the program.
class Hauptfenster : public Ausgangsfenster, public Programmfenster {
public:
    // Without dialogs of its own, the window asks through the system's dialogs.
    explicit Hauptfenster(Dialoge* dialoge = nullptr);
    // Destroys the window, if it is still there, without ending the program.
    ~Hauptfenster() override;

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
    void ablegen(const std::vector<std::filesystem::path>& pfade) override;

    // The preview window, once "Vorschau…" has made it; nothing before.
    Vorschaufenster* vorschau() const { return vorschau_.get(); }

private:
    void beiErzeugung() override;
    LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l) override;

    void erzeugeSteuerelemente();
    void setzeAnfangszustand();
    void kreuzeAn(Steuerelement id, bool an);
    void waehleOption(Steuerelement option);
    // Disables the controls whose setting means nothing with the others.
    void gibSteuerelementeFrei();
    void ordneAn();
    SIZE fenstergroesse() const;

    void beiBefehl(int id, int code);
    void beiDpiWechsel(const RECT& vorschlag) override;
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
    // Its window goes with the main window's, in ~Hauptfenster.
    std::unique_ptr<Vorschaufenster> vorschau_;
    Schriftgriff schrift_;
    double massstab_ = 0.0;  // pixels per twip of the current layout
    bool erzeugt_ = false;  // WM_CREATE built everything
    bool gesperrt_ = false;
    int endstatus_ = 0;  // the program's exit status once the window is gone
};

// Runs the program's message loop with the dialog keys (Tab, arrows, Enter,
// Space) for the window and the windows it owns, and returns the exit status
// it ends with.
int nachrichtenschleife(HWND hauptfenster);

}  // namespace valdrome::win32
