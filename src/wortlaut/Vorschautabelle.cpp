/*
 * Builds the preview of a converted layer list as a table. It chooses the columns from the result,
 * gives each cell both a display text and a plain value, and supplies a colour swatch, a dash
 * pattern and a summary line. The constructor gathers per-row findings into a Befundsammlung keyed
 * by list line. Mapping-file defects are added first, then name findings, joined by "; ". It
 * counts the rows that have any finding for summe.
 */
#include "wortlaut/Vorschautabelle.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "dxf/Indexfarben.h"
#include "dxf/Layerwerte.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Listenwarnung.h"
#include "wortlaut/Namenswarnung.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Zuordnungswarnung.h"

namespace valdrome {

namespace {

std::vector<Vorschauspalte> spaltenFuer(const Umwandlungsergebnis& ergebnis) {
    using enum Vorschauspalte;
    // The column order is fixed; Beschreibung is inserted before Beschriftung only when the result
    // has descriptions.
    std::vector<Vorschauspalte> spalten = {Zeile, Name, Farbe, Linientyp, Linienstaerke};
    if (ergebnis.beschreibungen) spalten.push_back(Beschreibung);
    spalten.push_back(Beschriftung);
    spalten.push_back(Befund);
    return spalten;
}

std::optional<int> ganzzahl(std::string_view text) {
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // The whole text must be an integer: "", "12a" or " 12" give no number, as does a value
    // outside int.
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return zahl;
}

// Hundredths of a millimetre in millimetres, with the decimal sign of the
// language: "0,25 mm"; the default said so; anything else as it stands.
std::string millimeter(std::string_view linienstaerke) {
    // The default line weight is shown as a word rather than as a number.
    if (linienstaerke == dxf::standardLinienstaerke) return std::string(tr("Vorgabe"));
    const std::optional<int> hundertstel = ganzzahl(linienstaerke);
    // Text that is not a number, or a negative number, is shown as it stands.
    if (!hundertstel || *hundertstel < 0) return cp1252AlsUtf8(linienstaerke);
    // Hundredths are split into whole and fraction, padded to two digits: 25 gives "0,25 mm", 5
    // gives "0,05 mm", 211 gives "2,11 mm".
    std::string nachkomma = std::to_string(*hundertstel % 100);
    if (nachkomma.size() < 2) nachkomma.insert(0, 1, '0');
    return tr("%1,%2 mm", {std::to_string(*hundertstel / 100), nachkomma});
}

std::string farbtext(std::string_view farbe) {
    const std::optional<int> nummer = ganzzahl(farbe);
    // A negative colour number gets the "(aus)" note: "-7" becomes "-7 (aus)"; any other text is
    // shown as it stands.
    if (nummer && *nummer < 0) return tr("%1 (aus)", {std::string(farbe)});
    return cp1252AlsUtf8(farbe);
}

std::string linientyptext(std::string_view linientyp) {
    if (dxf::istLinientypDerDatei(linientyp)) return cp1252AlsUtf8(linientyp);
    return tr("%1 (nicht in der Datei)", {cp1252AlsUtf8(linientyp)});
}

std::string zeilenangabe(std::size_t zeile) {
    return zeile == 0 ? std::string(tr("fester Layer")) : tr("Zeile %1", {std::to_string(zeile)});
}

class Befundsammlung {
public:
    // One empty finding per row; zeilen has to be sorted by line number for the binary search in
    // fuer.
    explicit Befundsammlung(const std::vector<Vorschauzeile>& zeilen)
        : zeilen_(zeilen), befunde_(zeilen.size()) {}

    // A finding for the layer of that line of the list; none for the layer
    // "0" of the fixed text, which is no row.
    void fuer(std::size_t zeile, const std::string& text) {
        const auto stelle = std::lower_bound(
            zeilen_.begin(), zeilen_.end(), zeile,
            [](const Vorschauzeile& z, std::size_t gesucht) { return z.zeile < gesucht; });
        // A line with no row, such as 0 or one not in the preview, is dropped without a trace.
        if (stelle == zeilen_.end() || stelle->zeile != zeile) return;
        std::string& befund = befunde_[static_cast<std::size_t>(stelle - zeilen_.begin())];
        // Several findings for one row are joined with "; " in the order they arrive.
        if (!befund.empty()) befund += "; ";
        befund += text;
    }

    // Callable only on an rvalue; it moves the findings out, so the collection is not used
    // afterwards.
    std::vector<std::string> befunde() && { return std::move(befunde_); }

private:
    // Holds a reference only, so the rows must outlive the collection, which the constructor keeps
    // to its own scope.
    const std::vector<Vorschauzeile>& zeilen_;
    std::vector<std::string> befunde_;
};

void namensbefunde(const Namensbefund& namen, Befundsammlung& sammlung) {
    for (const AbgelehnterName& name : namen.abgelehnt) {
        sammlung.fuer(name.stelle.zeile,
                      tr("AutoCAD lässt den Layernamen nicht zu (%1)", {ablehnungsgrund(name)}));
    }
    for (const Namensstelle& stelle : namen.mitBlanks) {
        sammlung.fuer(stelle.zeile, std::string(tr("AutoCAD nimmt den Layernamen ohne die "
                                                   "Leerzeichen an seinem Anfang oder Ende")));
    }
    for (const std::vector<Namensstelle>& gruppe : namen.gleich) {
        std::string andere;
        for (std::size_t i = 1; i < gruppe.size(); ++i) {
            if (!andere.empty()) andere += ", ";
            andere += zeilenangabe(gruppe[i].zeile);
        }
        sammlung.fuer(gruppe.front().zeile,
                      tr("AutoCAD behält diesen Layer und übernimmt die mit gleichem Namen nicht "
                         "(%1)",
                         {andere}));
        for (std::size_t i = 1; i < gruppe.size(); ++i) {
            sammlung.fuer(gruppe[i].zeile,
                          tr("AutoCAD übernimmt den Layer nicht, weil sein Name schon vorkommt "
                             "(%1)",
                             {zeilenangabe(gruppe.front().zeile)}));
        }
    }
}

void zuordnungsbefunde(const Vorschau& vorschau, Befundsammlung& sammlung) {
    using Art = Zuordnungsmangel::Art;
    const auto mangel = [&vorschau](Art art, std::size_t zeile) -> const Zuordnungsmangel* {
        if (zeile == 0) return nullptr;
        for (const Zuordnungsmangel& m : vorschau.ergebnis.zuordnung) {
            if (m.art == art && m.zeile == zeile) return &m;
        }
        return nullptr;
    };
    for (const Vorschauzeile& z : vorschau.zeilen) {
        // Each row checks its colour, line type and line weight against the defects by their kind
        // and mapping line.
        for (const auto& [art, zeile] : {std::pair{Art::Farbe, z.farbzeile},
                                         std::pair{Art::Linientyp, z.strichzeile},
                                         std::pair{Art::Linienstaerke, z.stiftzeile}}) {
            if (const Zuordnungsmangel* m = mangel(art, zeile)) {
                sammlung.fuer(z.zeile, zeilenmangel(m->art, m->zeile, m->wert, m->abgeschnitten));
            }
        }
    }
}

}  // namespace

Vorschautabelle::Vorschautabelle(Vorschau vorschau, const Umwandlungsoptionen& optionen)
    : vorschau_(std::move(vorschau)),
      optionen_(optionen),
      spalten_(spaltenFuer(vorschau_.ergebnis)) {
    // Mapping findings are collected before name findings, so in a shared cell they come first.
    Befundsammlung sammlung(vorschau_.zeilen);
    zuordnungsbefunde(vorschau_, sammlung);
    namensbefunde(vorschau_.ergebnis.namen, sammlung);
    befunde_ = std::move(sammlung).befunde();
    // Rows with any finding are counted for the summary.
    befundzeilen_ = static_cast<std::size_t>(
        std::count_if(befunde_.begin(), befunde_.end(), [](const auto& b) { return !b.empty(); }));
}

// Display text differs from wert for four columns: Beschriftung shows "ja" or nothing here, but
// "ja" or "nein" as a value.
std::string Vorschautabelle::text(std::size_t index, Vorschauspalte spalte) const {
    const Vorschauzeile& z = zeile(index);
    switch (spalte) {
        case Vorschauspalte::Farbe: return farbtext(z.farbe);
        case Vorschauspalte::Linientyp: return linientyptext(z.linientyp);
        case Vorschauspalte::Linienstaerke: return millimeter(z.linienstaerke);
        case Vorschauspalte::Beschriftung:
            return beschriftet(index) ? std::string(tr("ja")) : std::string();
        // The other columns display their plain value.
        default: return wert(index, spalte);
    }
}

std::string Vorschautabelle::wert(std::size_t index, Vorschauspalte spalte) const {
    const Vorschauzeile& z = zeile(index);
    switch (spalte) {
        case Vorschauspalte::Zeile: return std::to_string(z.zeile);
        case Vorschauspalte::Name: return anzeigename(z.name);
        case Vorschauspalte::Farbe: return cp1252AlsUtf8(z.farbe);
        case Vorschauspalte::Linientyp: return cp1252AlsUtf8(z.linientyp);
        case Vorschauspalte::Linienstaerke: return cp1252AlsUtf8(z.linienstaerke);
        case Vorschauspalte::Beschreibung: return anzeigename(z.beschreibung);
        case Vorschauspalte::Beschriftung:
            return std::string(beschriftet(index) ? tr("ja") : tr("nein"));
        case Vorschauspalte::Befund: return befund(index);
    }
    return {};
}

std::optional<std::uint32_t> Vorschautabelle::farbfeld(std::size_t index) const {
    const std::optional<int> nummer = ganzzahl(zeile(index).farbe);
    // A swatch appears only for a whole number that has an index colour; anything else gives none.
    if (!nummer || !dxf::hatIndexfarbe(*nummer)) return std::nullopt;
    return dxf::indexfarbe(*nummer);
}

std::optional<std::vector<double>> Vorschautabelle::strichmuster(std::size_t index) const {
    return dxf::strichmuster(zeile(index).linientyp);
}

std::string Vorschautabelle::summe() const {
    const Umwandlungsergebnis& e = vorschau_.ergebnis;
    // Layers, labelled layers and rows with findings, then the early stop, if any, as a further
    // sentence.
    std::string text = tr("%1, %2 beschriftet, %3 mit Befund",
                          {layeranzahl(e.layer), std::to_string(e.beschriftungen),
                           std::to_string(befundzeilen_)});
    if (e.abbruch) {
        text += ". ";
        text += listenabbruch(*e.abbruch, optionen_);
    }
    return text;
}

std::string spaltenkopf(Vorschauspalte spalte) {
    std::string_view kopf;
    switch (spalte) {
        case Vorschauspalte::Zeile: kopf = tr("Zeile"); break;
        case Vorschauspalte::Name: kopf = tr("Name"); break;
        case Vorschauspalte::Farbe: kopf = tr("Farbe"); break;
        case Vorschauspalte::Linientyp: kopf = tr("Linientyp"); break;
        case Vorschauspalte::Linienstaerke: kopf = tr("Linienstärke"); break;
        case Vorschauspalte::Beschreibung: kopf = tr("Beschreibung"); break;
        case Vorschauspalte::Beschriftung: kopf = tr("Beschriftung"); break;
        case Vorschauspalte::Befund: kopf = tr("Befund"); break;
    }
    // "Farbe" and "Beschreibung" are captions of the window too, whose English
    // marks a mnemonic; a header has none.
    std::string ohne;
    for (const char c : kopf) {
        if (c != '&') ohne += c;
    }
    return ohne;
}

}  // namespace valdrome
