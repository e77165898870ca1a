/*
 * Turns findings about the mapping file into text in the run's language, along two paths. Values
 * that layers took from the file but that are not accepted become one paragraph for the whole list
 * (zuordnungswarnung, one entry per value built by mangel) or one phrase for a single layer
 * (zeilenmangel). A mapping file checked on its own becomes a line-by-line report
 * (konfigurationsbericht), which merges entries and unread lines by line number and ends with a
 * total. All three take the wording of the expected range from erwartung. File values are CP1252
 * bytes and are converted to UTF-8 before they go into any text.
 */
#include "wortlaut/Zuordnungswarnung.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/Layerwerte.h"
#include "plattform/Pfadtext.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Listenwarnung.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

// Joins dxf::linienstaerken in table order. Because liste is still empty at the first item, no
// separator goes before it: {0, 5, 9} gives "0, 5, 9". An empty table gives an empty string.
std::string linienstaerken() {
    std::string liste;
    for (const int staerke : dxf::linienstaerken) {
        liste += (liste.empty() ? "" : ", ") + std::to_string(staerke);
    }
    return liste;
}

// What AutoCAD expects of a value of this kind.
std::string erwartung(Zuordnungsmangel::Art art, bool abgeschnitten) {
    // Each enumerator returns inside the switch. The empty string after it is reached only for an
    // Art value outside the three cases.
    switch (art) {
        case Zuordnungsmangel::Art::Farbe:
            return std::string(tr("AutoCAD erwartet 1 bis 255, oder -1 bis -255 für einen "
                                  "ausgeschalteten Layer"));
        case Zuordnungsmangel::Art::Linientyp: {
            std::string text(tr("AutoCAD erwartet einen Linientyp der Datei"));
            // Only linetypes use the truncation flag. For colours and lineweights it is ignored.
            if (abgeschnitten) {
                text += tr(", und die Leerzeichen nach dem Namen am Ende der Zeile haben seinen "
                           "Anfang abgeschnitten");
            }
            return text;
        }
        case Zuordnungsmangel::Art::Linienstaerke:
            // The list of lineweights is rebuilt on every call, so it always follows the current
            // table.
            return tr("AutoCAD erwartet -3 oder eine seiner Linienstärken %1", {linienstaerken()});
    }
    return {};
}

// One entry of the paragraph: the value, its line in the mapping file, the expectation and the
// layer count from layeranzahl. Each kind has its own whole format string; the kind is not a word
// slotted into a shared sentence. Example from the tests: "Farbe „0“ (Zeile 2; … ; 1 Layer)".
std::string mangel(const Zuordnungsmangel& m) {
    const std::string wert = cp1252AlsUtf8(m.wert);
    const std::string zeile = std::to_string(m.zeile);
    const std::string erwartet = erwartung(m.art, m.abgeschnitten);
    const std::string layer = layeranzahl(m.layer);
    switch (m.art) {
        case Zuordnungsmangel::Art::Farbe:
            return tr("Farbe „%1“ (Zeile %2; %3; %4)", {wert, zeile, erwartet, layer});
        case Zuordnungsmangel::Art::Linientyp:
            return tr("Linientyp „%1“ (Zeile %2; %3; %4)", {wert, zeile, erwartet, layer});
        case Zuordnungsmangel::Art::Linienstaerke:
            return tr("Linienstärke „%1“ (Zeile %2; %3; %4)", {wert, zeile, erwartet, layer});
    }
    return {};
}

}  // namespace

// Same pieces as mangel, but it names the mapping file as the place of the line and leaves out the
// layer count, because it speaks of the one layer that carries the value.
std::string zeilenmangel(Zuordnungsmangel::Art art, std::size_t zeile, std::string_view wert,
                         bool abgeschnitten) {
    const std::string nummer = std::to_string(zeile);
    const std::string erwartet = erwartung(art, abgeschnitten);
    const std::string text = cp1252AlsUtf8(wert);
    switch (art) {
        case Zuordnungsmangel::Art::Farbe:
            return tr("Farbe „%1“ (Zeile %2 der Zuordnungsdatei; %3)", {text, nummer, erwartet});
        case Zuordnungsmangel::Art::Linientyp:
            return tr("Linientyp „%1“ (Zeile %2 der Zuordnungsdatei; %3)", {text, nummer, erwartet});
        case Zuordnungsmangel::Art::Linienstaerke:
            return tr("Linienstärke „%1“ (Zeile %2 der Zuordnungsdatei; %3)",
                      {text, nummer, erwartet});
    }
    return {};
}

namespace {

// The keyword of the mapping file's lines of this kind.
std::string_view schluesselwort(Zuordnungsmangel::Art art) {
    // Gives the keyword as the mapping file spells it, not the kind's name. A linetype line is
    // "Strich" and a lineweight line is "Stift". The views point at string literals, so they stay
    // valid after the call.
    switch (art) {
        case Zuordnungsmangel::Art::Farbe: return "Farbe";
        case Zuordnungsmangel::Art::Linientyp: return "Strich";
        case Zuordnungsmangel::Art::Linienstaerke: return "Stift";
    }
    return {};
}

std::string grund(UngeleseneZeile::Grund grund) {
    switch (grund) {
        case UngeleseneZeile::Grund::KeineZahl:
            return std::string(tr("die letzten drei Zeichen sind keine Zahl"));
        case UngeleseneZeile::Grund::KeinLinientyp:
            return std::string(
                tr("nur Namen, die in Spalte 13 mit „Cont“ oder „ACAD“ beginnen, werden gelesen"));
        // ListeVoll yields no reason here, because konfigurationsbericht words that case with its
        // own sentence and never calls grund for it.
        case UngeleseneZeile::Grund::ListeVoll: break;
    }
    return {};
}

}  // namespace

std::string zuordnungswarnung(const std::vector<Zuordnungsmangel>& maengel,
                              const std::filesystem::path& konfigdatei) {
    // No defects gives an empty string, not a sentence about an empty list.
    if (maengel.empty()) return {};
    std::string liste;
    // Entries are joined in the order they are given; nothing is sorted here.
    for (const Zuordnungsmangel& m : maengel) liste += (liste.empty() ? "" : ", ") + mangel(m);
    // One defect uses the sentence without a count. From two on, the count fills %1 and the file
    // and list move to %2 and %3, e.g. "weil Layer 2 Werte …".
    return maengel.size() == 1
               ? tr("AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer einen Wert der "
                    "Zuordnungsdatei „%1“ tragen, den es nicht annimmt: %2.",
                    {alsUtf8(konfigdatei), liste})
               : tr("AutoCAD öffnet die DXF-Datei womöglich nicht, weil Layer %1 Werte der "
                    "Zuordnungsdatei „%2“ tragen, die es nicht annimmt: %3.",
                    {std::to_string(maengel.size()), alsUtf8(konfigdatei), liste});
}

std::vector<std::string> konfigurationsbericht(const Konfigurationsbefund& befund) {
    // Each text is paired with its line number. Entries and unread lines are collected in two
    // separate passes and merged by line only after both.
    std::vector<std::pair<std::size_t, std::string>> zeilen;
    std::size_t abgelehnt = 0;
    for (const Konfigurationsbefund::Eintrag& e : befund.eintraege) {
        const std::string zeile = std::to_string(e.zeile);
        // An entry without a code shows "-" in place of the number.
        const std::string code = e.code ? std::to_string(*e.code) : "-";
        const std::string_view art = schluesselwort(e.art);
        if (e.angenommen) {
            zeilen.emplace_back(e.zeile, tr("Zeile %1: %2 %3 = „%4“, in Ordnung",
                                            {zeile, art, code, cp1252AlsUtf8(e.wert)}));
        } else {
            // Only rejected entries are counted. Unread lines never enter the total.
            ++abgelehnt;
            zeilen.emplace_back(e.zeile, tr("Zeile %1: %2 %3 = „%4“: %5",
                                            {zeile, art, code, cp1252AlsUtf8(e.wert),
                                             erwartung(e.art, e.abgeschnitten)}));
        }
    }
    for (const Konfigurationsbefund::Ungelesen& u : befund.ungelesen) {
        const std::string zeile = std::to_string(u.zeile);
        // A line past the limit of its kind names that kind (u.art), not the line's text, because
        // reading stops there.
        zeilen.emplace_back(
            u.zeile, u.grund == UngeleseneZeile::Grund::ListeVoll
                         ? tr("Zeile %1: die 31. Zeile der Art %2 beendet das Lesen der Datei",
                              {zeile, u.art})
                         : tr("Zeile %1: „%2“ wird nicht gelesen: %3",
                              {zeile, cp1252AlsUtf8(u.anfang), grund(u.grund)}));
    }
    // stable_sort keeps an entry ahead of an unread line that shares its number, and keeps each
    // pass's own order among equal numbers.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> bericht;
    // Line numbers are dropped once sorted, and the texts are moved out of the pairs rather than
    // copied.
    for (auto& [nummer, text] : zeilen) bericht.push_back(std::move(text));
    // The total counts all entries and the rejected among them: 5 entries with 2 rejected gives
    // "Einträge: 5, davon … 2."
    bericht.push_back(tr("Einträge: %1, davon von AutoCAD nicht angenommen: %2.",
                         {std::to_string(befund.eintraege.size()), std::to_string(abgelehnt)}));
    return bericht;
}

}  // namespace valdrome
