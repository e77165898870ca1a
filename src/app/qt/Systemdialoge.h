#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <memory>

#include "app/Dialoge.h"

namespace valdrome {

// The questions through Qt's file dialogs and message boxes, modal to the window.
class Systemdialoge : public Dialoge {
public:
    explicit Systemdialoge(QWidget* besitzer);

    QString OeffnenDialog(const Filterliste& filter) override;
    QString SpeichernDialog(const Filterliste& filter, const QString& dateiname) override;
    QMessageBox::StandardButton Meldung(const Meldungstext& meldung) override;

private:
    QWidget* besitzer_;
};

// The dialogs and the message box as they are shown, built but not yet open.
std::unique_ptr<QFileDialog> oeffnenDialogFuer(const Filterliste& filter, QWidget* besitzer);
std::unique_ptr<QFileDialog> speichernDialogFuer(const Filterliste& filter, QWidget* besitzer,
                                                 const QString& dateiname);
std::unique_ptr<QMessageBox> meldungFuer(const Meldungstext& meldung, QWidget* besitzer);

}  // namespace valdrome
