#pragma once

#include <QWidget>
#include <memory>

#include "app/Dialoge.h"
#include "app/Umwandlungslauf.h"
#include "umwandlung/Umwandlungsoptionen.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace valdrome {

class Eingabesperre;
class Kennungsfeld;

// The program's one window, frmvaldrome: the settings of a conversion and the
// two buttons that start one or end the program.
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

    // Shows the window in the middle of the screen it is on.
    void zeigeZentriert();

private:
    void cmdvaldrome_Click();
    void erzeugeSteuerelemente();
    void setzeTabfolge();

    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge* dialoge_;
    std::unique_ptr<Eingabesperre> sperre_;

    QGroupBox* frameLayername_ = nullptr;
    QRadioButton* optkurz_ = nullptr;
    QRadioButton* optlang_ = nullptr;
    QCheckBox* chkLevel1_ = nullptr;
    QCheckBox* chkLevel2_ = nullptr;
    QCheckBox* chkLayerbeschriftung_ = nullptr;
    QGroupBox* FrameLayerformat_ = nullptr;
    QCheckBox* chkStift_ = nullptr;
    QCheckBox* chkStrich_ = nullptr;
    QCheckBox* chkFarbe_ = nullptr;
    QGroupBox* frameLayerKennung_ = nullptr;
    Kennungsfeld* txtKennungE1_ = nullptr;
    Kennungsfeld* txtKennungE2_ = nullptr;
    Kennungsfeld* txtKennungE3_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    QPushButton* cmdvaldrome_ = nullptr;
};

}  // namespace valdrome
