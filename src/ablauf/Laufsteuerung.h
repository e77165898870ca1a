#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "ablauf/Dialoge.h"
#include "ablauf/Umwandlungslauf.h"

namespace valdrome {

// What the window does with the paths dropped on it: one list is converted,
// anything else only answered with a message.
struct Ablage {
    enum class Art { Umwandeln, NurEineListe, Nichts };
    Art art = Art::Nichts;
    std::filesystem::path liste;  // with Umwandeln
};

// One path that is no folder is a list, even one that is gone by now: the run
// refuses that as the open dialog's choice would be refused. Several paths or
// a folder give the message; no path at all gives nothing.
Ablage ablageFuer(const std::vector<std::filesystem::path>& pfade);

// The message for a drop of several files or of a folder.
Meldungstext nurEineListe();

// The runs of one window, one at a time: the button and a drop start a run,
// and while one is going on (in its dialogs as much as in the conversion) the
// window takes no drop. A window asks nimmtAblage() before it lets a drag in.
class Laufsteuerung {
public:
    Laufsteuerung(Dialoge& dialoge, Ausgangsfenster& fenster);

    bool nimmtAblage() const { return !laeuft_; }

    // The button "Valdrome".
    Laufende klick();

    // The button "Vorschau…": the list to preview, asked for as a conversion
    // asks for it (a list dropped on the preview stands in for the open
    // dialog); nothing when the user cancelled or a run is going on.
    std::optional<std::filesystem::path> vorschauliste(
        const std::optional<std::filesystem::path>& gegeben = {});

    // "Als DXF speichern…" in the preview of this list: its conversion, as the
    // button "Valdrome" runs it, asking only for the DXF file. Nothing while
    // another run is going on.
    std::optional<Laufende> speichern(const std::filesystem::path& liste);

    // The paths a drop delivered, or the one named when the program started.
    // The end of the run it started, or nothing when none started.
    std::optional<Laufende> ablegen(const std::vector<std::filesystem::path>& pfade);

private:
    struct Laufmarke;
    Laufende lauf(const std::optional<std::filesystem::path>& liste);

    Dialoge& dialoge_;
    Ausgangsfenster& fenster_;
    bool laeuft_ = false;
};

}  // namespace valdrome
