#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Dialoge.h"
#include "ablauf/Laufsteuerung.h"
#include "ablauf/Steuerelemente.h"
#include "ablauf/Umwandlungslauf.h"
#include "qt/Fensteraufbau.h"
#include "umwandlung/Umwandlungsoptionen.h"

class QAbstractButton;

namespace valdrome {

class Eingabesperre;
class Kennungsfeld;

// The program's main window, frmvaldrome: the settings of a conversion and the
// buttons that start one, show its layer table first, or end the program.
class Hauptfenster : public QWidget, public Ausgangsfenster {
    Q_OBJECT

public:
    // Without dialogs of its own, the window asks through the system's dialogs.
    explicit Hauptfenster(Dialoge* dialoge = nullptr);
    ~Hauptfenster() override;

    // The settings as the controls show them.
    Umwandlungsoptionen optionen() const override;

    void sperren() override;
    void entsperren() override;
    void beenden(int status) override;

    // Shows the window in the middle of the screen it is on.
    void zeigeZentriert();

    QWidget* steuerelement(Steuerelement id) const { return elemente_[index(id)]; }

    // Paths dropped on the window, or named when the program started: one list
    // is converted, anything else only answered.
    void ablegen(const std::vector<std::filesystem::path>& pfade);

signals:
    // A control now shows another setting: the previews read their lists anew.
    void optionenGeaendert();

private:
    void cmdvaldrome_Click();
    void cmdVorschau_Click();
    void zeigeAnfangszustand();
    // Disables the controls whose setting means nothing with the others.
    void gibSteuerelementeFrei();

    // The control as its kind was made: a button, or an identifier box.
    QAbstractButton* knopf(Steuerelement id) const;
    Kennungsfeld* kennungsfeld(Steuerelement id) const;

    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge* dialoge_ = nullptr;
    std::unique_ptr<Laufsteuerung> laeufe_;
    std::unique_ptr<Eingabesperre> sperre_;
    Steuerelementliste elemente_{};
};

}  // namespace valdrome
