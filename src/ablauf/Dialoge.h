#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "wortlaut/Meldungstext.h"

namespace valdrome {

// What the program asks the user, in its own types: every front end shows these
// through its toolkit's dialogs and converts only at that edge. Texts are UTF-8.

// One entry of a file dialog's filter list: the text shown and the pattern.
struct Dateifilter {
    std::string anzeige;
    std::string muster;
};

using Filterliste = std::vector<Dateifilter>;

// Keine: the box was closed without a button, which no question takes as Yes.
enum class Antwort { Keine, Ok, Ja, Nein };

// The program's questions to the user. The system's dialogs stand behind it in
// the program; tests put scripted answers in their place.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // The chosen path, or an empty path when the user cancelled. The first filter
    // is selected. Any name is accepted, existing or not.
    virtual std::filesystem::path OeffnenDialog(const Filterliste& filter) = 0;

    // The same for saving, starting with the proposed name: a file name alone
    // or a whole path, whose folder the dialog then shows. Asks nothing about
    // replacing an existing file.
    virtual std::filesystem::path SpeichernDialog(const Filterliste& filter,
                                                  const std::filesystem::path& vorschlag) = 0;

    // The button the user chose.
    virtual Antwort Meldung(const Meldungstext& meldung) = 0;
};

}  // namespace valdrome
