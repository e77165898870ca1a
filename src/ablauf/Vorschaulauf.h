#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ablauf/Ausgangsfenster.h"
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

// The list as it is now, with the window's settings and the mapping file its
// runs take; read anew whenever a setting changes, never written.
Vorschaustand vorschauFuer(const std::filesystem::path& liste, const Ausgangsfenster& fenster);

// The message for a list just chosen whose preview cannot be shown: unlike a
// failed conversion, nothing was written and the program goes on.
Meldungstext vorschaufehler(const std::string& ursache);

}  // namespace valdrome
