#pragma once

#include <QMessageBox>
#include <QString>
#include <vector>

namespace valdrome {

// One entry of a file dialog's filter list: the text shown and the pattern.
struct Dateifilter {
    QString anzeige;
    QString muster;
};

using Filterliste = std::vector<Dateifilter>;

// A modal message: text, title, icon and buttons, and an optional detail text.
struct Meldungstext {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QString details;
};

// The program's questions to the user. The system's dialogs stand behind it in
// the program; tests put scripted answers in their place.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // The chosen path, or empty text when the user cancelled. The first filter
    // is selected. Any name is accepted, existing or not.
    virtual QString OeffnenDialog(const Filterliste& filter) = 0;

    // The same for saving, starting with the given file name. Asks nothing
    // about replacing an existing file.
    virtual QString SpeichernDialog(const Filterliste& filter, const QString& dateiname) = 0;

    // The button the user chose.
    virtual QMessageBox::StandardButton Meldung(const Meldungstext& meldung) = 0;
};

}  // namespace valdrome
