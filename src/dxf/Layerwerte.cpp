/*
 * Checks layer values that come from the mapping file against what the written drawing accepts.
 * Colour and lineweight are read as plain integers and tested against a range or the lineweight
 * list. Linetype names are looked up in the LTYPE records of blockA, which are parsed once into
 * names and dash lengths. Both linetype checks and strichmuster share that parsed list, and names
 * are compared in lower case.
 */
#include "dxf/Layerwerte.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "dxf/FesteBloecke.h"
#include "grundtypen/Blanks.h"

namespace valdrome::dxf {

namespace {

// An integer as a DXF reader takes it: an optional sign and decimal digits.
std::optional<int> ganzzahl(std::string_view wert) {
    wert = ohneBlanks(wert);
    const bool negativ = wert.starts_with('-');
    if (negativ || wert.starts_with('+')) wert.remove_prefix(1);
    // At most six digits keep 10 * zahl within int; leading zeros pass, so "+0042" gives 42.
    if (wert.empty() || wert.size() > 6) return std::nullopt;
    int zahl = 0;
    for (const char ziffer : wert) {
        if (ziffer < '0' || ziffer > '9') return std::nullopt;
        zahl = 10 * zahl + (ziffer - '0');
    }
    return negativ ? -zahl : zahl;
}

std::string klein(std::string_view name) {
    std::string text(name);
    for (char& c : text) {
        // Only ASCII letters change; other bytes stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

struct Linientyp {
    std::string name;  // in lower case
    std::vector<double> muster;
};

// Block A's LTYPE records, read once from the block itself.
const std::vector<Linientyp>& linientypenDerDatei() {
    // Parsed on first use only; blockA is read as pairs of CRLF-ended lines, a group code and then
    // its value.
    static const std::vector<Linientyp> typen = [] {
        std::vector<Linientyp> gefunden;
        std::string_view rest = blockA;
        bool imLinientyp = false;
        while (!rest.empty()) {
            const auto zeile = [&rest] {
                const std::size_t ende = rest.find("\r\n");
                const std::string_view z = rest.substr(0, ende);
                // A last line without CRLF takes the rest of the text.
                rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 2);
                return z;
            };
            const std::string_view code = ohneBlanks(zeile());
            const std::string_view wert = zeile();
            // Every code 0 starts a record, so any record other than LTYPE ends the linetype part.
            if (code == "0") imLinientyp = wert == "LTYPE";
            if (!imLinientyp) continue;
            // Code 2 is the name, so each LTYPE record adds one entry; its 49 values follow.
            if (code == "2") gefunden.push_back({klein(wert), {}});
            if (code == "49" && !gefunden.empty()) {
                // from_chars, as a number of the file does not follow the locale.
                double laenge = 0;
                // A value that does not parse leaves laenge at 0.
                std::from_chars(wert.data(), wert.data() + wert.size(), laenge);
                gefunden.back().muster.push_back(laenge);
            }
        }
        return gefunden;
    }();
    return typen;
}

const Linientyp* linientypDerDatei(std::string_view name) {
    const std::string gesucht = klein(name);
    for (const Linientyp& typ : linientypenDerDatei()) {
        if (typ.name == gesucht) return &typ;
    }
    return nullptr;
}

}  // namespace

bool istLayerfarbe(std::string_view wert) {
    const std::optional<int> farbe = ganzzahl(wert);
    // "-7" passes as an off layer, while "0" and "256" fail.
    return farbe && *farbe != 0 && *farbe >= -255 && *farbe <= 255;
}

bool istLinienstaerke(std::string_view wert) {
    const std::optional<int> staerke = ganzzahl(wert);
    // "25" passes; "26" fails, as it is not in linienstaerken.
    return staerke && (*staerke == -3 || std::ranges::find(linienstaerken, *staerke) !=
                                             std::end(linienstaerken));
}

bool istLinientypDerDatei(std::string_view name) { return linientypDerDatei(name) != nullptr; }

std::optional<std::vector<double>> strichmuster(std::string_view name) {
    const Linientyp* typ = linientypDerDatei(name);
    if (typ == nullptr) return std::nullopt;
    return typ->muster;
}

}  // namespace valdrome::dxf
