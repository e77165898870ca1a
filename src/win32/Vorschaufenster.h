#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Dialoge.h"
#include "ablauf/Laufsteuerung.h"
#include "ablauf/Vorschaulauf.h"
#include "win32/Griffe.h"
#include "win32/Programmfenster.h"

namespace valdrome::win32 {

// The child windows of the preview, by their IDs (clear of IDOK and IDCANCEL,
// which the dialog keys send).
enum class Vorschauelement : int { Liste = 100, Summe, Speichern };

// The preview of one layer list: the layer table a conversion with the main
// window's settings would write, in a virtual list view (the rows are asked
// for as they are drawn, so 28,671 rows cost no more controls than 20), the
// totals below it and a button that saves it as a DXF file. A window of its
// own beside the main window, owned by it: it goes with it, and is locked
// while a run of the main window goes on. Closing it hides it and lets its
// table go; the next list shows in it again.
class Vorschaufenster : public Programmfenster {
public:
    // `einstellungen` is the main window, whose settings the table follows;
    // `laeufe` and `dialoge` are its runs and questions.
    Vorschaufenster(HWND besitzer, const Ausgangsfenster& einstellungen, Laufsteuerung& laeufe,
                    Dialoge& dialoge);
    ~Vorschaufenster() override;

    HWND element(Vorschauelement id) const;
    bool offen() const;

    const std::filesystem::path& liste() const { return liste_; }
    const Vorschaustand& stand() const { return stand_; }

    // Reads the list with the main window's settings and shows it, the window
    // brought up; a list whose table cannot be read is answered with a
    // message, and the window keeps what it showed. False then.
    bool oeffne(const std::filesystem::path& liste);

    // The list read again with the settings as they are now: what the main
    // window calls whenever one changes. A list gone meanwhile leaves the
    // table empty and says why below it.
    void aktualisiere();

    // Paths dropped on the window: one list is previewed instead, as the open
    // dialog's choice would be; anything else is answered with a message.
    void ablegen(const std::vector<std::filesystem::path>& pfade) override;

    void sperren(bool gesperrt);

    // The background custom draw gives a row: a warning colour for a row
    // with a finding.
    static COLORREF befundfarbe();

private:
    void beiErzeugung() override;
    LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l) override;

    void erzeugeElemente();
    void setzeSchrift();
    void ordneAn();
    void setzeSpalten(bool neueBreiten);
    int spaltenbreite(std::size_t spalte) const;
    int bildbreite(std::size_t spalte) const;
    void zeigeStand(bool neueListe);
    void platziere();

    void beiBefehl(int id, int code);
    LRESULT beiHinweis(const NMHDR& hinweis, LPARAM l);
    void beiZelltext(NMLVDISPINFOW& info) const;
    LRESULT beiZeichnen(NMLVCUSTOMDRAW& zeichnung) const;
    void zeichneBildzelle(const NMLVCUSTOMDRAW& zeichnung, std::size_t zeile,
                          std::size_t spalte) const;
    void beiDpiWechsel(const RECT& vorschlag) override;
    void beiMindestgroesse(MINMAXINFO& grenzen) const;
    void schliesse();

    const Ausgangsfenster& einstellungen_;
    Laufsteuerung& laeufe_;
    Dialoge& dialoge_;
    Schriftgriff schrift_;
    std::filesystem::path liste_;
    Vorschaustand stand_;
    std::vector<Vorschauspalte> spalten_;  // as the list view has them now
    SIZE knopf_{};  // the room the button's caption needs
    int rand_ = 0;  // between the controls and around them
    int zeilenhoehe_ = 0;  // of a line of text in the window's font
    bool platziert_ = false;  // shown once, beside the main window
};

}  // namespace valdrome::win32
