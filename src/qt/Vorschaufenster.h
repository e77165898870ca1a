#pragma once

#include <QWidget>
#include <filesystem>

#include "ablauf/Vorschaulauf.h"

class QLabel;
class QPushButton;
class QTableView;

namespace valdrome {

class Ausgangsfenster;
class Dialoge;
class Laufsteuerung;
class Vorschaumodell;

// The layer table a list gives with the main window's settings, before
// anything is written: one row a LAYER record, the totals below, and the
// conversion of that list at the click of "Als DXF speichern…". Its own
// window beside the main one, which stays usable; a list dropped on it
// takes the place of the one shown.
class Vorschaufenster : public QWidget {
    Q_OBJECT

public:
    // The list and its table just read, the settings of `einstellungen`;
    // runs and questions go through the main window's.
    Vorschaufenster(const Ausgangsfenster& einstellungen, Laufsteuerung& laeufe, Dialoge& dialoge,
                    std::filesystem::path liste, Vorschaustand stand, QWidget* eltern = nullptr);
    ~Vorschaufenster() override;

    const std::filesystem::path& liste() const { return liste_; }
    Vorschaumodell& modell() const { return *modell_; }
    QTableView& tabelle() const { return *tabelle_; }
    QLabel& summe() const { return *summe_; }
    QPushButton& speichernKnopf() const { return *speichern_; }

    // The list read again with the settings as they are now.
    void aktualisiere();

    // Paths dropped on the window: one list is previewed instead of the one
    // shown, asked for and checked as a conversion takes a dropped list.
    void ablegen(const std::vector<std::filesystem::path>& pfade);

private:
    void zeige(std::filesystem::path liste, Vorschaustand stand);
    void setzeSpaltenbreiten();

    const Ausgangsfenster& einstellungen_;
    Laufsteuerung& laeufe_;
    Dialoge& dialoge_;
    std::filesystem::path liste_;
    Vorschaumodell* modell_;
    QTableView* tabelle_;
    QLabel* summe_;
    QPushButton* speichern_;
};

}  // namespace valdrome
