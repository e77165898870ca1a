#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "umwandlung/Umwandlungsoptionen.h"
#include "layers/Konfiguration.h"
#include "layers/Layersatz.h"

namespace valdrome {

// Texts of the built-in tables or of the mapping file's lists that the
// Attributwahl holds: valid as long as it is.
struct Layerattribute {
    std::string_view farbe;          // group code 62
    std::string_view linientyp;      // group code 6
    std::string_view linienstaerke;  // group code 370
};

// Colour, linetype and lineweight of the LAYER records of one run. An attribute
// that is not carried over gets the drawing's default; one that is comes from
// the mapping file when that exists, else from the built-in tables. An entry
// the mapping file leaves empty also gets the default, since strict readers
// refuse an empty value there.
class Attributwahl {
public:
    // Tests once whether the mapping file exists and, if so, reads it once: the
    // whole run uses what it held then, and a change to it counts from the next
    // run on. A run that carries over no attribute leaves the file alone. A file
    // that exists but cannot be opened throws as KonfigLesen does.
    Attributwahl(const Umwandlungsoptionen& optionen, const std::filesystem::path& konfigdatei);

    Layerattribute fuer(const Layersatz& satz) const;

    // True when the mapping file, not the built-in tables, gives the attributes.
    bool konfiguriert() const { return zuordnung_.has_value(); }

private:
    bool farbe_;
    bool strich_;
    bool stift_;
    std::optional<Zuordnungslisten> zuordnung_;  // none: the built-in tables
};

}  // namespace valdrome
