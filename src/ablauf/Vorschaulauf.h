#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "umwandlung/Umwandlungsoptionen.h"
#include "wortlaut/Meldungstext.h"
#include "wortlaut/Vorschautabelle.h"

namespace valdrome {

// What a preview window shows: the layer table its list gives with the main
// window's settings and the mapping file a conversion would use, or why
// there is none (the list is gone, or cannot be read), in the words a
// conversion would use.
struct Vorschaustand {
    std::optional<Vorschautabelle> tabelle;
    std::string fehler;
};

// Read anew whenever a setting of the main window changes: the list as it is
// now, never written.
Vorschaustand vorschauFuer(const std::filesystem::path& liste, const Umwandlungsoptionen& optionen);

// The message for a list just chosen whose preview cannot be shown: unlike a
// failed conversion, nothing was written and the program goes on.
Meldungstext vorschaufehler(const std::string& ursache);

}  // namespace valdrome
