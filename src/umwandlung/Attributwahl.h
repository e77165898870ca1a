#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The lines of the mapping file whose entries gave them; 0 for a value of
    // the built-in tables or a default.
    std::size_t farbzeile = 0;
    std::size_t strichzeile = 0;
    std::size_t stiftzeile = 0;
};

// A value of the mapping file that AutoCAD does not take, which layers of the
// list carry: its kind, its line, the value, whether blanks after a linetype's
// name cut off its beginning, and how many layers carry it.
struct Zuordnungsmangel {
    enum class Art { Farbe, Linientyp, Linienstaerke } art = Art::Farbe;
    std::size_t zeile = 0;
    std::string wert;
    bool abgeschnitten = false;
    std::size_t layer = 0;

    bool operator==(const Zuordnungsmangel&) const = default;
};

// Whether AutoCAD takes a value of this kind in a layer (dxf/Layerwerte.h).
bool nimmtAutoCAD(Zuordnungsmangel::Art art, std::string_view wert);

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

    // The attributes of a layer; with the mapping file, which of its entries
    // the layer took is counted.
    Layerattribute fuer(const Layersatz& satz);

    // True when the mapping file, not the built-in tables, gives the attributes.
    bool konfiguriert() const { return zuordnung_.has_value(); }

    // The values of the mapping file that layers took and AutoCAD does not
    // take (dxf/Layerwerte.h), in the order colours, linetypes, lineweights
    // and each by line. An empty entry gives the default and is none of them.
    std::vector<Zuordnungsmangel> maengel() const;

    // How many layers took each entry of one kind.
    using Zaehler = std::array<std::size_t, Zuordnungslisten::eintraege>;

private:
    bool farbe_;
    bool strich_;
    bool stift_;
    std::optional<Zuordnungslisten> zuordnung_;  // none: the built-in tables
    Zaehler farben_{};  // layers that took each entry
    Zaehler striche_{};
    Zaehler stifte_{};
};

}  // namespace valdrome
