#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <string>

#include "ablauf/Dialoge.h"

namespace valdrome {

// The questions through Qt's file dialogs and message boxes, modal to the window.
class Systemdialoge : public Dialoge {
public:
    explicit Systemdialoge(QWidget* besitzer);

    std::filesystem::path OeffnenDialog(const Filterliste& filter) override;
    std::filesystem::path SpeichernDialog(const Filterliste& filter,
                                          const std::filesystem::path& vorschlag) override;
    Antwort Meldung(const Meldungstext& meldung) override;

private:
    QWidget* besitzer_;
};

// The dialogs and the message box as they are shown, built but not yet open.
// Texts arrive as UTF-8 and the proposed name as the program names it; a whole
// path opens the save dialog in its folder.
std::unique_ptr<QFileDialog> oeffnenDialogFuer(const Filterliste& filter, QWidget* besitzer);
std::unique_ptr<QFileDialog> speichernDialogFuer(const Filterliste& filter, QWidget* besitzer,
                                                 const std::filesystem::path& vorschlag);
std::unique_ptr<QMessageBox> meldungFuer(const Meldungstext& meldung, QWidget* besitzer);

// The program's answer for the button a message box was closed with.
Antwort antwortFuer(int knopf);

}  // namespace valdrome
